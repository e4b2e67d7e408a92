#pragma once
// The sound card of one syllable: its picture, for a final the four tone
// pictures, for a final or an initial the word and description pictures; each
// picture plays its voice when touched. Auto-play walks the group's steps (one
// voice and one highlighted picture each), starting a step only on a 1 s tick
// at which the music channel is idle, then turns the page to the next syllable
// (after the last, the first). Play/pause stops and resumes it, replaying the
// interrupted step. Leaving the card stops its tick, so no voice starts after.

#include <memory>
#include <string>
#include <vector>

#include "pinyin/PinyinScreen.h"
#include "platform/ui/Widget.h"

class SqliteManager;

namespace platform {
class Label;
class Scene;
class Sprite;
class Texture;
class Touch;
namespace ui {
class Button;
}
}  // namespace platform

class GameSence404 : public PinyinScreen {
public:
    enum Tag { WRITE = 1, RECORD = 2 };

    // One step of the auto-play sequence: the picture it highlights, its voice
    // and the picture's base scale (times the window factors).
    struct Step {
        platform::Sprite* picture = nullptr;
        std::string voice;
        float baseScale = 1.f;
    };

    // The group, the syllable and the auto-play flag (set by createScene and by
    // the card itself; initial 1, 1, false). They outlive the card.
    static int typeId;
    static int id;
    static bool isAutoPlay;

    // Stores the three values, then returns a new scene holding a new card (null only when the layer fails).
    static platform::Scene* createScene(int typeId, int id, bool isAutoPlay);
    static GameSence404* create();
    ~GameSence404() override;
    bool init() override;

    // The write and records buttons' handler: acts when a touch ends, by tag.
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // Stops every highlight and sets each picture back to its base scale.
    void allStopScaleBigToSmallRepeat();
    // Sets the picture to base x the window factors, then pulses it once (x 1.2 over 0.05 s and back).
    void scaleOnce(platform::Node* picture, float base);
    // Click, then back to the chart of the group.
    void keyback();

    int getStep() const { return step; }
    bool isPaused() const { return paused; }
    bool isFinished() const { return finished; }
    const std::vector<Step>& getSteps() const { return steps; }
    platform::Sprite* getMainPicture() const { return mainPicture; }
    platform::Sprite* getTonePicture(int tone) const;
    platform::Sprite* getWordPicture() const { return wordPicture; }
    platform::Sprite* getDescriptionPicture() const { return descPicture; }
    platform::Sprite* getPlayControl() const { return playBtn; }
    platform::Sprite* getPrevControl() const { return prevBtn; }
    platform::Sprite* getNextControl() const { return nextBtn; }
    platform::Sprite* getBackControl() const { return backBtn; }
    platform::Label* getTitle() const { return title; }
    platform::Texture* getPlayTexture() const { return playTexture; }
    platform::Texture* getPauseTexture() const { return pauseTexture; }

private:
    void buildPictures();
    void tick();
    void onTouchBegan(platform::Touch* touch);
    void touchStep(int stepNo);
    void togglePlay();
    void cancelAutoPlay();
    // Stops the tick and marks the card as leaving: nothing it does starts a voice afterwards.
    void leave();
    void openCard(int nextId, SceneChangeKind kind);

    platform::Texture* playTexture = nullptr;
    platform::Texture* pauseTexture = nullptr;
    platform::Sprite* backBtn = nullptr;
    platform::Sprite* playBtn = nullptr;
    platform::Sprite* prevBtn = nullptr;
    platform::Sprite* nextBtn = nullptr;
    platform::Sprite* mainPicture = nullptr;
    platform::Sprite* tonePictures[4] = {};
    platform::Sprite* wordPicture = nullptr;
    platform::Sprite* descPicture = nullptr;
    platform::Label* title = nullptr;
    std::vector<Step> steps;
    int syllableCount = 0;
    int stepCount = 0;
    int step = 1;
    bool paused = false;
    bool finished = false;
    bool leaving = false;
    std::unique_ptr<SqliteManager> store;
};
