#pragma once
// Runs one page of the user centre headless against the loopback form
// server, with a stored user id, and looks at what it sent and stored.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "tests/support/AppFixture.h"
#include "tests/support/TestServices.h"
#include "usercentre/FormDialog.h"

namespace usercentretest {

constexpr const char* kUserId = "4821930001709280";

class UserCentreFixture : public testsupport::AppFixture {
protected:
    void SetUp() override { fresh(); }
    void TearDown() override;

    // A new harness (fresh store and folder), the sound switch on, the form
    // server running and "user_id" stored.
    void fresh(const platform::Size& window = platform::Size(480.f, 800.f));

    // The harness, by the name the user centre's tests give it (the fixture's
    // own code names the member it hides AppFixture::harness).
    testsupport::Harness& harness() { return app(); }
    platform::KeyValueStore& store() { return testsupport::store(); }
    testsupport::FormServer& server() { return testsupport::formServer(); }

    // The page of type T shown (the incoming one during a transition), or null.
    template <class T>
    T* page()
    {
        return layer<T>();
    }

    // Whether a page of type T shows once a 1 s transition is over.
    template <class T>
    bool arrived()
    {
        harness().step(1.1);
        harness().frames(1);
        return page<T>() != nullptr;
    }
    // Taps the edit box to focus it, then types.
    void typeInto(platform::ui::EditBox* box, const std::string& text);
    // Taps the node's centre.
    void tapNode(platform::Node* node);
    // Every answer delivered, then a frame.
    void settle();
    // Answers delivered until only `left` requests still wait for theirs, then a frame.
    void settleUntilPending(std::size_t left);
    // The number of click sounds played.
    std::size_t clicks() const;
    // The bodies received on `path`, oldest first.
    std::vector<std::string> bodiesOn(const std::string& path) const;
    // Whether the last transition was of that kind and 1 s long.
    bool lastTransitionIs(const std::string& kind);
};

// The body every post of the user id and packge carries before its own fields.
std::string bodyOf(const std::string& comment, bool withContact, const std::string& contact = "");

}  // namespace usercentretest
