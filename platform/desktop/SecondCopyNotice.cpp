/*
 * Builds the sentence and a plain scene for a copy that must end because its folder is taken. It
 * uses no service, since none is installed when the runner calls it.
 */
#include "platform/desktop/SecondCopyNotice.h"

#include "platform/scene/ColorLayer.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

constexpr float kFontSize = 24.f;
constexpr float kMargin = 32.f;

}  // namespace

std::string secondCopyMessage(const std::string& writableDir)
{
    return "qumfen is already open with the folder " + writableDir + "; this copy ends.";
}

Scene* createSecondCopyScene(const std::string& message, const Size& windowSize)
{
    Scene* scene = Scene::create();
    ColorLayer* ground = ColorLayer::create(Color4B::WHITE, windowSize.width, windowSize.height);
    // The box leaves a margin on each side: a 480 by 800 window gives 416 by 736.
    Label* text = Label::createWithSystemFont(message, "Arial", kFontSize,
                                              Size(windowSize.width - 2 * kMargin, windowSize.height - 2 * kMargin),
                                              TextHAlignment::CENTER, TextVAlignment::CENTER);
    // All three are checked before any is used.
    if (!scene || !ground || !text)
        return nullptr;
    text->setTextColor(Color4B::BLACK);
    text->setPosition(Vec2(windowSize.width / 2, windowSize.height / 2));
    scene->addChild(ground);
    scene->addChild(text);
    return scene;
}

}  // namespace platform
