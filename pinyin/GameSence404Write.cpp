#include "pinyin/GameSence404Write.h"

#include "pinyin/GameSence404.h"
#include "pinyin/PinyinGroups.h"
#include "platform/scene/Sprite.h"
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

bool GameSence404Write::init()
{
    if (!initScreen(true)) return false;
    addPicture("game404writebg.png", 50, 50, 1, 1, -1);
    addPicture("game404write_demobg.png", 30, 68, 0.7f, 0.7f);
    model = addPicture(PinyinGroups::syllablePicture(typeId, id), 30, 68, 1, 1);
    backBtn = addPicture("game404write_btn_back.png", 77, 76, 0.6f, 0.6f);
    listen(
        [this](Touch* touch) {
            if (hits(backBtn, touch)) keyback();
        },
        nullptr, [this] { keyback(); });
    return true;
}

void GameSence404Write::keyback()
{
    playClick();
    changeTo(GameSence404::createScene(typeId, id, false), PinyinChange::FadeDown);
}
