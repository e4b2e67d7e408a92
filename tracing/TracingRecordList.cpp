#include "tracing/TracingRecordList.h"

#include <algorithm>
#include <utility>

#include "platform/director/Director.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ClippingRectangleNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "platform/services/FileUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "shell/ScreenHelpers.h"
#include "shell/SenceEffects.h"
#include "tracing/SavedTracing.h"
#include "tracing/TracingThumbnail.h"

using platform::Vec2;

namespace {

// Rows that reach into the view are filled; rows three view heights away
// are emptied (the gap keeps a row from flickering at the edge).
constexpr float fillReach = 0.f;
// Between the two limits a row keeps the state it has: with the view 620 points high, rows up to
// 620 away are filled, rows from 1860 away are emptied, and those between are left alone.
constexpr float emptyReach = 3.f;
// Above the row's panels a band of this fraction of their height holds the
// title and the delete button, so neither sits on the picture's border nor
// reaches past the row (the list clips what does).
constexpr float titleBand = 0.15f;
// The row picture's border, as a fraction of the row's height.
constexpr float borderShare = 0.05f;

}  // namespace

TracingRecordList::TracingRecordList(TracingRecordRules rules) : rules(std::move(rules)) {}

TracingRecordList::~TracingRecordList()
{
    auto* cache = platform::TextureCache::getInstance();
    for (const auto& [tag, key] : drawingKeys)
        cache->removeTextureForKey(key);
}

void TracingRecordList::attach(platform::Layer* layer)
{
    store = std::make_unique<SqliteManager>();
    if (store->openOrCreateSqliteDatebase()) {
        rows = store->searchData("select * from " + rules.table + " order by id desc");
        store->closeDataBase();
    }

    list = platform::ui::ListView::create();
    list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setContentSize(platform::Size(430.f, 620.f));
    SenceEffects::scaleBy(list, 1.f, 1.f);
    list->setItemsMargin(15.f);
    list->setAnchorPoint(Vec2(0.5f, 0.5f));
    SenceEffects::placeAt(list, 52.f, 49.5f);
    list->setScrollBarPositionFromCorner(Vec2(7.f, 7.f));
    list->addEventListener([this](platform::Ref*, platform::ui::ScrollView::EventType type) {
        if (type == platform::ui::ScrollView::EventType::CONTAINER_MOVED)
            refreshRows();
    });
    layer->addChild(list);

    // Every row has the row button's scaled size and the title band, known from its picture alone.
    platform::Texture* rowTexture = platform::TextureCache::getInstance()->addImage(rules.rowPicture);
    const platform::Size picture = rowTexture ? rowTexture->getContentSize() : platform::Size();
    panelsHeight = picture.height * 0.75f;
    rowSize = platform::Size(picture.width * 0.8f, panelsHeight * (1.f + titleBand));
    std::vector<platform::ui::Widget*> containers;
    containers.reserve(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int tag = int(k) + 1;
        rowsByTag[tag] = rows[k];
        auto* container = platform::ui::Layout::create();
        container->setContentSize(rowSize);
        containers.push_back(container);
        containersByTag[tag] = container;
    }
    list->pushBackCustomItems(containers);
    refreshRows();
}

void TracingRecordList::refreshRows()
{
    if (!list)
        return;
    const float view = list->getContentSize().height;
    // The part of the inner container the view shows, in its own points.
    const float shownBottom = -list->getInnerContainerPosition().y;
    const float shownTop = shownBottom + view;
    for (const auto& [tag, container] : containersByTag) {
        const float bottom = container->getBoundingBox().getMinY();
        const float top = bottom + rowSize.height;
        const float distance = std::max({0.f, bottom - shownTop, shownBottom - top});
        if (distance <= fillReach * view) {
            fillRow(tag);
        } else if (distance >= emptyReach * view) {
            emptyRow(tag);
        }
    }
}

bool TracingRecordList::isRowFilled(int tag) const
{
    // Looking up with find adds no entry for an unknown tag, which counts as not filled.
    const auto found = filled.find(tag);
    return found != filled.end() && found->second;
}

void TracingRecordList::fillRow(int tag)
{
    if (isRowFilled(tag))
        return;
    filled[tag] = true;
    platform::ui::Layout* container = containersByTag.at(tag);
    const RecordRow row = RecordRow::fromCells(rowsByTag.at(tag));
    // The panels keep their places in the part of the row below the title band.
    const auto inRow = [this](float xPercent, float yPercent) {
        return Vec2(rowSize.width * xPercent / 100.f, panelsHeight * yPercent / 100.f);
    };
    const auto addPicture = [container](const std::string& name, const Vec2& position, float scaleX, float scaleY) {
        auto* sprite = platform::Sprite::create(name);
        sprite->setPosition(position);
        sprite->setScale(scaleX, scaleY);
        container->addChild(sprite);
        return sprite;
    };

    auto* button = platform::ui::Button::create(rules.rowPicture, rules.rowPressedPicture);
    button->setScale(0.8f, 0.75f);
    button->setScale9Enabled(true);
    button->setContentSize(platform::Size(rowSize.width / 0.8f, rowSize.height / 0.75f));
    button->setTag(tag);
    button->setPosition(Vec2(rowSize.width / 2.f, rowSize.height / 2.f));
    button->addTouchEventListener(
        [this](platform::Ref* sender, platform::ui::Widget::TouchEventType type) { onButtonClicked(sender, type); });
    container->addChild(button);

    auto* title = platform::Label::createWithSystemFont(row.title, "Arial", 30.f);
    title->setTextColor(platform::Color4B{255, 255, 255, 255});
    title->setAnchorPoint(Vec2(0.5f, 0.5f));
    title->setScale(0.5f);
    const float titleHalf = title->getContentSize().height * 0.5f / 2.f;
    title->setPosition(Vec2(rowSize.width / 2.f, rowSize.height * (1.f - borderShare) - titleHalf));
    container->addChild(title);

    addPicture(rules.modelPanel, inRow(25.f, 45.f), 0.45f, 0.42f);
    if (rules.addModel)
        rules.addModel(row, container, inRow(25.f, 45.f));
    platform::Sprite* drawingPanel =
        addPicture(rules.drawingPanel, inRow(73.f, 45.f), rules.drawingPanelScale.x, rules.drawingPanelScale.y);

    if (!row.filePath.empty() && platform::FileUtils::getInstance()->isFileExist(row.filePath)) {
        // A texture reduced by the whole factor that still covers the shown size.
        const int shrink = std::max(1, int(1.f / rules.drawingScale));
        const TracingThumbnail thumbnail = TracingThumbnail::load(row.filePath, shrink);
        if (thumbnail.texture) {
            drawingKeys[tag] = thumbnail.key;
            auto* drawing = platform::Sprite::createWithTexture(thumbnail.texture);
            drawing->setAnchorPoint(rules.drawingAnchor);
            drawing->setPosition(inRow(73.f, 45.f));
            // The shown size is drawingScale of the saved picture's pixels, whatever the list's scale.
            const platform::Size small = drawing->getContentSize();
            drawing->setScale(
                rules.drawingScale * thumbnail.originalSize.width / (small.width * SenceEffects::scaleX()),
                rules.drawingScale * thumbnail.originalSize.height / (small.height * SenceEffects::scaleY()));
            // The saved picture is the whole window: only its part on the panel shows, so
            // nothing of it lies over the row's borders, title or the other panel.
            auto* onPanel = platform::ClippingRectangleNode::create(drawingPanel->getBoundingBox());
            onPanel->addChild(drawing);
            container->addChild(onPanel);
        }
    }

    auto* del = platform::ui::Button::create(rules.deletePicture, rules.deletePressedPicture);
    del->setTag(tag);
    del->setScale(rules.deleteScale);
    // At the row's upper right corner, wholly inside the row.
    const float deleteHalf = del->getContentSize().height * rules.deleteScale / 2.f;
    del->setPosition(Vec2(rowSize.width * 0.95f, rowSize.height - deleteHalf));
    del->addTouchEventListener(
        [this](platform::Ref* sender, platform::ui::Widget::TouchEventType type) { onDelButtonClicked(sender, type); });
    container->addChild(del);
}

void TracingRecordList::emptyRow(int tag)
{
    if (!isRowFilled(tag))
        return;
    filled[tag] = false;
    containersByTag.at(tag)->removeAllChildren();
    const auto key = drawingKeys.find(tag);
    if (key == drawingKeys.end())
        return;
    platform::TextureCache::getInstance()->removeTextureForKey(key->second);
    drawingKeys.erase(key);
}

platform::ui::Layout* TracingRecordList::getRowContainer(int tag) const
{
    const auto found = containersByTag.find(tag);
    return found == containersByTag.end() ? nullptr : found->second;
}

void TracingRecordList::onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type)
{
    if (!rules.rowTapped || type != platform::ui::Widget::TouchEventType::ENDED)
        return;
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!node)
        return;
    const auto found = rowsByTag.find(node->getTag());
    if (found == rowsByTag.end())
        return;
    rules.rowTapped(RecordRow::fromCells(found->second));
}

void TracingRecordList::onDelButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type)
{
    if (type != platform::ui::Widget::TouchEventType::ENDED)
        return;
    playClick();
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (node)
        deleteRow(node->getTag());
}

bool TracingRecordList::deleteRow(int tag)
{
    const auto found = rowsByTag.find(tag);
    if (found == rowsByTag.end() || !store)
        return false;
    const RecordRow row = RecordRow::fromCells(found->second);
    bool deleted = false;
    if (rules.deleteRow && store->openOrCreateSqliteDatebase()) {
        deleted = (store.get()->*rules.deleteRow)(row.id);
        store->closeDataBase();
    }
    // The file goes only with its row, so a failed delete leaves the record whole and shown.
    if (!deleted)
        return false;
    delFile(row.filePath);
    if (platform::ui::Layout* container = getRowContainer(tag))
        container->setVisible(false);
    return true;
}

void TracingRecordList::delFile(const std::string& path)
{
    auto* files = platform::FileUtils::getInstance();
    if (!SavedTracing::isOwnedPath(path, files->getWritablePath()))
        return;
    TracingThumbnail::forget(path);
    if (files->isFileExist(path))
        files->removeFile(path);
}
