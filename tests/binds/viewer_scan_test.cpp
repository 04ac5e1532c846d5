// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "binds/viewer_scan.h"
#include "operations/notes.h"
#include "support/line_buffer_compare.h"
#include "support/temp_folder.h"
#include "support/unreadable_file.h"

namespace sof2 {
namespace {

using test::TempFolder;
using test::WriteBytes;
using Items = LineBuffer;

// Pins down how bound messages are found for the viewer's two lists, global and team.
// ScanBoundMessages takes lines in memory and returns both lists; AppendBoundMessagesFrom takes a
// path, adds what it finds to lists the caller keeps, and reports a failed read through notes. The
// scan does not parse the bind command, so lines that are no binds, or have odd blanks, give odd
// items, and the cases fix those results as well.
TEST(ViewerScan, CutsEveryLineAtFixedPlaces) {
    struct Case {
        const char* what;
        LineBuffer lines;
        Items global;
        Items team;
    };
    // The items follow from counting places from 0 with the quotes taken out: the key lies between
    // the first two blanks, and the text starts 5 places after the second blank, or 10 for a team
    // hit. In 'bind F5 say go team' that blank is at 7, so the text starts at 17 and only 'am' is
    // left. With two blanks after bind it is at 5, so the key is empty and the text starts at 10,
    // inside say.
    const Case cases[] = {
        {"global bind", {"bind F5 \"say gg\""}, {"global: gg bind: F5"}, {}},
        {"team bind", {"bind F5 \"say_team gg\""}, {}, {"team: gg bind: F5"}},
        {"bare message", {"bind F5 \"gg\""}, {}, {}},
        {"empty global message", {"bind F5 \"say \""}, {"global:  bind: F5"}, {}},
        {"empty team message", {"bind F5 \"say_team\""}, {}, {"team:  bind: F5"}},
        {"one item per say", {"bind F5 \"say essay\""}, {"global: essay bind: F5", "global: essay bind: F5"}, {}},
        {"a team hit ends the line", {"bind F5 \"say_team say\""}, {}, {"team: say bind: F5"}},
        {"team in the text", {"bind F5 \"say go team\""}, {}, {"team: am bind: F5"}},
        {"Team is not team", {"bind F5 \"say_Team gg\""}, {"global: Team gg bind: F5"}, {}},
        {"Say and SAY do not count", {"bind F5 \"Say x\"", "bind F5 \"SAY x\""}, {}, {}},
        {"two spaces after bind", {"bind  F5 \"say hi\""}, {"global: ay hi bind: "}, {}},
        {"not a bind line", {"seta greeting \"say hi\""}, {"global: hi bind: greeting"}, {}},
        {"quotes in the message go", {"bind F5 \"say \"hi\" there\""}, {"global: hi there bind: F5"}, {}},
        {"team split by a quote", {"bind F5 \"say_te\"am gg\""}, {}, {"team: gg bind: F5"}},
        {"no quotes", {"bind F5 say gg"}, {"global: gg bind: F5"}, {}},
        {"no closing quote", {"bind F5 \"say gg"}, {"global: gg bind: F5"}, {}},
        {"a quoted say alone", {"bind F5 \"say\""}, {"global:  bind: F5"}, {}},
        {"no space keeps the key of the previous hit",
         {"bind F7 \"say_team a\"", "", "echo say"},
         {"global:  bind: F7"},
         {"team: a bind: F7"}},
        {"no previous hit, no key", {"echo say"}, {"global:  bind: "}, {}},
        {"a bare say line", {"bind F8 \"say b\"", "say"}, {"global: b bind: F8", "global:  bind: F8"}, {}},
        {"control characters kept", {"bind F5 \"say \x01^1x\x1F\""}, {"global: \x01^1x\x1F bind: F5"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = ScanBoundMessages(c.lines);
        EXPECT_EQ(found.global, c.global);
        EXPECT_EQ(found.team, c.team);
    }
}

class AppendBoundMessagesFromTest : public ::testing::Test {
protected:
    TempFolder folder;
    Notes notes;
    // Built from folder, so it must be declared after it. The file does not exist until a test
    // makes it.
    std::filesystem::path cfg = folder / "sof2mp.cfg";
    BoundMessages lists;
};

// Nothing is emptied between runs, so a second run over the same file doubles both lists; a caller
// that wants just the file's present state must clear them first.
TEST_F(AppendBoundMessagesFromTest, ListsGrowOnEveryRun) {
    WriteBytes(cfg, "bind F5 \"say gg\"\r\nbind F6 \"say_team go\"\r\n");
    ASSERT_TRUE(AppendBoundMessagesFrom(cfg, notes, lists, SystemFiles()));
    EXPECT_EQ(GlobalCountCaption(lists.global.size()), "global message: 1");
    EXPECT_EQ(TeamCountCaption(lists.team.size()), "team message: 1");
    ASSERT_TRUE(AppendBoundMessagesFrom(cfg, notes, lists, SystemFiles()));
    EXPECT_EQ(lists.global, (Items{"global: gg bind: F5", "global: gg bind: F5"}));
    EXPECT_EQ(lists.team, (Items{"team: go bind: F6", "team: go bind: F6"}));
    EXPECT_EQ(GlobalCountCaption(lists.global.size()), "global message: 2");
    EXPECT_EQ(TeamCountCaption(lists.team.size()), "team message: 2");
    EXPECT_TRUE(notes.said.empty());
}

// A missing file is a success with nothing to add: the old entry stays and no note is made.
TEST_F(AppendBoundMessagesFromTest, MissingFileAddsNothing) {
    lists.global = {"global: old bind: F1"};
    ASSERT_TRUE(AppendBoundMessagesFrom(cfg, notes, lists, SystemFiles()));
    EXPECT_EQ(lists.global, Items{"global: old bind: F1"});
    EXPECT_TRUE(lists.team.empty());
    EXPECT_EQ(GlobalCountCaption(0), "global message: 0");
    EXPECT_EQ(TeamCountCaption(0), "team message: 0");
    EXPECT_TRUE(notes.said.empty());
}

TEST_F(AppendBoundMessagesFromTest, UnreadableFileIsReportedAndAddsNothing) {
    const test::UnreadableFile unreadable(cfg);
    lists.team = {"team: old bind: F1"};
    EXPECT_FALSE(AppendBoundMessagesFrom(cfg, notes, lists, SystemFiles()));
    EXPECT_TRUE(lists.global.empty());
    EXPECT_EQ(lists.team, Items{"team: old bind: F1"});
    // The test stops here if there is no note, since the first one is read next.
    ASSERT_EQ(notes.said.size(), 1u);
    EXPECT_TRUE(notes.said[0].starts_with("error: could not read the file\r\n\r\n" + cfg.string()));
}

}  // namespace
}  // namespace sof2
