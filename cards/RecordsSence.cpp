#include "cards/RecordsSence.h"

#include <cstdio>

#include "cards/CardText.h"
#include "cards/RecordRow.h"
#include "cards/SavedTracing.h"
#include "cards/SceneChange.h"
#include "cards/TracingThumbnail.h"
#include "cards/WordCardModule.h"
#include "platform/input/Touch.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/FileUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

using platform::Vec2;

namespace {

// A row shows its drawing at a third of the window's size: a texture reduced
// three times is enough for it.
constexpr int thumbnailShrink = 3;
constexpr float rowDrawingScale = 0.333f;

}  // namespace

RecordsSence::RecordsSence(const WordCardModule& module) : module(module) {}

RecordsSence::~RecordsSence()
{
    auto* cache = platform::TextureCache::getInstance();
    for (const std::string& key : thumbnailKeys) cache->removeTextureForKey(key);
}

bool RecordsSence::init()
{
    if (!initScreen()) return false;
    store = std::make_unique<SqliteManager>();
    if (store->openOrCreateSqliteDatebase()) {
        rows = store->searchData("select * from t_font_game" + std::to_string(module.number) + " order by id desc");
        store->closeDataBase();
    }
    const float w = ratioW();
    const float h = ratioH();
    addPicture(module.name("record_bg.png"), at(50.f, 50.f), w, h, -1);
    backBtn = addPicture(module.recordBackPicture, at(10.f, 5.f), w, h);

    list = platform::ui::ListView::create();
    list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setContentSize(platform::Size(430.f, 620.f));
    list->setScale(w, h);
    list->setItemsMargin(15.f);
    list->setAnchorPoint(Vec2(0.5f, 0.5f));
    list->setPosition(at(52.f, 49.5f));
    list->setScrollBarPositionFromCorner(Vec2(7.f, 7.f));
    addChild(list);
    for (std::size_t k = 0; k < rows.size(); ++k) buildRow(rows[k], int(k) + 1);

    listen([this](platform::Touch* touch) { return onTouchBegan(touch); }, [this] { keyback(); });
    return true;
}

void RecordsSence::buildRow(const SqliteRow& cells, int tag)
{
    rowsByTag[tag] = cells;
    const RecordRow row = RecordRow::fromCells(cells);

    auto* button =
        platform::ui::Button::create(module.name("record_listbg.png"), module.name("record_listbg_light.png"));
    button->setScale(0.8f, 0.75f);
    button->setScale9Enabled(true);
    button->setTag(tag);
    button->addTouchEventListener(
        [this](platform::Ref* sender, platform::ui::Widget::TouchEventType type) { onButtonClicked(sender, type); });
    auto* container = platform::ui::Layout::create();
    const platform::Size buttonSize = button->getContentSize();
    container->setContentSize(platform::Size(buttonSize.width * 0.8f, buttonSize.height * 0.75f));
    const platform::Size size = container->getContentSize();
    const auto inRow = [&size](float xPercent, float yPercent) {
        return Vec2(size.width * xPercent / 100.f, size.height * yPercent / 100.f);
    };
    button->setPosition(inRow(50.f, 50.f));
    container->addChild(button);
    list->pushBackCustomItem(container);

    addLabel(row.title, 30.f, platform::Color3B::WHITE, inRow(50.f, 94.5f), 0.5f, 0.5f, container);
    addPicture(module.name("write_demobg.png"), inRow(25.f, 45.f), 0.45f, 0.42f, 0, container);
    const std::string character = module.singleCharacter ? module.text("cn_", row.itemNo)
                                                          : CardText::characterAt(module.text("objcn_", row.itemNo),
                                                                                  row.fontIndex);
    addLabel(character, 200.f, platform::Color3B::BLACK, inRow(25.f, 45.f), 0.5f, 0.5f, container);
    addPicture(module.name("write_userbg.png"), inRow(73.f, 45.f), 0.3f, 0.3f, 0, container);

    if (!row.filePath.empty() && platform::FileUtils::getInstance()->isFileExist(row.filePath)) {
        const TracingThumbnail thumbnail = TracingThumbnail::load(row.filePath, thumbnailShrink);
        if (thumbnail.texture) {
            thumbnailKeys.push_back(thumbnail.key);
            auto* drawing = platform::Sprite::createWithTexture(thumbnail.texture);
            drawing->setAnchorPoint(Vec2(0.5f, 0.31f));
            drawing->setPosition(inRow(73.f, 45.f));
            // The same on-screen size as the full picture at 0.333 of its pixels.
            const platform::Size small = drawing->getContentSize();
            drawing->setScale(rowDrawingScale * thumbnail.originalSize.width / (small.width * ratioW()),
                              rowDrawingScale * thumbnail.originalSize.height / (small.height * ratioH()));
            container->addChild(drawing);
        }
    }

    auto* del = platform::ui::Button::create(module.name("record_list_btn_del.png"),
                                             module.name("record_list_btn_del_light.png"));
    del->setTag(tag);
    del->setScale(0.49f);
    del->setPosition(inRow(95.f, 94.f));
    del->addTouchEventListener(
        [this](platform::Ref* sender, platform::ui::Widget::TouchEventType type) { onDelButtonClicked(sender, type); });
    container->addChild(del);
    containersByTag[tag] = container;
}

platform::ui::Layout* RecordsSence::getRowContainer(int tag) const
{
    const auto found = containersByTag.find(tag);
    return found == containersByTag.end() ? nullptr : found->second;
}

void RecordsSence::onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type)
{
    if (!module.singleCharacter || type != platform::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!node) return;
    const auto found = rowsByTag.find(node->getTag());
    if (found == rowsByTag.end()) return;
    playObjVoice(RecordRow::fromCells(found->second).itemNo);
}

void RecordsSence::onDelButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type)
{
    if (type != platform::ui::Widget::TouchEventType::ENDED) return;
    playClick();
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    const auto found = rowsByTag.find(tag);
    if (found == rowsByTag.end()) return;
    const RecordRow row = RecordRow::fromCells(found->second);
    bool deleted = false;
    if (store->openOrCreateSqliteDatebase()) {
        deleted = (store.get()->*module.deleteRow)(row.id);
        store->closeDataBase();
    }
    // The file goes only with its row, so a failed delete leaves the record whole and shown.
    if (!deleted) return;
    delFile(row.filePath);
    if (platform::ui::Layout* container = getRowContainer(tag)) container->setVisible(false);
}

void RecordsSence::keyback()
{
    playClick();
    changeScene(module.cardScene(*module.recordItemNo, false), SceneChangeKind::Fade, 1.0f);
}

void RecordsSence::delFile(const std::string& path)
{
    auto* files = platform::FileUtils::getInstance();
    if (!SavedTracing::isOwnedPath(path, files->getWritablePath())) return;
    if (files->isFileExist(path)) files->removeFile(path);
}

void RecordsSence::playObjVoice(int n)
{
    std::snprintf(nameBuf, sizeof nameBuf, "%s%d%s", "game625_", n, ".mp3");
    playVoice(nameBuf);
}

bool RecordsSence::onTouchBegan(platform::Touch* touch)
{
    if (backBtn->getBoundingBox().containsPoint(touch->getLocation())) keyback();
    return true;
}
