#include "tracing/TracingPad.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/action/Animate.h"
#include "platform/action/CallFunc.h"
#include "platform/action/DelayTime.h"
#include "platform/action/InstantActions.h"
#include "platform/action/JumpBy.h"
#include "platform/action/ScaleTo.h"
#include "platform/action/Sequence.h"
#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/input/Touch.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "platform/services/AudioEngine.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/FileUtils.h"
#include "platform/ui/Button.h"
#include "shell/DateUtils.h"
#include "shell/ScreenHelpers.h"
#include "shell/SenceEffects.h"
#include "store/PendingSave.h"
#include "store/SqliteManager.h"
#include "tracing/SavedTracing.h"
#include "tracing/TracingStroke.h"

using platform::Vec2;

TracingPad::TracingPad(TracingPadRules rules) : rules(std::move(rules)) {}

TracingPad::~TracingPad() = default;

void TracingPad::attach(platform::Layer* owner, platform::Sprite* pad, platform::ui::Button* clear,
                        platform::ui::Button* save)
{
    layer = owner;
    drawingPad = pad;
    clearBtn = clear;
    saveBtn = save;
    setButtonsEnabled(false, false);
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    drawingSurface = platform::RenderTexture::create(int(win.width), int(win.height));
    if (drawingSurface) {
        drawingSurface->setPosition(Vec2(win.width / 2.f, win.height / 2.f));
        layer->addChild(drawingSurface);
    }
    auto* moves = platform::EventListenerTouchAllAtOnce::create();
    moves->onTouchesMoved = [this](const std::vector<platform::Touch*>& touches, platform::Event*) {
        if (!touches.empty())
            drawMove(touches.front()->getPreviousLocation(), touches.front()->getLocation());
    };
    platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(moves, layer);
}

void TracingPad::drawMove(const Vec2& previous, const Vec2& current)
{
    if (!drawingAllowed || !drawingSurface || !drawingPad)
        return;
    if (!drawingPad->getBoundingBox().containsPoint(current))
        return;
    const std::vector<Vec2> dots = TracingStroke::dots(previous, current);
    if (dots.empty())
        return;
    // One short-lived dot sprite per move, drawn at every dot and never added to the scene.
    auto* dot = platform::Sprite::create("point_black.png");
    SenceEffects::scaleBy(dot, 0.25f, 0.25f);
    drawingSurface->begin();
    for (const Vec2& position : dots) {
        dot->setPosition(position);
        drawingSurface->drawNode(dot);
    }
    drawingSurface->end();
    // A save moving on already took its key: a second one could only make a file without a row.
    setButtonsEnabled(true, !saveMovingOn);
}

void TracingPad::clear()
{
    if (drawingSurface)
        drawingSurface->clear(0.f, 0.f, 0.f, 0.f);
    setButtonsEnabled(false, false);
}

void TracingPad::save()
{
    if (saveMovingOn || leaving || !drawingSurface)
        return;
    auto* files = platform::FileUtils::getInstance();
    const std::string folder = files->getWritablePath();
    const std::string name = SavedTracing::freeFileName(
        folder, DateUtils::getMillSecond(), [] { return SenceEffects::rangeRandom(1, 100); },
        [files](const std::string& path) { return files->isFileExist(path); });
    if (name.empty())
        return;
    const TracingRowKey key = rules.pressKey ? rules.pressKey() : TracingRowKey{};
    const std::string title = recordTitle();
    // A save that cannot leave its note could leave a picture no start would give a row.
    if (!PendingSave{rules.table, key.first, key.second, title}.write(folder + name))
        return;
    platform::RefPtr<platform::Layer> keep(layer);
    drawingSurface->saveToFile(name, true, [this, keep, key, title](const std::string& path, bool written) {
        onImageSaved(path, written, key, title);
    });
    if (platform::Renderer* renderer = platform::Director::getInstance()->getRenderer())
        renderer->flush();
    // A save without its row keeps the drawing on the surface, so the child can try again.
    if (!saveMovingOn)
        return;
    clear();
    platform::AudioEngine::getInstance()->playEffect(rules.saveSound);
}

bool TracingPad::onImageSaved(const std::string& path, bool written, const TracingRowKey& key, const std::string& title)
{
    // A file not written whole, one no screen could show, or one a second save made while a
    // save moves on never gets a row: it goes with its note.
    auto* picture = written && !saveMovingOn ? platform::Sprite::create(path) : nullptr;
    if (!picture || !picture->getTexture()) {
        dropFile(path);
        return false;
    }
    // The row comes now, before any animation, so an end of the app from here on keeps the tracing.
    if (!recordRow(key, title, path)) {
        dropFile(path);
        keepUnsavedDrawing();
        return false;
    }
    PendingSave::remove(path);
    savedPath = path;
    pending = key;
    saveMovingOn = true;
    picture->setAnchorPoint(rules.savedPictureAnchor);
    picture->setPosition(drawingPad->getPosition());
    layer->addChild(picture, 0);
    writeImageRunAction(picture);
    return true;
}

void TracingPad::dropFile(const std::string& path)
{
    platform::FileUtils::getInstance()->removeFile(path);
    PendingSave::remove(path);
}

bool TracingPad::recordRow(const TracingRowKey& key, const std::string& title, const std::string& path)
{
    if (!recordStore)
        recordStore = std::make_unique<SqliteManager>();
    if (!recordStore->openOrCreateSqliteDatebase())
        return false;
    // The table is made when absent: a damaged file set aside since it was made leaves a fresh one without it.
    const bool stored = recordStore->recordSavedTracing(rules.table, key.first, key.second, title, path);
    recordStore->closeDataBase();
    return stored;
}

void TracingPad::writeImageRunAction(platform::Sprite* picture)
{
    // The hop scales with the window: 50 at a height of 800, 30 at 480. The target is the
    // picture's own position, so it jumps in place, twice.
    const float height = platform::Director::getInstance()->getWinSize().height / 800.f * 50.f;
    auto* jumps = platform::JumpTo::create(1.0f, picture->getPosition(), height, 2);
    auto* shrink = platform::ScaleBy::create(0.5f, 0.01f);
    auto* next = platform::CallFuncN::create([this](platform::Node* node) { writeImageRunActionCallback(node); });
    picture->runAction(platform::Sequence::create({jumps, shrink, next}));
}

void TracingPad::writeImageRunActionCallback(platform::Node* picture)
{
    runAnimOnce("o", 4, picture->getPosition(), 1.0f, 0.1f);
    picture->removeFromParent();
    // The picture was the only user of its window-sized texture.
    platform::TextureCache::getInstance()->removeTextureForKey(savedPath);

    const TracingNext next = rules.next ? rules.next(pending) : TracingNext{};
    if (!next.scene) {
        // Nowhere to go: the scene stays usable for another save.
        saveMovingOn = false;
        return;
    }
    if (next.drawingEnds)
        drawingAllowed = false;
    changeScene(next.scene, SceneChangeKind::Fade, 1.0f);
}

void TracingPad::keepUnsavedDrawing()
{
    // The surface was never cleared: the drawing is still on it.
    setButtonsEnabled(true, true);
    const std::string text =
        platform::ConfigTable::getInstance()->getValue("write_not_saved", platform::Value("")).asString();
    auto* notice = platform::Label::createWithSystemFont(text, "Arial", 40.f);
    notice->setName("notSavedNotice");
    notice->setColor(platform::Color3B{200, 30, 30});
    SenceEffects::placeAt(notice, 50.f, 60.f);
    SenceEffects::scaleBy(notice, 1.f, 1.f);
    layer->addChild(notice, 4);
    notice->runAction(platform::Sequence::create({platform::DelayTime::create(2.0f), platform::RemoveSelf::create()}));
}

void TracingPad::leave(const std::function<platform::Scene*()>& target, SceneChangeKind kind, float seconds)
{
    if (saveMovingOn || leaving)
        return;
    playClick();
    platform::Scene* scene = target ? target() : nullptr;
    leaving = scene != nullptr;
    changeScene(scene, kind, seconds);
}

void TracingPad::runAnimOnce(const char* prefix, int count, const Vec2& position, float scale, float delay)
{
    std::snprintf(nameBuf, sizeof nameBuf, "%s%d%s", prefix, 1, ".png");
    auto* sprite = platform::Sprite::createWithTexture(platform::TextureCache::getInstance()->addImage(nameBuf));
    sprite->setPosition(position);
    SenceEffects::scaleBy(sprite, scale, scale);
    layer->addChild(sprite, 3);
    // The helper gets the same name buffer, so the first frame's texture is fetched before this
    // call.
    platform::Animation* frames = SenceEffects::numberedFrames(nameBuf, sizeof nameBuf, prefix, count, delay, false);
    sprite->runAction(platform::Sequence::create({platform::Animate::create(frames), platform::RemoveSelf::create()}));
}

std::string TracingPad::recordTitle() const
{
    const std::string text =
        platform::ConfigTable::getInstance()->getValue("write_record", platform::Value("")).asString();
    // The time is read when the row is inserted, after the animation, so it can be later than the
    // one in the file name.
    return SavedTracing::title(text, rules.titleArrow, DateUtils::getMillSecond());
}

void TracingPad::setButtonsEnabled(bool clearEnabled, bool saveEnabled)
{
    if (clearBtn)
        clearBtn->setEnabled(clearEnabled);
    if (saveBtn)
        saveBtn->setEnabled(saveEnabled);
}
