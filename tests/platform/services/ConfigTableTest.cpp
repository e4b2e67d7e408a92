/*
 * Writes property lists into a scratch folder, loads them by bare name through the installed
 * FileUtils and checks what the table holds afterwards. Scalars directly under the top dictionary
 * are kept as text, nested containers are skipped, and a failed load leaves nothing behind.
 */
#include <gtest/gtest.h>

#include "platform/services/ConfigTable.h"
#include "platform/services/DesktopFileUtils.h"
#include "tests/support/ScratchDir.h"

using platform::ConfigTable;
using platform::Value;
using testsupport::ScratchDir;

namespace {

// A FileUtils over one scratch folder, installed for the test's lifetime.
class ConfigTableTest : public ::testing::Test {
protected:
    void SetUp() override { platform::FileUtils::setInstance(&m_files); }
    // Runs before the members are destroyed, so the global pointer is cleared while m_files still
    // exists.
    void TearDown() override { platform::FileUtils::setInstance(nullptr); }

    // Must stay declared before m_files, whose initializer asks it for paths.
    ScratchDir m_dir;
    platform::DesktopFileUtils m_files{m_dir.file("writable"), {m_dir.path()}};
};

// The raw string keeps line breaks and spaces exactly, so the line holding "second" must not be
// indented: the indent would become part of the value.
const char* const kStrings = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>loading_text</key>
    <string>加载中……</string>
    <key>escaped</key>
    <string>a &amp; b &lt;c&gt; "d"</string>
    <key>lines</key>
    <string>first
second</string>
    <key>spaces</key>
    <string>  </string>
    <key>empty</key>
    <string></string>
    <key>count</key>
    <integer>67</integer>
    <key>rate</key>
    <real>0.15</real>
    <key>on</key>
    <true/>
    <key>off</key>
    <false/>
    <key>nested</key>
    <dict><key>inner</key><string>skipped</string></dict>
    <key>list</key>
    <array><string>skipped</string></array>
</dict>
</plist>
)";

}  // namespace

TEST_F(ConfigTableTest, LoadsTextsNumbersAndBooleansAsText)
{
    m_dir.write("strings.plist", kStrings);
    ConfigTable table;
    ASSERT_TRUE(table.loadConfigFile("strings.plist"));
    struct Expected {
        const char* key;
        const char* text;
    };
    // Numbers are compared as written in the file, so 0.15 must not come back reformatted, while
    // the booleans take their text from the element's name.
    const Expected expected[] = {
        {"loading_text", "加载中……"},
        {"escaped", "a & b <c> \"d\""},
        {"lines", "first\nsecond"},
        {"spaces", "  "},
        {"empty", ""},
        {"count", "67"},
        {"rate", "0.15"},
        {"on", "true"},
        {"off", "false"},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(table.getValue(e.key).asString(), e.text) << e.key;
    }
    // Of the eleven top-level keys, nine are scalars. The exact size shows that neither container
    // was added and that no inner key was lifted to the top.
    EXPECT_EQ(table.size(), std::size(expected));
    EXPECT_TRUE(table.getValue("nested").isNull());
    EXPECT_TRUE(table.getValue("inner").isNull());
}

TEST_F(ConfigTableTest, AMissingKeyGivesTheDefault)
{
    m_dir.write("strings.plist", kStrings);
    ConfigTable table;
    ASSERT_TRUE(table.loadConfigFile("strings.plist"));
    EXPECT_TRUE(table.getValue("no_such_key").isNull());
    EXPECT_EQ(table.getValue("no_such_key", Value("fallback")).asString(), "fallback");
    // A null Value passed as the default reads as empty text.
    EXPECT_EQ(table.getValue("no_such_key", Value()).asString(), "");
}

TEST_F(ConfigTableTest, AMissingOrMalformedFileLeavesTheTableEmpty)
{
    // The explicit length of 11 keeps the last sample whole: it has a zero byte after its first
    // eight characters, where a plain literal would end.
    const std::pair<std::string, std::string> files[] = {
        {"truncated.plist", "<plist><dict><key>a</key><string>b</string>"},
        {"not-xml.plist", "key = value\n"},
        {"empty.plist", ""},
        {"array-on-top.plist", "<plist><array><string>x</string></array></plist>"},
        {"binary.plist", std::string("bplist00\0\x01\x02", 11)},
    };
    for (const auto& [name, content] : files) {
        m_dir.write(name, content);
    }
    m_dir.write("good.plist", kStrings);
    // The first name is never written, which covers the missing file.
    const char* names[] = {"missing.plist", "truncated.plist",    "not-xml.plist",
                           "empty.plist",   "array-on-top.plist", "binary.plist"};
    for (const char* name : names) {
        ConfigTable table;
        // Loading a good file first makes the size check meaningful: a failed load has to drop the
        // old entries, not just add none.
        ASSERT_TRUE(table.loadConfigFile("good.plist"));
        EXPECT_FALSE(table.loadConfigFile(name)) << name;
        EXPECT_EQ(table.size(), 0u) << name;
        EXPECT_EQ(table.getValue("loading_text", Value("d")).asString(), "d") << name;
    }
}
