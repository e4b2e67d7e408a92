#pragma once
// The level chooser shared by the six games: numbered level icons page by
// page, locked above the highest level won + 1, swipes and page buttons to
// turn pages, a tap on an open level opens its game scene, back leads to the
// module chooser. Everything that differs comes from the game's row.

#include <string>
#include <vector>

#include "games/GameRow.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace platform {
class Event;
class Sprite;
class Touch;
}  // namespace platform

class GameGateSence : public platform::Layer {
public:
    // The level icons of the page in slot order.
    const std::vector<platform::Sprite*>& levelIcons() const { return iconList; }
    const GameRow& row() const { return gameRow; }
    platform::Sprite* backButton() const { return backBtn; }
    // The page buttons of the command maze chooser; null where the page has none.
    platform::Sprite* previousPageButton() const { return prevPageBtn; }
    platform::Sprite* nextPageButton() const { return nextPageBtn; }

    // Builds the current page: its icons, page buttons, dots or arrows.
    void initCurrentPageObj();
    // Adds the icon of `level` in `slot` (1-based) with its number when open.
    void addSpriteIcon(const std::string& pictureName, int slot, int level, float scale);
    // The row of page dots, the current one highlighted.
    void addPageIcon(int currentPage, int pageCount);
    // The star platform chooser's 14 arrows between consecutive levels.
    void addDirectionIcon();
    // Plays the click and leaves for the module chooser at the stored entry.
    void keyback();
    // Builds the screen from the row and the page statics; false when the layer fails.
    bool init() override;

protected:
    explicit GameGateSence(int game);
    // A chooser over `row`, which must outlive it.
    explicit GameGateSence(const GameRow& row);

private:
    bool onTouchBegan(platform::Touch* touch, platform::Event* event);
    void onTouchEnded(platform::Touch* touch, platform::Event* event);
    void playEffect(const char* name) const;
    void turnToPage(int page, bool fromLeft);
    // The picture of an open level (game 2: by its star record).
    std::string openPictureOf(int level) const;

    const GameRow& gameRow;
    platform::Size winSize;
    int finishedLevel = 0;
    int pageCount = 0;
    float touchStartX = 0.f;
    float touchEndX = 0.f;
    platform::Sprite* backBtn = nullptr;
    platform::Sprite* prevPageBtn = nullptr;
    platform::Sprite* nextPageBtn = nullptr;
    std::vector<platform::Sprite*> iconList;
    char nameBuf[255] = {};
};
