/*
 * Builds a touch listener and a keyboard listener from the handlers passed in and registers both
 * with the director's dispatcher under the same owner node.
 */
#include "shell/ScreenListeners.h"

#include <utility>

#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"

using namespace platform;

void listenToTouchesAndBack(Node* owner, TouchBeganHandler began, TouchHandler ended, std::function<void()> back,
                            TouchHandler moved, TouchHandler cancelled)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    EventListenerTouchOneByOne* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = std::move(began);
    touches->onTouchMoved = std::move(moved);
    touches->onTouchEnded = std::move(ended);
    touches->onTouchCancelled = std::move(cancelled);
    dispatcher->addEventListenerWithSceneGraphPriority(touches, owner);
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    // The handler owns `back` by move and calls it unchecked, so callers must pass a non-empty
    // function; other keys are ignored.
    keys->onKeyReleased = [back = std::move(back)](KeyCode code, Event*) {
        if (code == KeyCode::BACK) {
            back();
        }
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, owner);
}
