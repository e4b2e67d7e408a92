#include "pinyin/GameSence404.h"

#include "pinyin/GameSence404Record.h"
#include "pinyin/GameSence404Table.h"
#include "pinyin/GameSence404Write.h"
#include "pinyin/PinyinGroups.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/AudioEngine.h"
#include "platform/services/ConfigTable.h"
#include "platform/ui/Button.h"
#include "shell/CardIds.h"
#include "shell/SenceEffects.h"
#include "shell/SenceScene.h"
#include "store/SqliteManager.h"

using namespace platform;

int GameSence404::typeId = 1;
int GameSence404::id = 1;
bool GameSence404::isAutoPlay = false;

namespace {

constexpr const char* kTickKey = "autoPlay";
constexpr float kMainBase = 0.9f;
constexpr float kToneBase = 0.37f;
constexpr float kWordBase = 0.36f;
constexpr float kDescBase = 0.5f;

}  // namespace

Scene* GameSence404::createScene(int typeId, int id, bool isAutoPlay)
{
    GameSence404::typeId = typeId;
    GameSence404::id = id;
    GameSence404::isAutoPlay = isAutoPlay;
    return SenceScene::holding(create());
}

GameSence404* GameSence404::create()
{
    return createWithInit<GameSence404>();
}

GameSence404::~GameSence404() = default;

bool GameSence404::init()
{
    if (!initScreen(true))
        return false;
    TextureCache* textures = TextureCache::getInstance();
    playTexture = textures->addImage("gamestudy_btn_play.png");
    pauseTexture = textures->addImage("gamestudy_btn_pause.png");

    syllableCount = PinyinGroups::syllableCount(typeId);
    stepCount = PinyinGroups::stepCount(typeId);

    store = std::make_unique<SqliteManager>();
    if (store->openOrCreateSqliteDatebase()) {
        store->createTable_font_game404();
        store->closeDataBase();
    }

    addPicture(PinyinGroups::cardBackground(typeId), 50, 50, 1, 1, -1);
    backBtn = addPicture("game404_game_btn_back.png", 20, 6, 0.6f, 0.6f);

    const std::string titleText =
        ConfigTable::getInstance()->getValue(PinyinGroups::titleKey(typeId), Value("")).asString() + " " +
        std::to_string(id);
    title = Label::createWithSystemFont(titleText, "Arial", 30);
    title->setTextColor(Color4B{255, 255, 255, 255});
    title->setAnchorPoint(Vec2(0.f, 0.5f));
    SenceEffects::placeAt(title, 12, 85);
    SenceEffects::scaleBy(title, 0.5f, 0.5f);
    addChild(title);

    buildPictures();

    playBtn = Sprite::createWithTexture(isAutoPlay ? pauseTexture.get() : playTexture.get());
    SenceEffects::placeAt(playBtn, 50, 16);
    SenceEffects::scaleBy(playBtn, 0.8f, 0.8f);
    addChild(playBtn);
    prevBtn = addPicture("gamestudy_btn_prev.png", 30, 16, 0.8f, 0.8f);
    nextBtn = addPicture("gamestudy_btn_next.png", 70, 16, 0.8f, 0.8f);

    const auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { onButtonClicked(sender, type); };
    const struct {
        const char* picture;
        float x;
        int tag;
    } buttons[] = {{"game404_game_btn_write.png", 50, WRITE}, {"game404_game_btn_record.png", 80, RECORD}};
    for (const auto& b : buttons) {
        ui::Button* button = ui::Button::create(b.picture);
        SenceEffects::placeAt(button, b.x, 6);
        SenceEffects::scaleBy(button, 0.6f, 0.6f);
        button->setTag(b.tag);
        button->addTouchEventListener(handler);
        addChild(button);
    }

    listen([this](Touch* touch) { onTouchBegan(touch); }, nullptr, [this] { keyback(); });
    schedule([this](float) { tick(); }, 1.f, kTickKey);
    return true;
}

void GameSence404::buildPictures()
{
    const int group = typeId;
    const float mainY = group == 1 ? 70.f : group == 2 ? 65.f : 50.f;
    mainPicture = addPicture(PinyinGroups::syllablePicture(group, id), 50, mainY, kMainBase, kMainBase);
    const std::string mainVoice = PinyinGroups::mainVoice(group, id);
    steps.push_back({mainPicture, mainVoice, kMainBase});
    if (group == 1) {
        for (int tone = 1; tone <= 4; ++tone) {
            tonePictures[tone - 1] =
                addPicture(PinyinGroups::tonePicture(group, id, tone), 20.f * tone, 52, kToneBase, kToneBase);
            steps.push_back({tonePictures[tone - 1], PinyinGroups::toneVoice(group, id, tone), kToneBase});
        }
    }
    if (group == 1 || group == 2) {
        wordPicture =
            addPicture(PinyinGroups::wordPicture(group, id), 50, group == 1 ? 42.5f : 45.5f, kWordBase, kWordBase);
        steps.push_back({wordPicture, PinyinGroups::wordVoice(group, id), kWordBase});
        descPicture = addPicture(PinyinGroups::descriptionPicture(group, id), 50, 29, kDescBase, kDescBase);
        steps.push_back({descPicture, PinyinGroups::descriptionVoice(group, id), kDescBase});
    }
    // A group outside 1..3 has no sequence: its card only shows.
    if (stepCount == 0)
        steps.clear();
}

// Null for a tone outside 1..4, and also for each tone of groups 2 and 3, whose cards leave the
// array empty.
Sprite* GameSence404::getTonePicture(int tone) const
{
    return tone >= 1 && tone <= 4 ? tonePictures[tone - 1] : nullptr;
}

void GameSence404::tick()
{
    if (leaving || !isAutoPlay || AudioEngine::getInstance()->isBackgroundMusicPlaying())
        return;
    if (finished) {
        openCard(nextCardId(id, syllableCount), SceneChangeKind::PageTurnForwards);
        return;
    }
    if (step >= 1 && step <= static_cast<int>(steps.size())) {
        const Step& current = steps[step - 1];
        playVoice(current.voice);
        allStopScaleBigToSmallRepeat();
        SenceEffects::pulseForever(current.picture);
    }
    const int played = step++;
    if (played >= stepCount)
        finished = true;
}

void GameSence404::onTouchBegan(Touch* touch)
{
    if (leaving)
        return;
    if (hits(backBtn, touch)) {
        keyback();
        return;
    }
    for (std::size_t n = 0; n < steps.size(); ++n) {
        if (hits(steps[n].picture, touch)) {
            touchStep(static_cast<int>(n) + 1);
            return;
        }
    }
    if (hits(nextBtn, touch)) {
        playClick();
        openCard(nextCardId(id, syllableCount), SceneChangeKind::PageTurnForwards);
    } else if (hits(prevBtn, touch)) {
        playClick();
        openCard(prevCardId(id, syllableCount), SceneChangeKind::PageTurnBackwards);
    } else if (hits(playBtn, touch)) {
        playClick();
        togglePlay();
    }
}

void GameSence404::touchStep(int stepNo)
{
    const Step& touched = steps[stepNo - 1];
    paused = false;
    // Playing later starts with this touched step again: clearing paused keeps togglePlay() from
    // going one back, and clearing finished drops a page turn that was due.
    step = stepNo;
    finished = false;
    cancelAutoPlay();
    allStopScaleBigToSmallRepeat();
    playVoice(touched.voice);
    scaleOnce(touched.picture, touched.baseScale);
}

void GameSence404::togglePlay()
{
    if (isAutoPlay) {
        paused = true;
        finished = false;
        cancelAutoPlay();
        allStopScaleBigToSmallRepeat();
        return;
    }
    if (paused) {
        // Back to the step played last before the pause, so it is heard again.
        step = step - 1;
        if (step < 1)
            step = 1;
        if (step > stepCount)
            step = stepCount;
    }
    isAutoPlay = true;
    AudioEngine::getInstance()->stopBackgroundMusic();
    playBtn->setTexture(pauseTexture.get());
}

void GameSence404::cancelAutoPlay()
{
    stopMusic();
    isAutoPlay = false;
    playBtn->setTexture(playTexture.get());
}

void GameSence404::allStopScaleBigToSmallRepeat()
{
    for (const Step& s : steps) {
        // A pulse may be stopped halfway, so the scale has to be set back after it.
        s.picture->stopAllActions();
        SenceEffects::scaleBy(s.picture, s.baseScale, s.baseScale);
    }
}

void GameSence404::scaleOnce(Node* picture, float base)
{
    SenceEffects::scaleOnce(picture, base);
}

void GameSence404::leave()
{
    // The flag turns away further touches and ticks, so the scene change is asked for once.
    leaving = true;
    unschedule(kTickKey);
}

void GameSence404::openCard(int nextId, SceneChangeKind kind)
{
    leave();
    // create() builds the card for this id; typeId and isAutoPlay carry over, so auto-play
    // continues on the new page.
    id = nextId;
    changeTo(SenceScene::holding(create()), kind);
}

void GameSence404::keyback()
{
    if (leaving)
        return;
    playClick();
    leave();
    changeTo(GameSence404Table::createScene(typeId), SceneChangeKind::Fade);
}

void GameSence404::onButtonClicked(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED || leaving)
        return;
    playClick();
    leave();
    if (static_cast<Node*>(sender)->getTag() == WRITE) {
        changeTo(GameSence404Write::createScene(typeId, id), SceneChangeKind::Fade);
    } else {
        changeTo(GameSence404Record::createScene(typeId, id), SceneChangeKind::Fade);
    }
}
