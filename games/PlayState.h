#pragma once
// Where the play of a level stands; the game-scene frame's clock turns an
// ended play into the result panel.

enum class PlayState { kPlaying, kLost, kWon };
