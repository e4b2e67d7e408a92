/*
 * Builds the screen on which one character is traced and decides where a save leads. The module's
 * statics name the card and the character, and init reads them to choose the model and count the
 * characters. The pad owns drawing, saving and leaving, and calls back into this scene for the
 * next screen. Button taps arrive through touchEvent, which sorts them by tag.
 */
#include "cards/TracingSence.h"

#include "cards/CardText.h"
#include "cards/StrokeOrderModel.h"
#include "cards/WordCardModule.h"
#include "gif/InstantGifData.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "shell/SenceEffects.h"

TracingSence::TracingSence(const WordCardModule& module)
    : module(module),
      pad(TracingPadRules{"t_font_game" + std::to_string(module.number), "->", "ef_success.mp3",
                          platform::Vec2(0.5f, 0.31f),
                          [&module] {
                              // Read from the statics on each call, not copied at construction:
                              // the first value is the card, the second the 1-based character.
                              return TracingRowKey{*module.writeItemNo, *module.writeFontIndex};
                          },
                          [this](const TracingRowKey& saved) { return changeToNext(saved); }})
{
}

bool TracingSence::init()
{
    if (!initScreen())
        return false;
    const int itemNo = *module.writeItemNo;
    const std::string text = module.modelText(itemNo);
    // changeToNext compares against this count, so it must be set before a save can finish.
    characterCount = module.singleCharacter ? 1 : CardText::characterCount(text);

    const float w = ratioW();
    const float h = ratioH();
    addPicture(module.singleCharacter ? module.name("writebg.png") : module.name("gamebg.png"), at(50.f, 50.f), w, h,
               -1);
    addPicture(module.name("write_demobg.png"), at(30.f, 74.5f), w * 0.52f, h * 0.52f);
    // The same 1-based index that goes into the saved row picks the model, so the model and the
    // record name the same character.
    buildModel(module.singleCharacter ? text : CardText::characterAt(text, *module.writeFontIndex));
    backBtn = addTracingButton(module.name("write_btn_back.png"), 83.f, BACK);
    platform::ui::Button* clear = addTracingButton(module.name("write_btn_clear.png"), 75.f, CLEAR);
    platform::ui::Button* save = addTracingButton(module.name("write_btn_save.png"), 67.f, SAVE);
    platform::Sprite* drawingPad = addPicture(module.name("write_userbg.png"), at(50.f, 31.f), w * 0.9f, h * 0.9f);
    // Comes after the pad picture and both buttons exist, because the pad is handed all three.
    pad.attach(this, drawingPad, clear, save);
    listen(nullptr, [this] { keyback(); });
    return true;
}

void TracingSence::buildModel(const std::string& character)
{
    const StrokeOrderModel model = StrokeOrderModel::create(character);
    // When neither branch runs, both getAnimation and getCharacterLabel keep returning null.
    if (model.animation) {
        animation = model.animation;
        animation->setPosition(at(30.f, 74.5f));
        animation->setScale(ratioW(), ratioH());
        addChild(animation);
    } else if (model.useLabel) {
        characterLabel =
            addLabel(character, 280.f, platform::Color3B::BLACK, at(30.f, 74.5f), 0.5f * ratioW(), 0.5f * ratioH());
    }
}

platform::ui::Button* TracingSence::addTracingButton(const std::string& picture, float yPercent, int tag)
{
    return addButton(
        picture, at(75.f, yPercent), 0.55f * ratioW(), 0.55f * ratioH(), tag,
        [this](platform::Ref* sender, platform::ui::Widget::TouchEventType type) { touchEvent(sender, type); });
}

void TracingSence::touchEvent(platform::Ref* sender, platform::ui::Widget::TouchEventType type)
{
    if (type != platform::ui::Widget::TouchEventType::ENDED)
        return;
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!node)
        return;
    switch (node->getTag()) {
    case CLEAR:
        playClick();
        clearImage();
        break;
    case SAVE:
        // Tested before the click sound, so an ignored tap on save stays silent.
        if (isSaveMovingOn() || pad.isLeaving())
            return;
        playClick();
        saveImage();
        break;
    case BACK:
        keyback();
        break;
    default:
        break;
    }
}

void TracingSence::keyback()
{
    // Passes a factory, not a finished scene: cardScene overwrites the card statics as soon as it
    // is called, so that waits until the pad asks for the scene.
    pad.leave([this] { return module.cardScene(*module.writeItemNo, false); }, SceneChangeKind::Fade, 1.0f);
}

int TracingSence::range_random(int a, int b)
{
    return SenceEffects::rangeRandom(a, b);
}

TracingNext TracingSence::changeToNext(const TracingRowKey& saved) const
{
    // For a word of two characters, saving character 1 gives 1 < 2 and opens character 2; saving
    // character 2 fails the test and opens the records. A single-character card has count 1 and
    // goes straight to the records.
    if (saved.second < characterCount)
        return {module.writeScene(saved.first, saved.second + 1), false};
    return {module.recordScene(saved.first), true};
}
