#pragma once
// What screens do alike on entry and on a press: the common start of a
// screen, the click sound (heeding the sound switch or not, as each press
// says), effects, voices on the music channel and stopping the music.

#include <string>

// The click sound of every button.
inline constexpr const char* kClickSound = "ef_btn.mp3";

// Whether a screen's start stops the music channel.
enum class MusicOnEntry { Keep, Stop };

// What every screen but the loading screen does first: reseeds the C random
// generator with the current second, then stops the music when asked.
void beginScreen(MusicOnEntry music);

// Plays an effect once at pitch 1, pan 0, gain 1; the sound switch is not consulted.
void playEffect(const std::string& name);
// The click sound; the sound switch is not consulted.
void playClick();
// The click sound, only while the sound switch is on.
void playClickIfSoundOn();

// Stops the music channel when it plays.
void stopMusic();
// Stops the music channel, then plays `file` on it once; nothing for an empty name.
void playVoice(const std::string& file);
