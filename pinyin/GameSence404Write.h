#pragma once
// The pinyin tracing scene: the syllable picture as the model above a drawing
// pad. Strokes on the pad are drawn as dots into a window-sized surface; clear
// empties it; save writes it as a PNG, lets the saved picture hop and shrink,
// plays the effect, adds the row (group, syllable, title, path) to
// t_font_game404 and moves on to the records scene. The shared pad keeps one
// save to one file, one row and one change of screen. The back control and
// the back key return to the sound card with auto-play off.

#include <string>

#include "pinyin/PinyinScreen.h"
#include "platform/ui/Widget.h"
#include "tracing/TracingPad.h"

namespace platform {
class Scene;
class Sprite;
class Touch;
namespace ui {
class Button;
}
}  // namespace platform

class GameSence404Write : public PinyinScreen {
public:
    enum Tag { CLEAR = 1, SAVE = 2 };

    // The group and syllable traced (set by createScene; initial 1, 1).
    static int typeId;
    static int id;

    // Stores both, then returns a new scene holding a new tracing scene (null only when the layer fails).
    static platform::Scene* createScene(int typeId, int id);
    static GameSence404Write* create();
    GameSence404Write();
    bool init() override;

    // The clear and save buttons' handler: the click, then clear or save, when a touch ends.
    void touchEvent(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // Writes the drawing and starts the hop, the effect, the row and the move on (see the pad).
    void saveImage();
    // Clears the drawing surface and disables clear and save (no click).
    void clearImage();
    // Click, then back to the sound card of the syllable with auto-play off (nothing while a save moves on).
    void keyback();
    // The row title: the "write_record" text, "-> ", the local time now.
    std::string genRecordNameStr() const;

    TracingPad& getPad() { return pad; }
    platform::Sprite* getBackControl() const { return backBtn; }
    platform::Sprite* getModel() const { return model; }

private:
    TracingPad pad;
    platform::Sprite* backBtn = nullptr;
    platform::Sprite* model = nullptr;
};
