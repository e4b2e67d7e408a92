#include "pinyin/GameSence404Record.h"

#include "pinyin/GameSence404.h"
#include "platform/scene/Sprite.h"
#include "shell/SenceScene.h"

using namespace platform;

int GameSence404Record::typeId = 1;
int GameSence404Record::fromId = 1;

Scene* GameSence404Record::createScene(int typeId, int fromId)
{
    GameSence404Record::typeId = typeId;
    GameSence404Record::fromId = fromId;
    return SenceScene::holding(create());
}

GameSence404Record* GameSence404Record::create()
{
    return createWithInit<GameSence404Record>();
}

bool GameSence404Record::init()
{
    if (!initScreen(true)) return false;
    addPicture("game404recordbg.png", 50, 50, 1, 1, -1);
    backBtn = addPicture("btn_fallback.png", 10, 5, 1, 1);
    listen(
        [this](Touch* touch) {
            if (hits(backBtn, touch)) keyback();
        },
        nullptr, [this] { keyback(); });
    return true;
}

void GameSence404Record::keyback()
{
    playClick();
    changeTo(GameSence404::createScene(typeId, fromId, false), PinyinChange::Fade);
}
