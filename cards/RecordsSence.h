#pragma once
// The records scene of every word-card module: all saved tracings of the
// module newest first, each row with its title, the traced character, the
// saved drawing and a delete button; back returns to the card it came from.
// Each module's class (RecordSence<N>) hands in its module row.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardScreen.h"
#include "store/SqliteManager.h"

struct WordCardModule;

namespace platform {
class Sprite;
class Touch;
namespace ui {
class Layout;
class ListView;
}  // namespace ui
}  // namespace platform

class RecordsSence : public CardScreen {
public:
    explicit RecordsSence(const WordCardModule& module);
    // Drops the rows' thumbnail textures from the cache.
    ~RecordsSence() override;
    // Reads the rows and builds the list; false only when the layer fails.
    bool init() override;

    // A row button's handler: module 625 plays the row's voice when a touch ends; others do nothing.
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // A delete button's handler: when a touch ends, deletes the row, then its file, and hides it.
    void onDelButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // Click and back to the module's card scene at the stored card.
    void keyback();
    // Removes the file at `path` when it is a saved tracing of the writable folder.
    void delFile(const std::string& path);
    // Plays "game625_" + n + ".mp3" on the music channel (module 625).
    void playObjVoice(int n);

    // The rows as read, newest first.
    const std::vector<SqliteRow>& getRows() const { return rows; }
    // The container of row tag t (1 for the top row), or null.
    platform::ui::Layout* getRowContainer(int tag) const;
    platform::Sprite* getBackControl() const { return backBtn; }
    platform::ui::ListView* getList() const { return list; }

private:
    void buildRow(const SqliteRow& row, int tag);
    bool onTouchBegan(platform::Touch* touch);

    const WordCardModule& module;
    char nameBuf[255] = {};
    platform::Sprite* backBtn = nullptr;
    std::unique_ptr<SqliteManager> store;
    std::vector<SqliteRow> rows;
    std::map<int, SqliteRow> rowsByTag;
    std::map<int, platform::ui::Layout*> containersByTag;
    platform::ui::ListView* list = nullptr;
    std::vector<std::string> thumbnailKeys;
};
