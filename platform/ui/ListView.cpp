/*
 * Keeps a vector of items beside the child list of the scroll view's inner container, and works
 * out every position and the container's size again after each change to the list. The vector's
 * order, not the order of the children, decides where an item stands. A press is turned into an
 * item index that is held until the release, when the drag state decides whether the END event
 * follows.
 */
#include "platform/ui/ListView.h"

#include <algorithm>

#include "platform/input/Touch.h"

namespace platform::ui {

ListView* ListView::create()
{
    return createWithInit<ListView>();
}

void ListView::pushBackCustomItem(Widget* item)
{
    insertCustomItem(item, int(m_items.size()));
}

void ListView::pushBackCustomItems(const std::vector<Widget*>& items)
{
    m_items.reserve(m_items.size() + items.size());
    for (Widget* item : items) {
        if (!item)
            continue;
        getInnerContainer()->addChild(item);
        m_items.push_back(item);
    }
    doLayout();
}

void ListView::insertCustomItem(Widget* item, int index)
{
    if (!item)
        return;
    // An index of -3 becomes 0, and 99 in a list of four becomes 4, which appends.
    index = std::clamp(index, 0, int(m_items.size()));
    getInnerContainer()->addChild(item);
    m_items.insert(m_items.begin() + index, item);
    doLayout();
}

void ListView::removeItem(int index)
{
    Widget* item = getItem(index);
    if (!item)
        return;
    // The entry leaves the vector before the child is removed, because the vector holds plain
    // pointers and the removal may drop the last reference to the item.
    m_items.erase(m_items.begin() + index);
    getInnerContainer()->removeChild(item);
    if (m_curSelectedIndex >= int(m_items.size()))
        m_curSelectedIndex = -1;
    // Forgetting the press means that an item removed while held down gets no END event on
    // release.
    m_pressedIndex = -1;
    doLayout();
}

void ListView::removeAllItems()
{
    m_items.clear();
    m_curSelectedIndex = -1;
    m_pressedIndex = -1;
    getInnerContainer()->removeAllChildren();
    doLayout();
}

void ListView::removeAllChildren()
{
    removeAllItems();
}

Widget* ListView::getItem(int index) const
{
    if (index < 0 || index >= int(m_items.size()))
        return nullptr;
    return m_items[std::size_t(index)];
}

int ListView::getIndex(const Widget* item) const
{
    auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

void ListView::setItemsMargin(float margin)
{
    m_margin = margin;
    doLayout();
}

void ListView::setDirection(Direction direction)
{
    // The base class goes first because doLayout() reads the direction back from it.
    ScrollView::setDirection(direction);
    doLayout();
}

void ListView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    doLayout();
}

void ListView::doLayout()
{
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    float length = 0.f;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Size size = m_items[i]->getBoundingBox().size;
        // The margin counts only between items: three items 40 high with a margin of 10 give 40 +
        // 50 + 50 = 140.
        length += (horizontal ? size.width : size.height) + (i > 0 ? m_margin : 0.f);
    }
    const Size& view = getContentSize();
    if (horizontal)
        setInnerContainerSize(Size(length, view.height));
    else
        setInnerContainerSize(Size(view.width, length));
    const Size& inner = getInnerContainerSize();

    // Items go left to right, or top to bottom, each centred across the list.
    float offset = 0.f;
    for (Widget* item : m_items) {
        const Size size = item->getBoundingBox().size;
        const Vec2 anchor = item->getAnchorPoint();
        const Vec2 scale(item->getScaleX(), item->getScaleY());
        // The content size is unscaled while the bounding box is scaled, hence the factor: a width
        // of 100 at scale 2 with anchor 0.5 puts the anchor point 100 from the corner.
        const Size own = item->getContentSize();
        // Distance from the item's bounding-box corner to its anchor point.
        const Vec2 toAnchor(anchor.x * own.width * scale.x, anchor.y * own.height * scale.y);
        Vec2 corner;
        if (horizontal) {
            corner = Vec2(offset, (inner.height - size.height) * 0.5f);
            offset += size.width + m_margin;
        } else {
            // Y grows upwards, so the first item hangs from the top edge: in an inner height of
            // 140, items 40 high with a margin of 10 get corners at 100, 50 and 0.
            corner = Vec2((inner.width - size.width) * 0.5f, inner.height - offset - size.height);
            offset += size.height + m_margin;
        }
        item->setPosition(corner + toAnchor);
    }
}

void ListView::jumpToItem(int index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint)
{
    Widget* item = getItem(index);
    if (!item)
        return;
    // An item may have been resized since the last layout, so positions are brought up to date
    // before they are measured.
    doLayout();
    const Rect box = item->getBoundingBox();
    const Vec2 itemPoint(box.getMinX() + box.size.width * itemAnchorPoint.x,
                         box.getMinY() + box.size.height * itemAnchorPoint.y);
    const Size& view = getContentSize();
    const Vec2 target(view.width * positionRatioInView.x, view.height * positionRatioInView.y);
    Vec2 position = getInnerContainerPosition();
    // Only the axes the list scrolls along are changed. With a view 300 high, a ratio of 0.5 and
    // an item point at 120, y becomes 150 - 120 = 30.
    if (getDirection() != Direction::VERTICAL)
        position.x = target.x - itemPoint.x;
    if (getDirection() != Direction::HORIZONTAL)
        position.y = target.y - itemPoint.y;
    setInnerContainerPosition(position);
}

// A touch on a widget inside an item is traced up its parents; a touch on the list itself is
// tested against the item boxes, so a press in a margin gives -1.
int ListView::itemIndexFor(Widget* sender, const Vec2& worldPoint) const
{
    if (sender && sender != this) {
        // The item is the sender's ancestor (or the sender) that sits directly in the inner container.
        for (Node* node = sender; node; node = node->getParent()) {
            if (node->getParent() == getInnerContainer())
                return getIndex(dynamic_cast<Widget*>(node));
        }
        return -1;
    }
    const Vec2 local = getInnerContainer()->convertToNodeSpace(worldPoint);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->getBoundingBox().containsPoint(local))
            return int(i);
    }
    return -1;
}

void ListView::handlePressLogic(Touch* touch, Widget* sender)
{
    ScrollView::handlePressLogic(touch, sender);
    m_pressedIndex = itemIndexFor(sender, touch->getLocation());
    if (m_pressedIndex < 0)
        return;
    // Set before the event goes out, so the callback can read the new selection. A press that hits
    // no item leaves the earlier one in place.
    m_curSelectedIndex = m_pressedIndex;
    dispatchListEvent(EventType::ON_SELECTED_ITEM_START);
}

void ListView::handleReleaseLogic(Touch* touch, Widget* sender, bool cancelled)
{
    // Worked out before the base class handles the release, since that may reset the drag state.
    const bool tapped = !isDragging() && !cancelled && m_pressedIndex >= 0;
    ScrollView::handleReleaseLogic(touch, sender, cancelled);
    m_pressedIndex = -1;
    if (tapped)
        dispatchListEvent(EventType::ON_SELECTED_ITEM_END);
}

void ListView::dispatchListEvent(EventType type)
{
    if (!m_listCallback)
        return;
    // Holds a reference so that the list outlives a callback that releases it.
    RefPtr<ListView> keep(this);
    // A copy is called, so the callback may replace the listener without destroying the function
    // that is running.
    auto callback = m_listCallback;
    callback(this, type);
}

}  // namespace platform::ui
