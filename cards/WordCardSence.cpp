/*
 * Lays out one word card and answers its picture and sound buttons. The module row supplies names
 * and texts, while the profile row supplies the sizes and positions that differ between modules.
 * init builds the upper picture and button column, then the text panels, then the strip, and
 * starts the card last, when its controls exist. Taps go first to the inherited paging code, and
 * only the tags it does not take are handled here.
 */
#include "cards/WordCardSence.h"

#include "cards/CardText.h"
#include "cards/WordCardModule.h"
#include "cards/WordCardModuleProfile.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

using platform::Vec2;

// The profile is kept as a reference, so it has to be a row that outlives the scene, such as one
// from the constexpr table.
WordCardSence::WordCardSence(const WordCardModuleProfile& profile, const WordCardModule& module)
    : CardPagingSence(module), profile(profile)
{
}

WordCardSence::~WordCardSence() = default;

bool WordCardSence::init()
{
    if (!initCard())
        return false;

    const float w = ratioW();
    const float h = ratioH();
    addPicture(module.name("gamebg.png"), at(50.f, 50.f), w, h, -1);
    addPicture(module.name("top_bg1.png"), at(35.f, 73.f), w * 0.95f, h * 0.55f);
    addPicture(module.name("top_bg2.png"), at(35.8f, 71.2f), w * 0.64f, h * 0.46f);
    addCardButton(module.numbered("obj_", currentCardId, ".png"), 35.f, 73.f, profile.cardPictureScale, PICTURE);
    // Stored in the inherited field as well as used here, so the paging code sees the same scale
    // as the column's buttons.
    buttonScale = profile.buttonScale;
    addCardButton(module.name("btn_back.png"), 83.f, 86.5f, buttonScale, BACK);
    addCardButton(module.name("btn_prev.png"), 83.f, 81.2f, buttonScale, PREV);
    addCardButton(module.name("btn_next.png"), 83.f, 75.9f, buttonScale, NEXT);
    // The starting picture follows the auto-play static, so a card opened by automatic paging
    // shows the matching state.
    playPauseBtn = addCardButton(playPausePicture(*module.cardAutoPlay), 83.f, 70.6f, buttonScale, PLAY_PAUSE);
    addCardButton(module.name("btn_write.png"), 83.f, 65.3f, buttonScale, WRITE);
    addCardButton(module.name("btn_writerecord.png"), 83.f, 60.0f, buttonScale, RECORD);
    buildPanels();
    buildStrip();
    startCard(nullptr);
    return true;
}

void WordCardSence::buildPanels()
{
    const float w = ratioW();
    const float h = ratioH();
    addPicture(module.name("bottom_bg1.png"), at(47.f, 46.f), w * 0.95f, h * 0.5f);
    addPicture(module.name("bottom_bg2.png"), at(47.95f, 45.5f), w * 0.701f, h * 0.689f);
    addCardButton(module.name("btn_sound.png"), profile.soundButtonX, 46.f, profile.soundButtonScale, SOUND_CN);

    std::vector<std::string> syllables;
    // Each syllable between hyphens becomes its own label. This row and the character row below
    // are each placed by their own piece count, so a syllable stands over its character only when
    // both texts have the same number of pieces.
    split(module.text("objpy_", currentCardId), "-", syllables);
    buildLabelRow(syllables, 51.5f, 70.f);
    buildLabelRow(CardText::characters(module.text("objcn_", currentCardId)), profile.characterRowY, 160.f);

    addPicture(module.name("bottom_bg1.png"), at(47.f, 26.f), w * 0.95f, h * 0.5f);
    addPicture(module.name("bottom_bg2.png"), at(47.95f, 25.5f), w * 0.701f, h * 0.689f);
    addCardButton(module.name("btn_sound.png"), profile.soundButtonX, 26.f, profile.soundButtonScale, SOUND_EN);
    // The table text holds the phonetic without brackets; they are added here, so an empty entry
    // shows as "[]".
    std::string phonetic(1, '[');
    phonetic += module.text("objyb_", currentCardId);
    phonetic += ']';
    addCardLabel(phonetic, 70.f, 47.f, 30.5f);
    addCardLabel(module.text("objen_", currentCardId), profile.englishFontSize, 47.f, 24.2f);
}

void WordCardSence::buildLabelRow(const std::vector<std::string>& pieces, float yPercent, float fontSize)
{
    // The placement must hold an x position for each piece, since the loop indexes it by piece
    // number. With no pieces the loop adds no labels.
    const CardText::RowPlacement row = CardText::rowPlacement(int(pieces.size()));
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        platform::Label* label = addCardLabel(pieces[k], fontSize, row.xPercent[k], yPercent);
        // Multiplies the scale that addCardLabel has already set; assigning the factor alone would
        // lose the fit to the window. A factor of 0.8 turns W x 0.5 into W x 0.4.
        label->setScale(label->getScaleX() * row.scaleFactor, label->getScaleY() * row.scaleFactor);
    }
}

void WordCardSence::buildStrip()
{
    const float w = ratioW();
    // With stripScaledByWidth both axes use the width ratio, so the strip keeps its proportions;
    // otherwise it stretches with the window.
    addCardStrip(platform::Size(480.f, 130.f), at(50.f, 8.f), w, profile.stripScaledByWidth ? w : ratioH());
    std::vector<platform::ui::Widget*> items;
    // Cards count from 1 but list positions from 0, so card i sits at position i - 1.
    for (int i = 1; i <= profile.cardCount; ++i) {
        auto* button = platform::ui::Button::create(module.name("listbg.png"), module.name("listbg_light.png"));
        button->setScale9Enabled(true);
        button->setScale(profile.stripItemScale);
        const platform::Size buttonSize = button->getContentSize();
        auto* item = platform::ui::Layout::create();
        // Scaling the button leaves its content size unchanged, so the wrapping layout is given
        // the scaled size for the list to space items by. A button 100 wide at scale 0.35 gets an
        // item 35 wide, with its centre at 17.5.
        item->setContentSize(buttonSize * profile.stripItemScale);
        const platform::Size itemSize = item->getContentSize();
        button->setPosition(itemSize.width / 2.f, itemSize.height / 2.f);
        item->addChild(button);
        // The pack has the card's picture at its strip size: drawn from it,
        // the strip holds no full-size card texture.
        auto* thumbnail = platform::Sprite::create(module.numbered("objs_", i, ".png"));
        // thumbnailY is a percentage of the item's height: 43 puts the picture slightly below the
        // middle.
        thumbnail->setPosition(itemSize.width * 0.5f, itemSize.height * profile.thumbnailY / 100.f);
        const float side = thumbnail->getContentSize().width;
        // Brings pictures of different sizes to one width: a side of 104 from a picture 208 wide
        // gives scale 0.5. A width of zero keeps scale 1 and avoids the division.
        thumbnail->setScale(side > 0.f ? profile.thumbnailSide / side : 1.f);
        // Added to the item, not to the button, so stripItemScale does not shrink the picture a
        // second time.
        item->addChild(thumbnail);
        items.push_back(item);
    }
    cardStrip->pushBackCustomItems(items);
    // Runs after the items are in the list, as there is no card to centre on before that.
    centreCardStrip();
}

platform::ui::Button* WordCardSence::addCardButton(const std::string& picture, float xPercent, float yPercent,
                                                   float scale, int tag)
{
    // The width ratio is used on both axes, so buttons keep their shape, unlike the labels, which
    // stretch with the window.
    return addButton(
        picture, at(xPercent, yPercent), ratioW() * scale, ratioW() * scale, tag,
        [this](platform::Ref* sender, platform::ui::Widget::TouchEventType type) { onButtonClicked(sender, type); });
}

platform::Label* WordCardSence::addCardLabel(const std::string& text, float fontSize, float xPercent, float yPercent)
{
    return addLabel(text, fontSize, platform::Color3B::BLACK, at(xPercent, yPercent), ratioW() * 0.5f, ratioH() * 0.5f);
}

void WordCardSence::onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type)
{
    if (type != platform::ui::Widget::TouchEventType::ENDED)
        return;
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!node)
        return;
    // A true result means the inherited column code has dealt with the tag, so the switch below
    // sees only the rest.
    if (onColumnButton(node->getTag()))
        return;
    switch (node->getTag()) {
    case SOUND_CN:
        playCardVoice();
        break;
    case SOUND_EN:
        playObjVoice(currentCardId, 2);
        break;
    case PICTURE:
        // The profile decides: for card 5, module 617 plays "game617_objcall_5.mp3", while module
        // 620 plays "game620_objcn_5.mp3", the same voice as the Chinese sound button.
        playObjVoice(currentCardId, profile.pictureVoice == PictureVoice::Chinese ? 3 : 1);
        break;
    default:
        break;
    }
}

void WordCardSence::split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out)
{
    CardText::split(text, delimiters, out);
}

void WordCardSence::playObjVoice(int id, int kind)
{
    // Any kind other than 1 or 2 falls through to the Chinese voice.
    const char* middle = kind == 1 ? "objcall_" : (kind == 2 ? "objen_" : "objcn_");
    playVoice(module.numbered(middle, id, ".mp3"));
}

// Overrides the inherited hook, so the paging code and the Chinese sound button share one
// definition of the card's voice.
void WordCardSence::playCardVoice()
{
    playObjVoice(currentCardId, 3);
}
