/*
 * Builds one page of group icons and answers the touches on it. The static curentPageNo carries
 * the page number from one screen to the next: turning a page stores the new number and builds a
 * fresh screen, whose init reads it back. Icons and arrows carry their target in their tag, the
 * group for an icon and the page for an arrow, so the touch handler needs no other lookup.
 */
#include "pinyin/Game404GateSence.h"

#include <cstdio>

#include "pinyin/GameSence404Table.h"
#include "pinyin/PinyinGroups.h"
#include "platform/render/Texture.h"
#include "platform/scene/Sprite.h"
#include "platform/services/AudioEngine.h"
#include "platform/services/KeyValueStore.h"
#include "shell/GameUtil.h"
#include "shell/GateSence.h"
#include "shell/Page.h"
#include "shell/SenceEffects.h"
#include "shell/SenceScene.h"

using namespace platform;

int Game404GateSence::curentPageNo = 1;

namespace {

// Raising this needs further values in kSlotY too, as entries left out would be 0.
constexpr int kGroupsPerPage = 3;
constexpr float kSlotY[kGroupsPerPage] = {53.f, 38.f, 23.f};

void smoothTexture(Sprite* sprite)
{
    if (Texture* texture = sprite->getTexture())
        texture->setAntiAliasTexParameters();
}

}  // namespace

Scene* Game404GateSence::createScene(int curentPageNo)
{
    // Stored before create(), because init lays out the page this static names; the parameter
    // hides the member, hence the qualified name.
    Game404GateSence::curentPageNo = curentPageNo;
    return SenceScene::holding(create());
}

Game404GateSence* Game404GateSence::create()
{
    return createWithInit<Game404GateSence>();
}

bool Game404GateSence::init()
{
    if (!initScreen(false))
        return false;
    // With the switch off neither call below runs, so this step leaves any music already playing
    // alone.
    if (GameUtil::isSoundOpen) {
        stopMusic();
        AudioEngine::getInstance()->playBackgroundMusic("bgmusic_game404_gate.mp3", true);
    }
    addPicture("game404_gatebg.png", 50, 50, 1, 1, -1);
    backBtn = addPicture("btn_fallback4.png", 10, 7, 1, 1);
    initCurrentPageObj();
    listen(
        nullptr, [this](Touch* touch) { onTouchEnded(touch); }, [this] { keyback(); });
    return true;
}

void Game404GateSence::initCurrentPageObj()
{
    Page page(curentPageNo, PinyinGroups::kGroupCount, kGroupsPerPage, 10);
    for (int slot = 1; slot <= page.getPageRecordCount(); ++slot) {
        // Slots count from 1 on each page, items across all pages: with a record number of 3, slot
        // 1 is item 4, shown by game404_gate4.png and tagged 4.
        const int item = page.getPageRecordNo() + slot;
        std::snprintf(nameBuf, 255, "%s%d%s", "game404_gate", item, ".png");
        addSpriteIcon(nameBuf, slot, item, 0.95f);
    }
    // The first page gets no previous arrow and the last no next one; their pointers stay null and
    // still reach hits() in onTouchEnded.
    if (page.getCurentPageNo() != page.getFirst()) {
        prevBtn = addPicture("btn_prev.png", 10, 13, 1, 1);
        prevBtn->setTag(page.getCurentPageNo() - 1);
        smoothTexture(prevBtn);
    }
    if (page.getCurentPageNo() != page.getLast()) {
        nextBtn = addPicture("btn_next.png", 90, 13, 1, 1);
        nextBtn->setTag(page.getCurentPageNo() + 1);
        smoothTexture(nextBtn);
    }
}

void Game404GateSence::addSpriteIcon(const char* name, int slot, int tag, float scale)
{
    // Slots past the third have no place on the page.
    if (slot < 1 || slot > kGroupsPerPage)
        return;
    Sprite* icon = addPicture(name, 53, kSlotY[slot - 1], scale, scale);
    smoothTexture(icon);
    icon->setTag(tag);
    icons.push_back(icon);
    SenceEffects::pulseForever(icon);
}

void Game404GateSence::onTouchEnded(Touch* touch)
{
    if (hits(backBtn, touch)) {
        keyback();
    } else if (hits(prevBtn, touch)) {
        turnToPage(prevBtn->getTag(), SceneChangeKind::SlideInLeft);
    } else if (hits(nextBtn, touch)) {
        turnToPage(nextBtn->getTag(), SceneChangeKind::SlideInRight);
    } else {
        for (Sprite* icon : icons) {
            if (hits(icon, touch)) {
                playClick();
                changeTo(GameSence404Table::createScene(icon->getTag()), SceneChangeKind::SplitCols);
                // Leaving at the first icon hit keeps one touch to a single scene change.
                return;
            }
        }
    }
}

void Game404GateSence::turnToPage(int page, SceneChangeKind kind)
{
    playClick();
    // Must come before create(), or the new screen would show the old page again.
    curentPageNo = page;
    changeTo(SenceScene::holding(create()), kind);
}

void Game404GateSence::keyback()
{
    playClick();
    // Entry 1 is the fallback when nothing is stored under this key.
    const int entry = KeyValueStore::getInstance()->getIntegerForKey("savedItemNo", 1);
    changeTo(GateSence::createScene(entry, true), SceneChangeKind::FlipX);
}
