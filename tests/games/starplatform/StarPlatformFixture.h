#pragma once
// Opens the star platform game headless, either at an authored level or on
// an empty world (a level without a map) that a test furnishes with the
// scene's own builders, on a 480 x 800 window or an odd-ratio one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/starplatform/Game2Hero.h"
#include "games/starplatform/GameSence2.h"
#include "shell/SenceScene.h"
#include "tests/support/Harness.h"
#include "tests/support/TestServices.h"

namespace starplatformtest {

// Opens the empty world instead of a level.
constexpr int kEmptyLevel = 0;

// The game with a level that holds nothing: the test furnishes the world.
class EmptyWorldSence2 : public GameSence2 {
public:
    bool loadTmxObjs() override { return true; }
};

class StarPlatform : public ::testing::TestWithParam<platform::Size> {
protected:
    void TearDown() override { m_harness.reset(); }

    void open(int level)
    {
        m_harness.reset();
        m_harness = std::make_unique<testsupport::Harness>(GetParam());
        if (level == kEmptyLevel) {
            GameSence2::id = 1;
            m_harness->runScene(SenceScene::holding(platform::createWithInit<EmptyWorldSence2>()));
        } else {
            m_harness->runScene(GameSence2::createScene(level));
        }
        const auto found = m_harness->findNodes<GameSence2>();
        ASSERT_EQ(found.size(), 1u);
        m_game = found.front();
        testsupport::recordingAudio().clearCalls();
    }

    testsupport::Harness& harness() { return *m_harness; }
    GameSence2& game() { return *m_game; }
    Game2Hero& hero() { return *m_game->heroObject(); }
    float sx() const { return GetParam().width / 480.f; }
    float sy() const { return GetParam().height / 800.f; }

    // A row of road cells of `tile` from column `first` to `last` with its
    // cell corners at design height `y`.
    void roadRow(int tile, int first, int last, float y)
    {
        for (int c = first; c <= last; ++c)
            game().addRoad(tile, 25.f * static_cast<float>(c), y, 25.f, 25.f);
    }

    static std::vector<std::string> effects() { return testsupport::effectsPlayed(); }
    static int count(const std::vector<std::string>& list, const std::string& what)
    {
        int n = 0;
        for (const std::string& item : list)
            n += item == what ? 1 : 0;
        return n;
    }

    // Taps direction button 0 left, 1 right, 2 up, 3 down.
    void press(int button)
    {
        static const float xs[4] = {13.f, 38.f, 62.f, 87.f};
        harness().touchDownPercent(0, xs[button], 4.f);
        harness().frames(1);
        harness().touchUpPercent(0, xs[button], 4.f);
    }

    // Level 1 as a child wins it: three right presses eat its three stars
    // and take the hero into the home.
    void playLevelOneHome()
    {
        harness().step(1.0);
        for (int i = 0; i < 3; ++i)
            press(1);
        for (double t = 0; t < 30 && !game().homeReached; t += 0.025)
            harness().step(0.025);
    }

private:
    std::unique_ptr<testsupport::Harness> m_harness;
    GameSence2* m_game = nullptr;
};

}  // namespace starplatformtest
