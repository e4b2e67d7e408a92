#pragma once
// A headless app around the pinyin screens with the generated resource pack,
// the group titles in the UI text table and helpers that touch a node, list
// the voices started on the music channel and wait out transitions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "platform/scene/Node.h"
#include "tests/support/AppFixture.h"

class PinyinFixture : public testsupport::AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps frames until no transition runs (at most `seconds`).
    void settle(double seconds = 1.5);
    // The kind of the latest scene change ("fade", "pageTurn", ...).
    std::string lastTransitionKind() const { return harness->lastTransition().kind; }
    // The window point at the centre of the node's bounding box.
    static platform::Vec2 centreOf(const platform::Node* node);
    // Touch down and up at window point `p`, one frame each.
    void tapAt(const platform::Vec2& p);
    void tapNode(const platform::Node* node) { tapAt(centreOf(node)); }
    // The files started once on the music channel since the log was last cleared, in order.
    static std::vector<std::string> voicesPlayed();
    // How many click sounds were played since the log was last cleared.
    static std::size_t clicks();
    // Gives every voice of (group, syllable) a length of `seconds` of game time.
    static void setVoiceLengths(int group, int id, double seconds);
};
