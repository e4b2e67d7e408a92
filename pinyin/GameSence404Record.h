#pragma once
// The pinyin records scene: every saved pinyin tracing of all groups, newest
// first, each row with its title, the syllable picture it copied, the saved
// drawing and a delete button. Touching a row plays the syllable's main voice;
// delete removes the row, then its file. A row whose group or syllable number
// is out of range shows without picture and plays nothing. The back control
// and the back key return to the sound card it came from, auto-play off.

#include "pinyin/PinyinScreen.h"
#include "tracing/TracingRecordList.h"

namespace platform {
class Scene;
class Sprite;
class Touch;
}  // namespace platform

class GameSence404Record : public PinyinScreen {
public:
    // The group and syllable of the sound card to return to (initial 1, 1); they do not filter the list.
    static int typeId;
    static int fromId;

    // Stores both, then returns a new scene holding a new records scene (null only when the layer fails).
    static platform::Scene* createScene(int typeId, int fromId);
    static GameSence404Record* create();
    GameSence404Record();
    bool init() override;

    // Click, then back to the sound card it came from with auto-play off.
    void keyback();

    TracingRecordList& getRecords() { return records; }
    platform::Sprite* getBackControl() const { return backBtn; }

private:
    static TracingRecordRules rules();

    TracingRecordList records;
    platform::Sprite* backBtn = nullptr;
};
