#include "cards/TracingSence.h"

#include <cstdio>
#include <cstdlib>

#include "cards/CardText.h"
#include "cards/SavedTracing.h"
#include "cards/SceneChange.h"
#include "cards/StrokeOrderModel.h"
#include "cards/TracingStroke.h"
#include "cards/WordCardModule.h"
#include "gif/InstantGifData.h"
#include "platform/action/Animate.h"
#include "platform/action/Animation.h"
#include "platform/action/CallFunc.h"
#include "platform/action/DelayTime.h"
#include "platform/action/InstantActions.h"
#include "platform/action/JumpBy.h"
#include "platform/action/ScaleTo.h"
#include "platform/action/Sequence.h"
#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/AudioEngine.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/FileUtils.h"
#include "platform/ui/Button.h"
#include "shell/DateUtils.h"
#include "store/SqliteManager.h"

using platform::Vec2;

TracingSence::TracingSence(const WordCardModule& module) : module(module) {}

TracingSence::~TracingSence() = default;

bool TracingSence::init()
{
    if (!initScreen()) return false;
    drawingAllowed = true;
    const int itemNo = *module.writeItemNo;
    const std::string text = module.modelText(itemNo);
    characterCount = module.singleCharacter ? 1 : CardText::characterCount(text);

    const float w = ratioW();
    const float h = ratioH();
    addPicture(module.singleCharacter ? module.name("writebg.png") : module.name("gamebg.png"), at(50.f, 50.f), w, h,
               -1);
    addPicture(module.name("write_demobg.png"), at(30.f, 74.5f), w * 0.52f, h * 0.52f);
    buildModel(module.singleCharacter ? text : CardText::characterAt(text, *module.writeFontIndex));
    backBtn = addTracingButton(module.name("write_btn_back.png"), 83.f, BACK, true);
    clearBtn = addTracingButton(module.name("write_btn_clear.png"), 75.f, CLEAR, false);
    saveBtn = addTracingButton(module.name("write_btn_save.png"), 67.f, SAVE, false);
    drawingPad = addPicture(module.name("write_userbg.png"), at(50.f, 31.f), w * 0.9f, h * 0.9f);
    drawingSurface = platform::RenderTexture::create(int(winSize.width), int(winSize.height));
    if (drawingSurface) {
        drawingSurface->setPosition(at(50.f, 50.f));
        addChild(drawingSurface);
    }

    auto* dispatcher = platform::Director::getInstance()->getEventDispatcher();
    auto* moves = platform::EventListenerTouchAllAtOnce::create();
    moves->onTouchesMoved = [this](const std::vector<platform::Touch*>& touches, platform::Event*) {
        onTouchesMoved(touches);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(moves, this);
    listen(nullptr, [this] { keyback(); });
    return true;
}

void TracingSence::buildModel(const std::string& character)
{
    const StrokeOrderModel model = StrokeOrderModel::create(character);
    if (model.animation) {
        animation = model.animation;
        animation->setPosition(at(30.f, 74.5f));
        animation->setScale(ratioW(), ratioH());
        addChild(animation);
    } else if (model.useLabel) {
        characterLabel = addLabel(character, 280.f, platform::Color3B::BLACK, at(30.f, 74.5f), 0.5f * ratioW(),
                                  0.5f * ratioH());
    }
}

platform::ui::Button* TracingSence::addTracingButton(const std::string& picture, float yPercent, int tag, bool enabled)
{
    platform::ui::Button* button = addButton(
        picture, at(75.f, yPercent), 0.55f * ratioW(), 0.55f * ratioH(), tag,
        [this](platform::Ref* sender, platform::ui::Widget::TouchEventType type) { touchEvent(sender, type); });
    button->setEnabled(enabled);
    return button;
}

void TracingSence::onTouchesMoved(const std::vector<platform::Touch*>& touches)
{
    if (touches.empty()) return;
    platform::Touch* touch = touches.front();
    drawMove(touch->getPreviousLocation(), touch->getLocation());
}

void TracingSence::drawMove(const Vec2& previous, const Vec2& current)
{
    if (!drawingAllowed || !drawingSurface) return;
    if (!drawingPad->getBoundingBox().containsPoint(current)) return;
    const std::vector<Vec2> dots = TracingStroke::dots(previous, current);
    if (dots.empty()) return;
    // One short-lived dot sprite per move, drawn at every dot and never added to the scene.
    auto* dot = platform::Sprite::create("point_black.png");
    dot->setScale(0.25f * ratioW(), 0.25f * ratioH());
    drawingSurface->begin();
    for (const Vec2& position : dots) {
        dot->setPosition(position);
        drawingSurface->drawNode(dot);
    }
    drawingSurface->end();
    setEditButtonsEnabled(true);
}

void TracingSence::touchEvent(platform::Ref* sender, platform::ui::Widget::TouchEventType type)
{
    if (type != platform::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
    case CLEAR:
        playClick();
        clearImage();
        break;
    case SAVE:
        if (saveMovingOn || leaving) return;
        playClick();
        saveImage();
        break;
    case BACK:
        keyback();
        break;
    default:
        break;
    }
}

void TracingSence::keyback()
{
    if (saveMovingOn || leaving) return;
    playClick();
    platform::Scene* card = module.cardScene(*module.writeItemNo, false);
    leaving = card != nullptr;
    changeScene(card, SceneChangeKind::Fade, 1.0f);
}

void TracingSence::clearImage()
{
    if (drawingSurface) drawingSurface->clear(0.f, 0.f, 0.f, 0.f);
    setEditButtonsEnabled(false);
}

int TracingSence::range_random(int a, int b)
{
    if (b < a) return a;
    return std::rand() % (b - a + 1) + a;
}

void TracingSence::saveImage()
{
    if (saveMovingOn || leaving || !drawingSurface) return;
    auto* files = platform::FileUtils::getInstance();
    const std::string name = SavedTracing::freeFileName(
        files->getWritablePath(), DateUtils::getMillSecond(), [this] { return range_random(1, 100); },
        [files](const std::string& path) { return files->isFileExist(path); });
    if (name.empty()) return;
    const PendingSave press{*module.writeItemNo, *module.writeFontIndex};
    platform::RefPtr<TracingSence> self(this);
    drawingSurface->saveToFile(name, true, [self, press](const std::string& path, bool written) {
        self->onImageSaved(path, written, press);
    });
    if (platform::Renderer* renderer = platform::Director::getInstance()->getRenderer()) renderer->flush();
    // A file that was not written keeps the drawing on the surface, so the child can try again.
    if (!saveMovingOn) return;
    clearImage();
    platform::AudioEngine::getInstance()->playEffect("ef_success.mp3");
}

bool TracingSence::onImageSaved(const std::string& path, bool written, const PendingSave& press)
{
    if (!written || saveMovingOn) return false;
    auto* picture = platform::Sprite::create(path);
    if (!picture->getTexture()) {
        // A file no screen could show would be left without a row: remove it.
        platform::FileUtils::getInstance()->removeFile(path);
        return false;
    }
    savedPath = path;
    pending = press;
    saveMovingOn = true;
    picture->setAnchorPoint(Vec2(0.5f, 0.31f));
    picture->setPosition(drawingPad->getPosition());
    addChild(picture, 0);
    writeImageRunAction(picture);
    return true;
}

void TracingSence::writeImageRunAction(platform::Sprite* sprite)
{
    auto* hop = platform::JumpTo::create(1.0f, sprite->getPosition(), winSize.height / 800.f * 50.f, 2);
    auto* shrink = platform::ScaleBy::create(0.5f, 0.01f);
    auto* next = platform::CallFuncN::create([this](platform::Node* node) { writeImageRunActionCallback(node); });
    sprite->runAction(platform::Sequence::create({hop, shrink, next}));
}

void TracingSence::writeImageRunActionCallback(platform::Node* node)
{
    runAnimOnce("o", 4, node->getPosition(), 1.0f, 0.1f);
    node->removeFromParent();
    // The picture was the only user of its window-sized texture.
    platform::TextureCache::getInstance()->removeTextureForKey(savedPath);

    if (!recordStore) recordStore = std::make_unique<SqliteManager>();
    bool stored = false;
    if (recordStore->openOrCreateSqliteDatebase()) {
        // A damaged file set aside since the card scene made the table leaves a fresh one without it.
        stored = (recordStore.get()->*module.createTable)() &&
                 (recordStore.get()->*module.insertRow)(pending.itemNo, pending.fontIndex, genRecordNameStr(),
                                                        savedPath);
        recordStore->closeDataBase();
    }
    if (!stored) {
        keepUnsavedDrawing();
        return;
    }
    changeToNext();
}

void TracingSence::keepUnsavedDrawing()
{
    // The drawing goes back on the pad from its file, which no row lists and so must go.
    auto* files = platform::FileUtils::getInstance();
    auto* picture = platform::Sprite::create(savedPath);
    if (drawingSurface && picture->getTexture()) {
        picture->setPosition(Vec2(winSize.width * 0.5f, winSize.height * 0.5f));
        drawingSurface->begin();
        drawingSurface->drawNode(picture);
        drawingSurface->end();
    }
    files->removeFile(savedPath);
    savedPath.clear();
    saveMovingOn = false;
    setEditButtonsEnabled(true);
    const std::string text = config->getValue("write_not_saved", platform::Value("")).asString();
    platform::Label* notice = addLabel(text, 40.f, platform::Color3B{200, 30, 30}, at(50.f, 60.f), ratioW(), ratioH());
    notice->setName("notSavedNotice");
    notice->setLocalZOrder(4);
    notice->runAction(platform::Sequence::create({platform::DelayTime::create(2.0f), platform::RemoveSelf::create()}));
}

void TracingSence::runAnimOnce(const char* prefix, int count, const Vec2& position, float scale, float delay)
{
    std::snprintf(nameBuf, sizeof nameBuf, "%s%d%s", prefix, 1, ".png");
    auto* sprite = platform::Sprite::createWithTexture(platform::TextureCache::getInstance()->addImage(nameBuf));
    sprite->setPosition(position);
    sprite->setScale(ratioW() * scale, ratioH() * scale);
    addChild(sprite, 3);
    auto* frames = platform::Animation::create();
    for (int i = 1; i <= count; ++i) {
        std::snprintf(nameBuf, sizeof nameBuf, "%s%d%s", prefix, i, ".png");
        frames->addSpriteFrameWithFile(nameBuf);
    }
    frames->setDelayPerUnit(delay);
    frames->setRestoreOriginalFrame(false);
    sprite->runAction(platform::Sequence::create({platform::Animate::create(frames), platform::RemoveSelf::create()}));
}

std::string TracingSence::genRecordNameStr() const
{
    return SavedTracing::title(config->getValue("write_record", platform::Value("")).asString(), "->",
                               DateUtils::getMillSecond());
}

void TracingSence::changeToNext()
{
    platform::Scene* next = nullptr;
    if (pending.fontIndex < characterCount) {
        next = module.writeScene(pending.itemNo, pending.fontIndex + 1);
    } else {
        drawingAllowed = false;
        next = module.recordScene(pending.itemNo);
    }
    changeScene(next, SceneChangeKind::Fade, 1.0f);
}

void TracingSence::setEditButtonsEnabled(bool enabled)
{
    clearBtn->setEnabled(enabled);
    saveBtn->setEnabled(enabled);
}
