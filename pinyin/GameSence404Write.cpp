#include "pinyin/GameSence404Write.h"

#include "pinyin/GameSence404.h"
#include "pinyin/GameSence404Record.h"
#include "pinyin/PinyinGroups.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "shell/SenceEffects.h"
#include "shell/SenceScene.h"

using namespace platform;

int GameSence404Write::typeId = 1;
int GameSence404Write::id = 1;

Scene* GameSence404Write::createScene(int typeId, int id)
{
    GameSence404Write::typeId = typeId;
    GameSence404Write::id = id;
    return SenceScene::holding(create());
}

GameSence404Write* GameSence404Write::create()
{
    return createWithInit<GameSence404Write>();
}

GameSence404Write::GameSence404Write()
    : pad(TracingPadRules{"t_font_game404", "-> ", "ef_right.mp3", Vec2(0.5f, 0.25f),
                          [] {
                              return TracingRowKey{typeId, id};
                          },
                          [](const TracingRowKey& saved) {
                              return TracingNext{GameSence404Record::createScene(saved.first, saved.second), true};
                          }})
{
}

bool GameSence404Write::init()
{
    if (!initScreen(true))
        return false;
    addPicture("game404writebg.png", 50, 50, 1, 1, -1);
    addPicture("game404write_demobg.png", 30, 68, 0.7f, 0.7f);
    model = addPicture(PinyinGroups::syllablePicture(typeId, id), 30, 68, 1, 1);
    backBtn = addPicture("game404write_btn_back.png", 77, 76, 0.6f, 0.6f);
    const auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { touchEvent(sender, type); };
    ui::Button* buttons[2] = {};
    const struct {
        const char* picture;
        float y;
        int tag;
    } specs[] = {{"game404write_btn_clear.png", 68, CLEAR}, {"game404write_btn_save.png", 60, SAVE}};
    for (int n = 0; n < 2; ++n) {
        ui::Button* button = ui::Button::create(specs[n].picture);
        SenceEffects::placeAt(button, 77, specs[n].y);
        SenceEffects::scaleBy(button, 0.6f, 0.6f);
        button->setTag(specs[n].tag);
        button->addTouchEventListener(handler);
        addChild(button);
        buttons[n] = button;
    }
    Sprite* padPicture = addPicture("game404write_userbg.png", 50, 25, 0.75f, 0.85f);
    pad.attach(this, padPicture, buttons[0], buttons[1]);
    listen(
        [this](Touch* touch) {
            if (hits(backBtn, touch))
                keyback();
        },
        nullptr, [this] { keyback(); });
    return true;
}

void GameSence404Write::touchEvent(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    playClick();
    if (static_cast<Node*>(sender)->getTag() == CLEAR) {
        clearImage();
    } else {
        saveImage();
    }
}

void GameSence404Write::saveImage()
{
    pad.save();
}

void GameSence404Write::clearImage()
{
    pad.clear();
}

void GameSence404Write::keyback()
{
    // Passes a function instead of a ready scene: createScene() overwrites the card's statics and
    // builds the card, and this happens only when the function is called.
    pad.leave([] { return GameSence404::createScene(typeId, id, false); }, SceneChangeKind::FadeDown, 1.f);
}

std::string GameSence404Write::genRecordNameStr() const
{
    return pad.recordTitle();
}
