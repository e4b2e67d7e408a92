/*
 * Writes the small note that accompanies a picture while it is being saved, reads it back and
 * removes it, and feeds the reader texts it has to refuse. A note is a text file beside the
 * picture, named after it with ".saving" added, holding table, two numbers and title in that
 * order, separated by line breaks.
 */
#include "store/PendingSave.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/ServicesFixture.h"

namespace {

using PendingSaveTest = testsupport::ServicesFixture;

TEST_F(PendingSaveTest, ANoteReadsBackTheRowItWasWrittenWith)
{
    const std::string picture = m_dir.file("image_5_1.png");
    // The title comes last in the note, so everything after the third line break belongs to it,
    // further line breaks and an empty text included.
    const char* titles[] = {"写字记录->2024-3-1 8:0", "", "two\nlines -> and a last \n", "quote ' and \" \\"};
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        ASSERT_TRUE((PendingSave{"t_font_game404", -2, 2147483647, title}.write(picture)));
        EXPECT_EQ(PendingSave::pictureOf(PendingSave::noteOf(picture)), picture);
        PendingSave note;
        ASSERT_TRUE(PendingSave::read(PendingSave::noteOf(picture), note));
        EXPECT_EQ(note.table, "t_font_game404");
        EXPECT_EQ(note.first, -2);
        EXPECT_EQ(note.second, 2147483647);
        EXPECT_EQ(note.title, title);
    }
    EXPECT_TRUE(PendingSave::remove(picture));
    EXPECT_FALSE(m_dir.exists("image_5_1.png.saving"));
    // Removing reports whether a note was there, so the second call gives false.
    EXPECT_FALSE(PendingSave::remove(picture));
}

TEST_F(PendingSaveTest, NotesOfOtherTablesOrWithBrokenNumbersAreNotRead)
{
    EXPECT_FALSE((PendingSave{"t_record", 1, 1, "t"}.write(m_dir.file("image_5_2.png"))));
    EXPECT_FALSE(m_dir.exists("image_5_2.png.saving"));
    // The fourth text stops after the second number without a line break, so it has no title field
    // at all, whereas an empty title would still follow a break. 99999999999 does not fit an int.
    const char* broken[] = {
        "",
        "t_font_game617",
        "t_font_game617\n1\n",
        "t_font_game617\n1\n2",
        "t_font_game699\n1\n2\nt",
        "t_font_game617\n1x\n2\nt",
        "t_font_game617\n\n2\nt",
        "t_font_game617\n1\n99999999999\nt",
        "t_font_game617; drop table t_font_game617\n1\n2\nt",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        PendingSave note{"kept", 7, 8, "kept"};
        EXPECT_FALSE(PendingSave::read(m_dir.write("image_5_3.png.saving", text), note));
        EXPECT_EQ(note.table, "kept") << "a failed read leaves the note as it was";
    }
    EXPECT_FALSE(PendingSave::read(m_dir.file("image_5_4.png.saving"), *std::make_unique<PendingSave>()));
    // The picture's name is the note's name without its ending; a name lacking the ending,
    // consisting of nothing else or carrying it in the middle gives an empty text.
    for (const char* name : {"image_5_1.png", ".saving", "image_5_1.png.saving.tmp-Ab12Cd"})
        EXPECT_EQ(PendingSave::pictureOf(name), "") << name;
}

}  // namespace
