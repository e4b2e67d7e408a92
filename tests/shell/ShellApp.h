#pragma once
// Boots the whole app headless and brings it to the main menu, with the
// store preset by the test; helpers to look at the menu's dialogs.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/AppOpeners.h"
#include "platform/director/Director.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Settings.h"
#include "shell/GameUtil.h"
#include "shell/GateSence.h"
#include "shell/MenuSence.h"
#include "tests/support/AppFixture.h"
#include "tests/support/TestServices.h"

namespace shelltest {

class ShellApp : public testsupport::AppFixture {
protected:
    void SetUp() override { fresh(); }

    void TearDown() override
    {
        AppFixture::harness.reset();
        resetProcessState();
    }

    // A new harness (fresh store and folder) with a window of `window` and
    // the process-wide switches as at launch.
    void fresh(const platform::Size& window = platform::Size(480.f, 800.f))
    {
        AppFixture::harness.reset();
        resetProcessState();
        AppFixture::harness = std::make_unique<testsupport::Harness>(window);
        // The screens open the modules through the app's openers, as after a launch.
        installAppOpeners();
    }

    static void resetProcessState()
    {
        GameUtil::isSoundOpen = true;
        MenuSence::baseModeConfirmShowdCount = 0;
    }

    // The harness, by the name the shell's tests give it (the fixture's own
    // code names the member it hides AppFixture::harness).
    testsupport::Harness& harness() { return app(); }

    platform::KeyValueStore& store() { return testsupport::store(); }

    // Frames until `done` holds; the texture loader and the HTTP worker run in
    // wall time, so each frame leaves them a moment. False after `seconds`.
    bool stepUntil(const std::function<bool()>& done, double seconds = 20.0)
    {
        for (double waited = 0; waited < seconds; waited += 0.025) {
            if (done()) {
                return true;
            }
            harness().step(0.025);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Launches the app and waits until the main menu runs.
    void bootToMenu()
    {
        ASSERT_TRUE(harness().bootApp());
        ASSERT_TRUE(stepUntil([this]() { return layer<MenuSence>() != nullptr; }));
        harness().frames(1);
    }

    // Whether the node of that name exists and is visible.
    bool shown(const std::string& name)
    {
        platform::Node* node = harness().findByName(name);
        return node && node->isVisible();
    }

    // A tap (down, frame, up, frame) on the centre of `node`; nothing for null.
    void tapNode(platform::Node* node)
    {
        if (!node) {
            ADD_FAILURE() << "no node to tap";
            return;
        }
        const platform::Rect box = node->getBoundingBox();
        const platform::Vec2 centre(box.getMidX(), box.getMidY());
        const platform::Vec2 at = node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
        harness().touchDown(0, at.x, at.y);
        harness().frames(1);
        harness().touchUp(0, at.x, at.y);
        harness().frames(1);
    }

    // Names of the dialogs (panels) shown right now, in a fixed order.
    std::string shownDialogs()
    {
        std::string names;
        for (const char* name : {"age14Panel", "parentConfirmPanel", "firstYszcPanel", "secondYszcPanel",
                                 "baseModePanel", "parentVerifyPanel", "loadingSpinner"}) {
            if (shown(name)) {
                names += names.empty() ? name : std::string(" ") + name;
            }
        }
        return names;
    }
};

}  // namespace shelltest
