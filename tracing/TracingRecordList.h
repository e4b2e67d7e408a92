#pragma once
// The records list of every tracing module: all rows of the module's table of
// saved tracings, newest first, in a vertical list view; each row shows its
// title, the module's model of what was traced, the saved drawing and a
// delete button. Delete removes the row from the table first and the file
// only after that, and only a saved tracing directly in the writable folder;
// when the row delete fails the row stays shown and the file stays.
//
// Rows are filled as they come near the view and emptied again when they are
// far from it, so opening the list decodes only the drawings on screen, and
// each drawing is a small texture of its own (the saved PNG stays the one
// stored file).
//
// A scene owns one list as a member, adds its background and back control,
// then attaches the list; the rules say what the module makes different.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "platform/ui/Widget.h"
#include "store/SqliteManager.h"
#include "tracing/RecordRow.h"

namespace platform {
class Layer;
class Node;
namespace ui {
class Layout;
class ListView;
}  // namespace ui
}  // namespace platform

// What a module's records list makes different.
struct TracingRecordRules {
    // The module's table ("t_font_game617") and its row delete.
    std::string table;
    bool (SqliteManager::*deleteRow)(int) = nullptr;
    // The row button (normal, pressed), the model and drawing panels, the delete button (normal, pressed).
    std::string rowPicture;
    std::string rowPressedPicture;
    std::string modelPanel;
    std::string drawingPanel;
    std::string deletePicture;
    std::string deletePressedPicture;
    // The drawing panel's scale and the delete button's scale in the row.
    platform::Vec2 drawingPanelScale{0.3f, 0.3f};
    float deleteScale = 0.49f;
    // The saved drawing: its anchor and its size as a fraction of the window.
    platform::Vec2 drawingAnchor{0.5f, 0.31f};
    float drawingScale = 0.333f;
    // Adds the model of `row` to the row container `container` at `position` (container points).
    std::function<void(const RecordRow& row, platform::Node* container, const platform::Vec2& position)> addModel;
    // A tap on the row (touch ended); null for none.
    std::function<void(const RecordRow& row)> rowTapped;
};

class TracingRecordList {
public:
    explicit TracingRecordList(TracingRecordRules rules);
    // Drops the rows' drawing textures from the cache.
    ~TracingRecordList();
    TracingRecordList(const TracingRecordList&) = delete;
    TracingRecordList& operator=(const TracingRecordList&) = delete;

    // Reads the rows (none when the database does not open), adds the list
    // view to `layer` at (52 %, 49.5 %) and fills the rows in view.
    void attach(platform::Layer* layer);

    // A row button's handler: the rule's row tap when a touch ends.
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // A delete button's handler: when a touch ends, the click and the delete of the row of its tag.
    void onDelButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // Deletes row `tag` from the table, then its file, and hides it; false
    // (the row stays shown, the file stays) when the row could not be deleted.
    bool deleteRow(int tag);
    // Removes the file at `path` when it is a saved tracing directly in the writable folder.
    static void delFile(const std::string& path);
    // Fills the rows near the view and empties the rows far from it.
    void refreshRows();

    // The rows as read, newest first.
    const std::vector<SqliteRow>& getRows() const { return rows; }
    // The container of row tag t (1 for the top row), or null.
    platform::ui::Layout* getRowContainer(int tag) const;
    platform::ui::ListView* getList() const { return list; }
    // Whether row `tag` has its parts now.
    bool isRowFilled(int tag) const;

private:
    void fillRow(int tag);
    void emptyRow(int tag);

    TracingRecordRules rules;
    std::unique_ptr<SqliteManager> store;
    std::vector<SqliteRow> rows;
    std::map<int, SqliteRow> rowsByTag;
    std::map<int, platform::ui::Layout*> containersByTag;
    // The cache key of each filled row's drawing.
    std::map<int, std::string> drawingKeys;
    std::map<int, bool> filled;
    platform::ui::ListView* list = nullptr;
    platform::Size rowSize;
    // The height of the row's panel part, below its title band.
    float panelsHeight = 0.f;
};
