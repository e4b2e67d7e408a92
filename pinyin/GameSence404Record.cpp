#include "pinyin/GameSence404Record.h"

#include "pinyin/GameSence404.h"
#include "pinyin/PinyinGroups.h"
#include "platform/scene/Sprite.h"
#include "shell/SenceScene.h"
#include "store/SqliteManager.h"

using namespace platform;

int GameSence404Record::typeId = 1;
int GameSence404Record::fromId = 1;

Scene* GameSence404Record::createScene(int typeId, int fromId)
{
    GameSence404Record::typeId = typeId;
    GameSence404Record::fromId = fromId;
    return SenceScene::holding(create());
}

GameSence404Record* GameSence404Record::create()
{
    return createWithInit<GameSence404Record>();
}

// rules() is static because it runs while the members are still being built.
GameSence404Record::GameSence404Record() : records(rules()) {}

TracingRecordRules GameSence404Record::rules()
{
    TracingRecordRules r;
    r.table = "t_font_game404";
    r.deleteRow = &SqliteManager::deleteTable_font_game404;
    r.rowPicture = "game404record_listbg.png";
    r.rowPressedPicture = "game404record_listbg_light.png";
    r.modelPanel = "game404write_demobg.png";
    r.drawingPanel = "game404write_userbg.png";
    r.deletePicture = "game404record_list_btn_del.png";
    r.deletePressedPicture = "game404record_list_btn_del_light.png";
    r.drawingPanelScale = Vec2(0.3f, 0.34f);
    r.deleteScale = 0.45f;
    r.drawingAnchor = Vec2(0.5f, 0.25f);
    r.drawingScale = 0.4f;
    r.addModel = [](const RecordRow& row, Node* container, const Vec2& position) {
        // A row from outside the chart (a stray group or number) shows no picture.
        if (!PinyinGroups::isSyllable(row.fontType, row.fontIndex))
            return;
        Sprite* picture = Sprite::create(PinyinGroups::syllablePicture(row.fontType, row.fontIndex));
        picture->setPosition(position);
        picture->setScale(0.5f);
        container->addChild(picture);
    };
    r.rowTapped = [](const RecordRow& row) {
        if (!PinyinGroups::isSyllable(row.fontType, row.fontIndex))
            return;
        playVoice(PinyinGroups::mainVoice(row.fontType, row.fontIndex));
    };
    return r;
}

bool GameSence404Record::init()
{
    if (!initScreen(true))
        return false;
    addPicture("game404recordbg.png", 50, 50, 1, 1, -1);
    backBtn = addPicture("btn_fallback.png", 10, 5, 1, 1);
    records.attach(this);
    listen(
        [this](Touch* touch) {
            if (hits(backBtn, touch))
                keyback();
        },
        nullptr, [this] { keyback(); });
    return true;
}

void GameSence404Record::keyback()
{
    playClick();
    // The card's statics are overwritten here, which is what turns auto-play off.
    changeTo(GameSence404::createScene(typeId, fromId, false), SceneChangeKind::Fade);
}
