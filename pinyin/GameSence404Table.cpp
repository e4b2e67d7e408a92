#include "pinyin/GameSence404Table.h"

#include "pinyin/Game404GateSence.h"
#include "pinyin/GameSence404.h"
#include "pinyin/PinyinGroups.h"
#include "platform/scene/Sprite.h"
#include "shell/SenceScene.h"

using namespace platform;

int GameSence404Table::typeId = 1;

namespace {

constexpr float kColumnX[3] = {41.f, 62.f, 83.f};
constexpr float kRowY[8] = {79.f, 69.f, 59.f, 49.f, 39.f, 29.f, 19.f, 9.f};

}  // namespace

Scene* GameSence404Table::createScene(int typeId)
{
    GameSence404Table::typeId = typeId;
    return SenceScene::holding(create());
}

GameSence404Table* GameSence404Table::create()
{
    return createWithInit<GameSence404Table>();
}

// Fills rows from the left. n = 5 gives index 4, column 1 and row 1, so (62, 69). n is not checked
// and must lie in 1..24, the 3 x 8 places in the tables.
Vec2 GameSence404Table::cellPercent(int n)
{
    const int index = n - 1;
    return Vec2(kColumnX[index % 3], kRowY[index / 3]);
}

bool GameSence404Table::init()
{
    if (!initScreen(true))
        return false;
    addPicture("game404_gametable_bg.png", 50, 50, 1, 1, -1);
    backBtn = addPicture("btn_fallback4.png", 10, 7, 1, 1);
    syllableCount = PinyinGroups::syllableCount(typeId);
    for (int n = 1; n <= syllableCount; ++n) {
        const Vec2 at = cellPercent(n);
        addPicture("game404_gametable_fontbg.png", at.x, at.y, 0.25f, 0.25f)->setTag(n);
        Sprite* picture = addPicture(PinyinGroups::syllablePicture(typeId, n), at.x, at.y, 0.32f, 0.32f);
        picture->setTag(n);
        cells.push_back(picture);
    }
    listen([this](Touch* touch) { onTouchBegan(touch); }, nullptr, [this] { keyback(); });
    return true;
}

void GameSence404Table::onTouchBegan(Touch* touch)
{
    if (hits(backBtn, touch)) {
        keyback();
        return;
    }
    for (Sprite* cell : cells) {
        if (hits(cell, touch)) {
            playClick();
            // Auto-play starts on, so the card plays from its first step without a further touch.
            changeTo(GameSence404::createScene(typeId, cell->getTag(), true), SceneChangeKind::SplitCols);
            return;
        }
    }
}

void GameSence404Table::keyback()
{
    playClick();
    changeTo(Game404GateSence::createScene(1), SceneChangeKind::FadeDown);
}
