#pragma once
// A headless app around the arcade games: the harness over the built
// resource pack with the loading screen's pictures already in the texture
// cache (as after a launch), the sound switch on and every chooser on page 1.
// Open a game's chooser with chooser(game, page) and a level with level(game,
// id); the game's row (games/GameRow.h) names its scenes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "tests/support/AppFixture.h"

namespace platform {
class Scene;
}

namespace testsupport {

class GamesFixture : public AppFixture {
protected:
    void SetUp() override { fresh(); }
    void TearDown() override;

    // A new harness (fresh store and folder) with a window of that size.
    void fresh(const platform::Size& window = platform::Size(480.f, 800.f));

    // Runs the chooser of `game` at `page` with its music asked for.
    bool chooser(int game, int page = 1);
    // Runs the scene of `game` at level `id`; false (and no failure) when it does not load.
    bool level(int game, int id);
    // Steps until no transition runs (at most `seconds`).
    void settle(double seconds = 1.2);
    // Stores the highest level won of `game`.
    void setFinished(int game, int level);
    int finished(int game) const;
    // Effects played since the last clearSounds(), in order.
    std::vector<std::string> effects() const;
    void clearSounds();
    // The window point of a node's centre.
    static platform::Vec2 centreOf(const platform::Node* node);
};

}  // namespace testsupport
