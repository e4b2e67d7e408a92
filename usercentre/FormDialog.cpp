#include "usercentre/FormDialog.h"

#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/ConfigTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "shell/SenceEffects.h"

using namespace platform;

namespace {

const Size kDesign(480.f, 800.f);

void placeInDialog(Node* node, float x, float y, float scale)
{
    node->setPosition(kDesign.width * x / 100.f, kDesign.height * y / 100.f);
    node->setScale(scale);
}

}  // namespace

void FormDialog::build(Node* page, ConfigTable* config, const ui::Widget::ccWidgetTouchCallback& onButton)
{
    m_config = config;
    m_onButton = onButton;
    m_frame = ui::Layout::create();
    m_frame->setContentSize(kDesign);
    m_frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    SenceEffects::placeAt(m_frame, 50, 50);
    SenceEffects::scaleBy(m_frame, 1, 1);
    m_frame->setName("formDialog");
    page->addChild(m_frame, 0);

    Sprite* dim = Sprite::createWithTexture(TextureCache::getInstance()->addImage("resultbg.png"));
    placeInDialog(dim, 50, 50, 1);
    m_frame->addChild(dim);

    m_sending = addGroup("dialogSending");
    addPanel(m_sending, "my_dialog_bg.png", 0.9f);
    addLabel(m_sending, m_config->getValue("form_post_sending", Value()).asString(), 44, 50, 50);

    m_sent = addGroup("dialogSent");

    m_failed = addGroup("dialogFailed");
    addPanel(m_failed, "my_dialog_bg.png", 0.9f);
    addLabel(m_failed, m_config->getValue("form_post_failed", Value()).asString(), 40, 50, 56);
    addButton(m_failed, "my_btn_bg.png", m_config->getValue("form_post_failed_btn", Value()).asString(), 40, 50,
              40, 0.5f, kTryAgainTag);
    show(Look::Hidden);
    m_answerListener = std::make_shared<FormPostListener>([this](bool reached) {
        if (m_look == Look::Sending) {
            show(reached ? Look::Sent : Look::Failed);
        }
    });
}

ui::Layout* FormDialog::addGroup(const std::string& name)
{
    ui::Layout* group = ui::Layout::create();
    group->setContentSize(kDesign);
    group->setName(name);
    m_frame->addChild(group);
    return group;
}

void FormDialog::addPanel(Node* group, const std::string& picture, float scale)
{
    Sprite* panel = Sprite::createWithTexture(TextureCache::getInstance()->addImage(picture));
    placeInDialog(panel, 50, 50, scale);
    group->addChild(panel);
}

Label* FormDialog::addLabel(Node* group, const std::string& value, float fontSize, float x, float y)
{
    // A box a little narrower than the panel, so a long text wraps inside it.
    Label* label = Label::createWithSystemFont(value, "Arial", fontSize, Size(680.f, 240.f), TextHAlignment::CENTER,
                                               TextVAlignment::CENTER);
    label->setTextColor(Color4B{0, 0, 0, 255});
    placeInDialog(label, x, y, 0.5f);
    group->addChild(label);
    return label;
}

ui::Button* FormDialog::addButton(Node* group, const std::string& picture, const std::string& title, float titleSize,
                                  float x, float y, float scale, int tag)
{
    ui::Button* button = ui::Button::create(picture, "", "");
    if (!title.empty()) {
        button->setTitleText(title);
        button->setTitleFontSize(titleSize);
    }
    placeInDialog(button, x, y, scale);
    button->setTag(tag);
    button->addTouchEventListener(m_onButton);
    group->addChild(button);
    return button;
}

void FormDialog::addSentPicture(const std::string& picture, float x, float y, float scale)
{
    Sprite* sprite = Sprite::createWithTexture(TextureCache::getInstance()->addImage(picture));
    placeInDialog(sprite, x, y, scale);
    m_sent->addChild(sprite);
}

void FormDialog::addSentLabel(const std::string& value, float fontSize, float x, float y)
{
    addLabel(m_sent, value, fontSize, x, y);
}

void FormDialog::addSentButton(const std::string& picture, const char* titleKey, float titleSize, float x, float y,
                               float scale, int tag)
{
    const std::string title = titleKey ? m_config->getValue(titleKey, Value()).asString() : std::string();
    addButton(m_sent, picture, title, titleSize, x, y, scale, tag);
}

void FormDialog::show(Look look)
{
    m_look = look;
    m_frame->setVisible(look != Look::Hidden);
    m_sending->setVisible(look == Look::Sending);
    m_sent->setVisible(look == Look::Sent);
    m_failed->setVisible(look == Look::Failed);
}
