#pragma once
// A headless app around one word-card screen: the harness, a folder of small
// fixture pictures (and one stroke-order GIF) as the only resource folder,
// and the texts of a few cards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/TemporaryFolder.h"
#include "platform/base/Types.h"
#include "platform/render/Texture.h"
#include "store/SqliteManager.h"
#include "tests/support/AppFixture.h"

class CardsFixture : public testsupport::AppFixture {
public:
    // The folder of fixture pictures, shared by the tests of a suite.
    static std::string fixtureDir;

protected:
    static void SetUpTestSuite();
    static std::unique_ptr<platform::TemporaryFolder> fixtureFolder;
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The kind of the latest scene change ("fade", "slideInR", ...).
    std::string lastTransitionKind() const { return harness->lastTransition().kind; }
    // Steps until no transition runs (at most `seconds`).
    void settle(double seconds = 1.2);
    // A stroke with touch 0 in window points: down, `moves` even moves, up.
    void stroke(const platform::Vec2& from, const platform::Vec2& to, int moves = 5);
    // Every row of `table`, newest first.
    std::vector<SqliteRow> rows(const std::string& table) const;
    // Reads a PNG file; empty when it cannot be read.
    static platform::Image readPng(const std::string& path);
    // Alpha of the pixel at window point `p` of an image of the window's size.
    static int alphaAt(const platform::Image& image, const platform::Vec2& p);
    // Saved tracings in the writable folder.
    std::vector<std::string> savedFiles() const;
    // A blank 480 x 800 saved-tracing picture named `name` in the writable folder; its full path.
    std::string addTracingFile(const std::string& name);
    // How many times the recording audio played `path` in a call of `kind`.
    static std::size_t played(const std::string& kind, const std::string& path);
};
