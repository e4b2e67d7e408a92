#include "games/GameGateSences.h"
#include "games/colourrows/GameSence22.h"
#include "games/starplatform/GameSence2.h"
#include "tests/support/GamesFixture.h"

namespace {

class ChoosersOpenTheirGames : public testsupport::GamesFixture {};

// Both choosers open their game at the tapped level, and the game's back key
// returns to its chooser.
TEST_F(ChoosersOpenTheirGames, ColourRowsAndStarPlatform)
{
    struct Case {
        int game;
        int finished;
        float x, y;
        int level;
    };
    // Colour rows: grid B, slot 5 at (50, 50); star platform: path 2, level 4 at (80, 65).
    for (const Case c : {Case{22, 4, 50.f, 50.f, 5}, Case{2, 3, 80.f, 65.f, 4}}) {
        SCOPED_TRACE(c.game);
        fresh();
        setFinished(c.game, c.finished);
        ASSERT_TRUE(chooser(c.game));
        app().tap(c.x, c.y);
        settle();
        GameSceneFrame* game = c.game == 22 ? static_cast<GameSceneFrame*>(layer<GameSence22>())
                                            : static_cast<GameSceneFrame*>(layer<GameSence2>());
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->levelId(), c.level);
        app().back();
        settle();
        const bool backAtChooser =
            c.game == 22 ? layer<Game22GateSence>() != nullptr : layer<Game2GateSence>() != nullptr;
        EXPECT_TRUE(backAtChooser);
    }
}

}  // namespace
