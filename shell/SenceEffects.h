#pragma once
// Placement and looping effects shared by the shell's screens: window-relative
// positions, the 480 x 800 design scale, pulsing, turning, blinking and
// numbered frame animations.

#include <cstddef>

namespace platform {
class Animation;
class Node;
class Sprite;
}  // namespace platform

class SenceEffects {
public:
    SenceEffects() = delete;

    // Window width / 480 and window height / 800.
    static float scaleX();
    static float scaleY();
    // Puts the node at (xPercent %, yPercent %) of the window.
    static void placeAt(platform::Node* node, float xPercent, float yPercent);
    // Scales the node by the design scale times (fx, fy).
    static void scaleBy(platform::Node* node, float fx, float fy);

    // Sets the node's scale to the design scale times f, then pulses it once:
    // a scale-by of 1.2 over 0.05 s and its reverse.
    static void scaleOnce(platform::Node* node, float f);
    // A scale-by of 1.1 over 0.6 s and its reverse, forever.
    static void pulseForever(platform::Node* node);
    // A rotation by 180 degrees over `seconds`, forever.
    static void turnForever(platform::Node* node, float seconds);
    // A blink of 1 s with 2 blinks, forever.
    static void blinkForever(platform::Node* node);
    // The pictures prefix1.png..prefixN.png ("%s%d%s" into buf, never null), `delay` s each,
    // taken from the texture cache or loaded; missing pictures are left out.
    [[gnu::nonnull(1)]] static platform::Animation* numberedFrames(char* buf, std::size_t bufSize, const char* prefix,
                                                                   int count, float delay, bool restoreOriginalFrame);
    // A sprite of prefix1.png (from the texture cache, never loaded) at z 3 on
    // `parent`, playing the numbered frames once and then removing itself.
    static platform::Sprite* runAnimOnce(platform::Node* parent, char* buf, std::size_t bufSize, const char* prefix,
                                         int frameCount, int xPercent, int yPercent, float scale, float delay);
    // The same sprite looping the frames forever, back to the first between loops.
    static platform::Sprite* runAnimRepeatForever(platform::Node* parent, char* buf, std::size_t bufSize,
                                                  const char* prefix, int frameCount, int xPercent, int yPercent,
                                                  float scale, float delay);
    // The C generator's next value mod (high - low + 1), plus low; low when high < low.
    static int rangeRandom(int low, int high);
};
