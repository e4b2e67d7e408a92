// Every word-card module along a child's road on the built pack, at the
// design window and at an odd-ratio one: its chooser entry opens its card
// scene with the module's own back picture, the tracing and records scenes
// open from the card's buttons and the back key leads home again.

#include <string>
#include <vector>

#include "cards/CardPagingSence.h"
#include "cards/RecordsSence.h"
#include "cards/TracingSence.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "shell/GateSence.h"
#include "tests/shell/ShellApp.h"

namespace shelltest {
namespace {

using ModuleRoadTest = ShellApp;

struct Module {
    int entry;
    int number;
};

const Module kModules[] = {{1, 617}, {2, 618}, {3, 619}, {4, 620}, {5, 621}, {6, 622}, {7, 623}, {8, 625}};

TEST_F(ModuleRoadTest, EachModuleOpensItsCardTracingAndRecordsScenesAndComesBack)
{
    for (const platform::Size window : {platform::Size(480, 800), platform::Size(600, 900)}) {
        for (const Module& m : kModules) {
            SCOPED_TRACE("module " + std::to_string(m.number) + " at " + std::to_string(int(window.width)) + " x " +
                         std::to_string(int(window.height)));
            fresh(window);
            GameUtil::isSoundOpen = false;
            harness().runScene(GateSence::createScene(m.entry, false));
            harness().tap(50, 45);
            ASSERT_TRUE(stepUntil([this] { return layer<CardPagingSence>() != nullptr; }, 3.0)) << "card scene";
            harness().step(1.0);

            // The button column's pictures are the module's own.
            CardPagingSence* card = layer<CardPagingSence>();
            auto* backButton = dynamic_cast<platform::ui::Button*>(harness().findByTag(CardPagingSence::BACK, card));
            ASSERT_NE(backButton, nullptr);
            ASSERT_NE(backButton->getShownTexture(), nullptr);
            EXPECT_EQ(backButton->getShownTexture()->getCacheKey(),
                      "game" + std::to_string(m.number) + "_btn_back.png");

            // Tracing, back to the card, records, back to the card, home.
            tapNode(harness().findByTag(CardPagingSence::WRITE, card));
            ASSERT_TRUE(stepUntil([this] { return layer<TracingSence>() != nullptr; }, 3.0)) << "tracing scene";
            harness().step(1.0);
            harness().back();
            ASSERT_TRUE(stepUntil([this] { return layer<CardPagingSence>() != nullptr; }, 3.0)) << "back to the card";
            harness().step(1.0);
            tapNode(harness().findByTag(CardPagingSence::RECORD, layer<CardPagingSence>()));
            ASSERT_TRUE(stepUntil([this] { return layer<RecordsSence>() != nullptr; }, 3.0)) << "records scene";
            harness().step(1.0);
            harness().back();
            ASSERT_TRUE(stepUntil([this] { return layer<CardPagingSence>() != nullptr; }, 3.0)) << "back again";
            harness().step(1.0);
            harness().back();
            ASSERT_TRUE(stepUntil([this] { return layer<GateSence>() != nullptr; }, 3.0)) << "the chooser";
        }
    }
}

}  // namespace
}  // namespace shelltest
