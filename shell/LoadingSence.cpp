/*
 * Requests pictures asynchronously and uses the count of completions both for the percentage and
 * for the moment to leave. init builds the labels, takes the total from preloadNames and then
 * issues the requests, whose completions arrive in loadingCallBack. The last counted one asks
 * ShellOpeners for a game scene and falls back to the main menu. The file helpers at the end work
 * on the writable folder, apart from this counting.
 */
#include "shell/LoadingSence.h"

#include <cstdio>
#include <vector>

#include "platform/desktop/Application.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/services/AudioEngine.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/FileUtils.h"
#include "shell/MenuSence.h"
#include "shell/ScreenHelpers.h"
#include "shell/SenceScene.h"
#include "shell/ShellOpeners.h"

using namespace platform;

// GateSence builds this many list entries and checks a selected index against the same number.
int LoadingSence::objNum = 9;

namespace {

// Other screens fetch some of these by name from the texture cache, such as menubg.png in
// MenuSence and gatebg.png in GateSence. Those lookups do not load a file themselves, so dropping
// a name here leaves them without the picture.
const char* const kNamedPictures[] = {
    "btn_exit.png",
    "btn_fallback.png",
    "btn_main.png",
    "btn_next.png",
    "btn_prev.png",
    "btn_retry.png",
    "btn_sound_close.png",
    "btn_sound_open.png",
    "btn_start.png",
    "btn_start1.png",
    "ball.png",
    "ball_selected.png",
    "game_bushu.png",
    "game_gate.png",
    "game_jilu.png",
    "game_time.png",
    "game_star.png",
    "game_top.png",
    "game_top_small.png",
    "gatebg.png",
    "menubg.png",
    "progess.png",
    "progessbg.png",
    "resultbg.png",
    "resultbg_fail.png",
    "resultbg_finish.png",
    "resultbg_success.png",
    "sunshine.png",
    "yszc_bg.png",
    "yszc_btn_cancel.png",
    "yszc_btn_ok.png",
    "yszc_showbtn1.png",
    "yszc_showbtn2.png",
    "yszc_blackbg.png",
    "yszc_btn_back.png",
    "yszc_btn_second_exit.png",
    "yszc_btn_second_ok.png",
    "yszc_btn_second_base.png",
};

struct NumberedSet {
    const char* prefix;
    int count;
};

// Each row expands to prefix, number and ".png", counting from 1: {"fog_", 4} gives fog_1.png to
// fog_4.png. The rows add up to 3 + 4 + 6 + 7 + 9 = 29 names, which with the 38 above make 67.
const NumberedSet kNumberedPictures[] = {
    {"bigboom_", 3}, {"fog_", 4}, {"firework", 6}, {"title_", 7}, {"gatebg_", 9},
};

}  // namespace

Scene* LoadingSence::createScene()
{
    return SenceScene::holding(create());
}

LoadingSence* LoadingSence::create()
{
    return createWithInit<LoadingSence>();
}

bool LoadingSence::init()
{
    if (!Layer::init()) {
        return false;
    }
    winSize = Director::getInstance()->getWinSize();
    config = ConfigTable::getInstance();
    // Positions and sizes are laid out for 480 by 800 and each axis is stretched on its own: a 960
    // by 1200 window gives sx = 2 and sy = 1.5.
    const float sx = winSize.width / 480.f;
    const float sy = winSize.height / 800.f;

    Sprite* background = Sprite::create("menubg.png");
    background->setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
    background->setScale(sx, sy);
    addChild(background, -1);

    loadingLabel = Label::createWithSystemFont(config->getValue("loading", Value()).asString(), "Arial", 30);
    loadingLabel->setPosition(winSize.width * 0.5f, winSize.height * 0.55f);
    loadingLabel->setScale(sx, sy);
    addChild(loadingLabel);

    percentLabel = Label::createWithSystemFont("0%", "Arial", 30);
    percentLabel->setPosition(winSize.width * 0.5f, winSize.height * 0.48f);
    percentLabel->setScale(sx, sy);
    addChild(percentLabel);

    const std::vector<std::string> names = preloadNames();
    // Taking the total from the list itself keeps the 100% mark and the scene change at the last
    // completion when names are added or removed.
    total = static_cast<int>(names.size());
    loaded = 0;
    // Each completion keeps the layer alive: it is always delivered, on a later frame.
    RefPtr<LoadingSence> self(this);
    for (const std::string& name : names) {
        // Later screens take these from the cache; leaving a screen keeps them.
        TextureCache::getInstance()->keepShared(name);
        TextureCache::getInstance()->addImageAsync(name, [self](Texture* texture) { self->loadingCallBack(texture); });
    }
    // The menu comes at the last completion and loads its own pictures then,
    // one by one on the main thread; asked for after the preload, the loader
    // threads decode them meanwhile and the menu finds them cached. They are
    // not counted and their completions do nothing.
    for (const std::string& name : MenuSence::ownPictures()) {
        TextureCache::getInstance()->addImageAsync(name, nullptr);
    }
    AudioEngine::getInstance()->preloadEffect(kClickSound);
    return true;
}

std::vector<std::string> LoadingSence::preloadNames()
{
    std::vector<std::string> names(std::begin(kNamedPictures), std::end(kNamedPictures));
    char buffer[255];
    for (const NumberedSet& set : kNumberedPictures) {
        for (int n = 1; n <= set.count; ++n) {
            std::snprintf(buffer, sizeof buffer, "%s%d%s", set.prefix, n, ".png");
            names.push_back(buffer);
        }
    }
    return names;
}

void LoadingSence::loadingCallBack(Texture*)
{
    ++loaded;
    // The cast drops the fraction: 33 of 67 is 49.25 and shows as 49%.
    const int percent = static_cast<int>(static_cast<float>(loaded) / static_cast<float>(total) * 100.f);
    std::snprintf(nameBuf, sizeof nameBuf, "%d%%", percent);
    percentLabel->setString(nameBuf);
    // loaded rises by one per counted request, so equality holds once, at the last completion. The
    // menu's own pictures must stay out of this count, or total would no longer match.
    if (loaded == total) {
        // A scene from launchGame takes precedence; null means the normal start in the main menu.
        Scene* game = ShellOpeners::launchGame(Application::getLaunchGame());
        Director::getInstance()->replaceScene(game ? game : MenuSence::createScene());
    }
}

bool LoadingSence::isFileExistInWritablePath(const char* name)
{
    FileUtils* files = FileUtils::getInstance();
    // The name is appended directly, so the writable path has to bring its own trailing separator.
    return files->isFileExist(files->getWritablePath() + name);
}

bool LoadingSence::copyFileToWritablePath(const std::string& name)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string source = files->fullPathForFilename(name);
    std::vector<std::uint8_t> bytes;
    // An unreadable resource must not leave an empty file behind that later looks like a copy.
    if (source.empty() || !files->getDataFromFile(source, bytes)) {
        return false;
    }
    return files->writeDataToFile(bytes, files->getWritablePath() + name);
}

void LoadingSence::preDBThread()
{
    // The test is for presence only. An existing copy is kept with whatever was written to it, and
    // a changed resource does not replace it.
    if (!isFileExistInWritablePath("tobru.db")) {
        copyFileToWritablePath("tobru.db");
    }
}
