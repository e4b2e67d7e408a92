/*
 * Puts the arcade games' process-wide state back around each test and opens their choosers and
 * levels in a harness. The game rows and the sound switch outlive any harness, so both fresh() and
 * TearDown() set them by hand. A scene opened through a game's row is shown first, and settle()
 * then runs the frames in which it takes over.
 */
#include "tests/support/GamesFixture.h"

#include "games/GameGateSences.h"
#include "games/GameRow.h"
#include "platform/render/TextureCache.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/RecordingAudioEngine.h"
#include "shell/GameUtil.h"
#include "shell/LoadingSence.h"
#include "tests/support/TestServices.h"

namespace testsupport {

namespace {

void resetProcessState()
{
    GameUtil::isSoundOpen = true;
    for (const int game : GameRows::games()) {
        const GameRow* row = GameRows::find(game);
        *row->curentPageNo = 1;
        *row->changeBgMusic = true;
    }
}

}  // namespace

void GamesFixture::fresh(const platform::Size& window)
{
    // The old harness has to go before the new one is built. With a plain assignment the new one
    // would be constructed first, and the old one's destructor would then reset the director and
    // uninstall the services just installed.
    harness.reset();
    resetProcessState();
    harness = std::make_unique<Harness>(window);
    // Loaded after the harness exists, because the previous harness emptied the texture cache when
    // it was destroyed.
    for (const std::string& name : LoadingSence::preloadNames()) {
        platform::TextureCache::getInstance()->addImage(name);
    }
}

void GamesFixture::TearDown()
{
    harness.reset();
    resetProcessState();
}

bool GamesFixture::chooser(int game, int page)
{
    return show(GameRows::find(game)->openChooser(page, true));
}

bool GamesFixture::level(int game, int id)
{
    // A level beyond the game's last does not load; tests ask for that too.
    platform::Scene* scene = GameRows::find(game)->openLevel(id);
    return scene && show(scene);
}

void GamesFixture::settle(double seconds)
{
    // A replacement takes effect at the next frame; then the transition runs.
    harness->step(0.05);
    // searchRoot() differs from the running scene only while a transition has an incoming scene,
    // so equality ends the wait early.
    for (double t = 0; t < seconds && harness->runningScene() != harness->searchRoot(); t += 0.025) {
        harness->step(0.025);
    }
    harness->step(0.05);
}

void GamesFixture::setFinished(int game, int level)
{
    platform::KeyValueStore::getInstance()->setIntegerForKey("finishGateId_game" + std::to_string(game), level);
}

int GamesFixture::finished(int game) const
{
    return platform::KeyValueStore::getInstance()->getIntegerForKey("finishGateId_game" + std::to_string(game), 0);
}

std::vector<std::string> GamesFixture::effects() const
{
    return effectsPlayed();
}

void GamesFixture::clearSounds()
{
    recordingAudio().clearCalls();
}

platform::Vec2 GamesFixture::centreOf(const platform::Node* node)
{
    const platform::Rect box = node->getBoundingBox();
    const platform::Vec2 local(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    // The bounding box is in the parent's coordinates, so the parent converts it. A box at (10,
    // 20) sized 100 by 40 has its local centre at (60, 40).
    return node->getParent() ? node->getParent()->convertToWorldSpace(local) : local;
}

}  // namespace testsupport
