#include "shell/SceneChange.h"

#include "platform/director/Director.h"
#include "platform/director/TransitionFade.h"
#include "platform/director/TransitionFadeDown.h"
#include "platform/director/TransitionFlipX.h"
#include "platform/director/TransitionPageTurn.h"
#include "platform/director/TransitionSlideInL.h"
#include "platform/director/TransitionSlideInR.h"
#include "platform/director/TransitionSplitCols.h"

void changeScene(platform::Scene* scene, SceneChangeKind kind, float seconds)
{
    if (!scene)
        return;
    platform::Scene* transition = nullptr;
    switch (kind) {
    case SceneChangeKind::Fade:
        transition = platform::TransitionFade::create(seconds, scene);
        break;
    case SceneChangeKind::FadeDown:
        transition = platform::TransitionFadeDown::create(seconds, scene);
        break;
    case SceneChangeKind::SlideInRight:
        transition = platform::TransitionSlideInR::create(seconds, scene);
        break;
    case SceneChangeKind::SlideInLeft:
        transition = platform::TransitionSlideInL::create(seconds, scene);
        break;
    case SceneChangeKind::FlipX:
        transition = platform::TransitionFlipX::create(seconds, scene);
        break;
    case SceneChangeKind::SplitCols:
        transition = platform::TransitionSplitCols::create(seconds, scene);
        break;
    case SceneChangeKind::PageTurnForwards:
        transition = platform::TransitionPageTurn::create(seconds, scene, false);
        break;
    case SceneChangeKind::PageTurnBackwards:
        transition = platform::TransitionPageTurn::create(seconds, scene, true);
        break;
    }
    platform::Director::getInstance()->replaceScene(transition ? transition : scene);
}
