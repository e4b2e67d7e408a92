/*
 * Puts the saved tracings of one word-card module on screen by turning the module row into a set
 * of rules for the shared record list. The list reads and draws the rows; this scene adds the
 * background, the back control and the voice. Both the touch handler and the second listener
 * callback end in keyback, which takes its card number from the static that recordScene stored
 * before this layer was built.
 */
#include "cards/RecordsSence.h"

#include <cstdio>

#include "cards/CardText.h"
#include "cards/WordCardModule.h"
#include "platform/input/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/SceneChange.h"

namespace {

TracingRecordRules cardRecordRules(const WordCardModule& module, RecordsSence* scene)
{
    TracingRecordRules rules;
    // The table name follows the module number, so module 617 reads "t_font_game617".
    rules.table = "t_font_game" + std::to_string(module.number);
    rules.deleteRow = module.deleteRow;
    rules.rowPicture = module.name("record_listbg.png");
    rules.rowPressedPicture = module.name("record_listbg_light.png");
    rules.modelPanel = module.name("write_demobg.png");
    rules.drawingPanel = module.name("write_userbg.png");
    rules.deletePicture = module.name("record_list_btn_del.png");
    rules.deletePressedPicture = module.name("record_list_btn_del_light.png");
    // Captures the module row by reference, so the row must outlive the list that keeps this rule.
    rules.addModel = [&module](const RecordRow& row, platform::Node* container, const platform::Vec2& position) {
        // A word module stores one record per character, so fontIndex picks which character of the
        // word to draw; a single-character module takes its whole text.
        const std::string character = module.singleCharacter
                                          ? module.text("cn_", row.itemNo)
                                          : CardText::characterAt(module.text("objcn_", row.itemNo), row.fontIndex);
        auto* label = platform::Label::createWithSystemFont(character, "Arial", 200.f);
        label->setTextColor(platform::Color4B{0, 0, 0, 255});
        label->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        label->setPosition(position);
        label->setScale(0.5f);
        container->addChild(label);
    };
    if (module.singleCharacter)
        rules.rowTapped = [scene](const RecordRow& row) { scene->playObjVoice(row.itemNo); };
    return rules;
}

}  // namespace

// The rules receive this scene while it is still being constructed; they only store the pointer,
// and it is first used when a row is tapped.
RecordsSence::RecordsSence(const WordCardModule& module) : module(module), records(cardRecordRules(module, this)) {}

bool RecordsSence::init()
{
    if (!initScreen())
        return false;
    addPicture(module.name("record_bg.png"), at(50.f, 50.f), ratioW(), ratioH(), -1);
    backBtn = addPicture(module.recordBackPicture, at(10.f, 5.f), ratioW(), ratioH());
    records.attach(this);
    listen([this](platform::Touch* touch) { return onTouchBegan(touch); }, [this] { keyback(); });
    return true;
}

void RecordsSence::keyback()
{
    playClick();
    changeScene(module.cardScene(*module.recordItemNo, false), SceneChangeKind::Fade, 1.0f);
}

void RecordsSence::playObjVoice(int n)
{
    // The prefix is fixed, which is why cardRecordRules connects this method only for the
    // single-character module. With n = 12 the name is "game625_12.mp3".
    std::snprintf(nameBuf, sizeof nameBuf, "%s%d%s", "game625_", n, ".mp3");
    playVoice(nameBuf);
}

bool RecordsSence::onTouchBegan(platform::Touch* touch)
{
    if (backBtn->getBoundingBox().containsPoint(touch->getLocation()))
        keyback();
    return true;
}
