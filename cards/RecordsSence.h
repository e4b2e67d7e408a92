#pragma once
// The records scene of every word-card module: all saved tracings of the
// module newest first, each row with its title, the traced character, the
// saved drawing and a delete button; back returns to the card it came from.
// Each module's class (RecordSence<N>) hands in its module row.

#include <string>
#include <vector>

#include "cards/CardScreen.h"
#include "tracing/TracingRecordList.h"

struct WordCardModule;

namespace platform {
class Sprite;
class Touch;
}  // namespace platform

class RecordsSence : public CardScreen {
public:
    explicit RecordsSence(const WordCardModule& module);
    // Reads the rows and builds the list; false only when the layer fails.
    bool init() override;

    // A row button's handler: module 625 plays the row's voice when a touch ends; others do nothing.
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type)
    {
        records.onButtonClicked(sender, type);
    }
    // A delete button's handler: when a touch ends, deletes the row, then its file, and hides it.
    void onDelButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type)
    {
        records.onDelButtonClicked(sender, type);
    }
    // Click and back to the module's card scene at the stored card.
    void keyback();
    // Removes the file at `path` when it is a saved tracing of the writable folder.
    void delFile(const std::string& path) { TracingRecordList::delFile(path); }
    // Plays "game625_" + n + ".mp3" on the music channel (module 625).
    void playObjVoice(int n);

    // The rows as read, newest first.
    const std::vector<SqliteRow>& getRows() const { return records.getRows(); }
    // The container of row tag t (1 for the top row), or null.
    platform::ui::Layout* getRowContainer(int tag) const { return records.getRowContainer(tag); }
    platform::Sprite* getBackControl() const { return backBtn; }
    platform::ui::ListView* getList() const { return records.getList(); }
    TracingRecordList& getRecords() { return records; }

private:
    bool onTouchBegan(platform::Touch* touch);

    const WordCardModule& module;
    char nameBuf[255] = {};
    platform::Sprite* backBtn = nullptr;
    TracingRecordList records;
};
