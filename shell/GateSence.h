#pragma once
// The module chooser: nine study modules in one horizontal list; releasing a
// touch on an entry remembers it and opens that module; the back control and
// the back key return to the main menu.

#include <string>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace platform {
class Event;
class Node;
class Ref;
class Scene;
class Sprite;
class Touch;
namespace ui {
class ListView;
}
}  // namespace platform

class GateSence : public platform::Layer {
public:
    // The 1-based entry centred when the chooser is built (set only by createScene).
    static int itemNo;
    // Whether building the chooser restarts its music (set only by createScene).
    static bool changeBgMusic;

    // Stores both arguments in the statics, then returns a new scene holding a new
    // chooser; it never changes the running scene. Null only when the layer fails.
    static platform::Scene* createScene(int itemNo, bool changeBgMusic);
    // Builds a chooser layer; null when the layer set-up fails.
    static GateSence* create();
    // Builds the screen from the statics; false only when the layer set-up fails.
    bool init() override;

    // The scene that entry (1-based) opens through the installed openers, or null
    // for an entry that opens nothing.
    static platform::Scene* moduleScene(int entry);

    // The list's selection listener: acts only on the end of a selection.
    void selectedItemEvent(platform::Ref* sender, bool selectionEnded);
    // The list's scroll listener; it does nothing.
    void selectedItemEventScrollView(platform::Ref* sender, int scrollEvent);
    // Plays the click and fades back to the main menu, as the back control does.
    void keyback();

    // A blink of 1 s with 2 blinks on the node, forever.
    void blink(platform::Node* node);
    // A rotation by 180 degrees over 0.9 s on the node, forever.
    void rotate(platform::Node* node);
    // A scale-by of 1.1 over 0.6 s and its reverse on the node, forever.
    void scaleBigToSmallRepeat(platform::Node* node);
    // Plays the pictures name1.png..nameN.png once at a window-relative place, then
    // removes the sprite; a missing first picture gives an empty sprite.
    void runAnimOnce(const char* name, int frameCount, int xPercent, int yPercent, float scale, float delay);
    // The C generator's next value mod (high - low + 1), plus low; low when high < low.
    int range_random(int low, int high);

private:
    bool onTouchBegan(platform::Touch* touch, platform::Event* event);
    void onTouchEnded(platform::Touch* touch, platform::Event* event);
    void backToMenu();

    platform::Size winSize;
    char nameBuf[255] = {};
    platform::Sprite* backBtn = nullptr;
    platform::ui::ListView* moduleList = nullptr;
};
