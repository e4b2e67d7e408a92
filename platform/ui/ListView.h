#pragma once
// A scroll view whose children are items laid out one after the other along
// its direction, a margin apart, centred across it. A tap on an item selects
// it (ON_SELECTED_ITEM_START on the press, ON_SELECTED_ITEM_END on the
// release); a press that becomes a drag selects nothing and sends no END.

#include <functional>
#include <vector>

#include "platform/ui/ScrollView.h"

namespace platform::ui {

class ListView : public ScrollView {
public:
    enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
    using ccListViewCallback = std::function<void(Ref*, EventType)>;

    // An empty vertical list of size zero; null only when out of memory.
    static ListView* create();

    // Appends an item (null is ignored); the items are laid out again at once.
    void pushBackCustomItem(Widget* item);
    // Appends every item (nulls are ignored) and lays the list out once, so
    // filling a long list costs one layout rather than one per item.
    void pushBackCustomItems(const std::vector<Widget*>& items);
    // Inserts at `index` (clamped to the end); null is ignored.
    void insertCustomItem(Widget* item, int index);
    // Out-of-range indices do nothing.
    void removeItem(int index);
    void removeAllItems();
    const std::vector<Widget*>& getItems() const { return m_items; }
    // Null when out of range.
    Widget* getItem(int index) const;
    // -1 when the widget is not an item.
    int getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_margin; }
    // Changing the direction or the view size lays the items out again.
    void setDirection(Direction direction) override;
    void setContentSize(const Size& size) override;
    // Places the items and sizes the inner container now (also done on every change).
    void doLayout();

    // Index of the item picked by the latest press, -1 before any.
    int getCurSelectedIndex() const { return m_curSelectedIndex; }
    // Selection events (replaces an earlier callback).
    void addEventListener(const ccListViewCallback& callback) { m_listCallback = callback; }
    using ScrollView::addEventListener;

    // Without animation, moves the list so that the point `itemAnchorPoint`
    // (fractions of the item's size) of item `index` lands on the point
    // `positionRatioInView` (fractions of the view's size). The ends are not
    // clamped, so the first and the last item can be centred; the next drag
    // brings the list back within its ends. An index out of range does nothing.
    void jumpToItem(int index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);

    // Same as removeAllItems().
    void removeAllChildren() override;
    // For the create() factories; use those.
    ListView() = default;

protected:
    void handlePressLogic(Touch* touch, Widget* sender) override;
    void handleReleaseLogic(Touch* touch, Widget* sender, bool cancelled) override;

private:
    int itemIndexFor(Widget* sender, const Vec2& worldPoint) const;
    void dispatchListEvent(EventType type);

    std::vector<Widget*> m_items;
    float m_margin = 0.f;
    int m_curSelectedIndex = -1;
    int m_pressedIndex = -1;
    ccListViewCallback m_listCallback;
};

}  // namespace platform::ui
