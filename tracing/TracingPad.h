#pragma once
// The pad-and-save core of every tracing scene: finger moves drawn as dots
// into a window-sized drawing surface (only moves that end on the pad),
// clear, and the save: the surface written as a PNG under a free
// saved-tracing name, the saved picture's hop and shrink over the drawing,
// the four-frame effect, the row of the module's table, and the move on.
//
// One save makes one file, one row and one change of screen: the row's key
// and title are taken at the press and written with the picture's name into
// a save note (PendingSave) before the picture; the row follows as soon as
// the picture is written and the note goes once the row is in, so an end of
// the app at any moment leaves nothing the next start cannot complete. Then
// the picture hops and shrinks and the scene moves on (about 1.5 s, then a
// 1 s fade); meanwhile save stays disabled and a second save or back does
// nothing; once back has started leaving, save does nothing. A save whose
// row could not be written keeps the drawing on the pad, removes its file,
// tells the child it was not saved (the "write_not_saved" text) and stays; a
// file that did not decode never gets a row.
//
// A scene owns one pad as a member, builds its own layout and hands the pad
// its drawing-pad picture and its clear and save buttons; the rules say what
// the module makes different.

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Types.h"
#include "shell/SceneChange.h"

class SqliteManager;

namespace platform {
class Layer;
class Node;
class RenderTexture;
class Scene;
class Sprite;
namespace ui {
class Button;
}
}  // namespace platform

// The two numbers of a saved tracing's row, in the order of the insert:
// (card, character) for the word cards, (group, syllable) for pinyin.
struct TracingRowKey {
    int first = 1;
    int second = 1;
};

// Where a recorded save leads, and whether the old scene stops taking strokes.
struct TracingNext {
    platform::Scene* scene = nullptr;
    bool drawingEnds = true;
};

// What a module's tracing scene makes different.
struct TracingPadRules {
    // The module's table of saved tracings ("t_font_game617"), created when absent.
    std::string table;
    // Between the "write_record" text and the time in the row's title.
    std::string titleArrow = "->";
    // The effect played as the file is written.
    std::string saveSound = "ef_success.mp3";
    // The saved picture's anchor: the pad's place in the window, so the
    // window-sized picture lies exactly over the drawing.
    platform::Vec2 savedPictureAnchor{0.5f, 0.31f};
    // The row key of a press, read when save is pressed.
    std::function<TracingRowKey()> pressKey;
    // The screen after a recorded save (through a 1 s fade).
    std::function<TracingNext(const TracingRowKey&)> next;
};

class TracingPad {
public:
    explicit TracingPad(TracingPadRules rules);
    ~TracingPad();
    TracingPad(const TracingPad&) = delete;
    TracingPad& operator=(const TracingPad&) = delete;

    // Takes the layer's drawing-pad picture and its clear and save buttons
    // (disabled here), adds the window-sized drawing surface over everything
    // and listens for finger moves. Call once, at the end of the layer's build.
    void attach(platform::Layer* layer, platform::Sprite* pad, platform::ui::Button* clear, platform::ui::Button* save);

    // Draws the dots of one move from `previous` to `current` (window points)
    // when drawing is allowed and `current` lies on the pad; enables clear, and
    // save unless a save is moving on.
    void drawMove(const platform::Vec2& previous, const platform::Vec2& current);
    // Clears the drawing surface and disables clear and save.
    void clear();
    // The save (see above); does nothing while a save moves on, after back,
    // when all names of this second are taken or when its note, its file or
    // its row is not written (the drawing then stays, so the child can try again).
    void save();
    // Back: nothing while a save moves on or once leaving; otherwise the click,
    // the scene `target` builds and the change to it.
    void leave(const std::function<platform::Scene*()>& target, SceneChangeKind kind, float seconds);

    // Plays prefix1.png..prefixN.png once at `position`, scaled by the window
    // factors times `scale`, z 3, then removes the sprite.
    void runAnimOnce(const char* prefix, int count, const platform::Vec2& position, float scale, float delay);
    // The row title: "write_record" text, the arrow, the local time now.
    std::string recordTitle() const;

    bool isDrawingAllowed() const { return drawingAllowed; }
    // True from a written save until the scene has moved on.
    bool isSaveMovingOn() const { return saveMovingOn; }
    // True once back has started leaving.
    bool isLeaving() const { return leaving; }
    const std::string& getSavedPath() const { return savedPath; }
    platform::Sprite* getDrawingPad() const { return drawingPad; }
    platform::RenderTexture* getDrawingSurface() const { return drawingSurface; }
    platform::ui::Button* getClearButton() const { return clearBtn; }
    platform::ui::Button* getSaveButton() const { return saveBtn; }

private:
    // The save's completion: the row of the written picture, then its hop;
    // true when the saved picture now lies on the pad.
    bool onImageSaved(const std::string& path, bool written, const TracingRowKey& key, const std::string& title);
    // Writes the row of the picture at `path`; false when it is not in the table.
    bool recordRow(const TracingRowKey& key, const std::string& title, const std::string& path);
    // The hop and shrink of the saved picture, then the move on.
    void writeImageRunAction(platform::Sprite* picture);
    // The effect, the removal of the saved picture and the move on.
    void writeImageRunActionCallback(platform::Node* picture);
    void setButtonsEnabled(bool clearEnabled, bool saveEnabled);
    // Removes the file at `path` and its save note.
    void dropFile(const std::string& path);
    // The row was not written: the drawing left on the pad, the notice shown.
    void keepUnsavedDrawing();

    TracingPadRules rules;
    platform::Layer* layer = nullptr;
    platform::Sprite* drawingPad = nullptr;
    platform::RenderTexture* drawingSurface = nullptr;
    platform::ui::Button* clearBtn = nullptr;
    platform::ui::Button* saveBtn = nullptr;
    char nameBuf[255] = {};
    bool drawingAllowed = true;
    bool saveMovingOn = false;
    bool leaving = false;
    std::string savedPath;
    TracingRowKey pending;
    std::unique_ptr<SqliteManager> recordStore;
};
