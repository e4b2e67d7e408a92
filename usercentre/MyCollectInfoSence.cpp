#include "usercentre/MyCollectInfoSence.h"

#include "platform/base/Ref.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "shell/SenceEffects.h"
#include "shell/SenceScene.h"
#include "usercentre/CommentSence.h"
#include "usercentre/MySence.h"

using namespace platform;

namespace {

// The UI text keys of one row, from the top.
struct RowKeys {
    const char* title;
    const char* category;
    const char* purpose;
    const char* scenario;
};

// Indexed by row number minus one, so the order here must match the addRow() calls in init(): row
// 3 takes kRows[2], the feedback keys.
const RowKeys kRows[] = {
    {"my_cinfo_title_userid", "my_cinfo_category_userid", "my_cinfo_mudi_userid", "my_cinfo_changjing_userid"},
    {"my_cinfo_title_package", "my_cinfo_category_package", "my_cinfo_mudi_package", "my_cinfo_changjing_package"},
    {"my_cinfo_title_yjfk", "my_cinfo_category_yjfk", "my_cinfo_mudi_yjfk", "my_cinfo_changjing_yjfk"},
    {"my_cinfo_title_tsjb_content", "my_cinfo_category_tsjb_content", "my_cinfo_mudi_tsjb_content",
     "my_cinfo_changjing_tsjb_content"},
};

const Color3B kBrown{89, 51, 8};
const Color3B kBlack{0, 0, 0};

}  // namespace

Scene* MyCollectInfoSence::createScene()
{
    return SenceScene::holding(create());
}

MyCollectInfoSence* MyCollectInfoSence::create()
{
    return createWithInit<MyCollectInfoSence>();
}

void MyCollectInfoSence::string_replace(std::string& text, const std::string& from, const std::string& to)
{
    // An empty pattern is found at every position, so without this return the loop below would
    // never end.
    if (from.empty()) {
        return;
    }
    // Resuming behind the inserted text keeps a `to` that contains `from` from being replaced
    // again. With "a" to "aa" in "aba", the match at 0 gives "aaba", the search goes on at 2, the
    // match at 3 gives "aabaa", and the search from 5 finds nothing.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool MyCollectInfoSence::init()
{
    if (!UserCentreLayer::init()) {
        return false;
    }
    KeyValueStore* store = KeyValueStore::getInstance();
    const std::string comment = store->getStringForKey("user_comment", "");
    const std::string complaint = store->getStringForKey("user_jubao_content", "");
    const std::string userId = store->getStringForKey("user_id", "");

    addPicture("mycollectinfo_bg.png", 50, 50, 1, -1);
    backControl = addPicture("btn_fallback.png", 10, 6, 1, 0);
    Label* heading = addLabel(text("my_cinfo_total_title"), {46, Color3B{255, 255, 255}, Size(760, 300)}, 8, 66);
    heading->setAnchorPoint(Vec2(0.f, 0.5f));

    m_list = ui::ListView::create();
    m_list->setDirection(ui::ScrollView::Direction::VERTICAL);
    m_list->setContentSize(Size(400, 438));
    m_list->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_list->setBounceEnabled(true);
    m_list->setItemsMargin(5);
    m_list->setScrollBarPositionFromCorner(Vec2(7, 7));
    SenceEffects::placeAt(m_list, 51.3f, 39);
    SenceEffects::scaleBy(m_list, 1, 1);
    m_list->addEventListener(
        [this](Ref* sender, ui::ListView::EventType type) { selectedItemEvent(sender, static_cast<int>(type)); });
    m_list->addEventListener([this](Ref* sender, ui::ScrollView::EventType type) {
        selectedItemEventScrollView(sender, static_cast<int>(type));
    });
    addChild(m_list, 0);

    // The user id is always stored and sent with every post, so it is held whenever there is one.
    addRow(1, !userId.empty(), userId);
    addRow(2, !comment.empty() || !complaint.empty(), CommentSence::packge);
    addRow(3, !comment.empty(), comment);
    addRow(4, !complaint.empty(), complaint);
    listenToTouchesAndKeys();
    return true;
}

void MyCollectInfoSence::addRow(int row, bool held, const std::string& value)
{
    const RowKeys& keys = kRows[row - 1];
    ui::Button* background = ui::Button::create("mycollectinfo_list_bg.png", "mycollectinfo_list_bg_light.png", "");
    background->setScale9Enabled(true);
    background->setScale(0.5f);
    ui::Layout* item = ui::Layout::create();
    const Size full = background->getContentSize();
    // The background is drawn at half scale, so the item takes half its content size: a 780 x 400
    // picture would give a 390 x 200 item.
    const Size size(full.width / 2, full.height / 2);
    item->setContentSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    item->addChild(background);
    m_list->pushBackCustomItem(item);

    // Positions are percentages of the item, and labels show at half size: font 36 looks like 18,
    // and the 720 x 200 box covers 360 x 100. A boxed label hangs down from its top left corner, a
    // free one is centred vertically on y.
    auto addText = [&](const std::string& words, float fontSize, const Color3B& color, float x, float y, bool boxed) {
        Label* label = Label::createWithSystemFont(words, "Arial", fontSize, boxed ? Size(720, 200) : Size(),
                                                   TextHAlignment::LEFT, TextVAlignment::TOP);
        label->setTextColor(Color4B{color.r, color.g, color.b, 255});
        // A long stored text is cut at its box; the "…" says there is more.
        label->setEllipsis(boxed);
        label->setAnchorPoint(boxed ? Vec2(0.f, 1.f) : Vec2(0.f, 0.5f));
        label->setPosition(size.width * x / 100.f, size.height * y / 100.f);
        label->setScale(0.5f);
        item->addChild(label);
    };
    addText(text(keys.title), 50, kBrown, 3, 75, false);
    addText(text("my_cinfo_left_category"), 40, kBrown, 12, 90, false);
    addText(text(keys.category), 36, kBrown, 40, 90, false);
    addText(text(keys.purpose), 36, kBlack, 3, 68, true);
    addText(text(keys.scenario), 36, kBlack, 3, 55, true);
    addText(text(held ? "my_cinfo_qingkuang_yes" : "my_cinfo_qingkuang_no"), 36, kBlack, 3, 42, true);
    std::string shown = held ? text("my_cinfo_infocontent_yes") + value : text("my_cinfo_infocontent_no");
    // Runs after the prefix is joined on, so line breaks in either part become spaces: "a\nb"
    // shows as "a b" and wraps only at the box width.
    string_replace(shown, "\n", " ");
    addText(shown, 36, kBlack, 3, 29, true);
}

void MyCollectInfoSence::selectedItemEvent(Ref*, int) {}

void MyCollectInfoSence::selectedItemEventScrollView(Ref*, int) {}

void MyCollectInfoSence::keyback()
{
    playClick();
    flipTo(MySence::createScene());
}
