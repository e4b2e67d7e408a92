#pragma once
// A test with the recording services installed over a fresh temporary folder
// that serves as both the writable and the resource folder.

#include <gtest/gtest.h>

#include "tests/support/ScratchDir.h"
#include "tests/support/TestServices.h"

namespace testsupport {

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_dir.path().empty());
        installTestServices(m_dir.path(), m_dir.path());
    }
    void TearDown() override { uninstallTestServices(); }

    ScratchDir m_dir;
};

}  // namespace testsupport
