// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "support/caption.h"
#include "support/held_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/unreadable_file.h"
#include "support/win32_input.h"
#include "text/wide_text.h"
#include "win32/win32_shell.h"

namespace sof2 {
namespace {

using test::Click;

// Main's controls, by their names in its table.
constexpr char kWhiteSwatch[] = "Label12";  // "^7"
constexpr char kRingedOne[] = "Image1";     // code 28
constexpr char kSetMpName[] = "setmp";
constexpr char kBindMessage[] = "Label4";
constexpr char kViewAll[] = "Label38";

// Reads a list box through window messages alone, so the tests compare what the control itself
// holds and in its own order. An empty list gives an empty vector.
std::vector<std::wstring> Items(HWND list) {
    std::vector<std::wstring> items;
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
        // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT also writes, hence the
        // extra character. The resize to the copied length then cuts that null off, otherwise no
        // comparison with a plain literal would match.
        std::wstring item(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
        item.resize(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
        items.push_back(item);
    }
    return items;
}

// The operations started from main's labels on a configuration file in a
// folder of its own; the boxes answer from a script.
class Win32FileOperationsTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of declaration.
    std::filesystem::path cfg = folder / "sof2mp.cfg";
    test::ScriptedDialogs dialogs;
    // Takes dialogs by reference, so dialogs has to be declared first. It is then also destroyed
    // last.
    Win32Shell windows{dialogs};

    void SetUp() override {
        // Points the program at the temporary folder before main is shown, so that the clicks
        // below work on cfg. The path goes in as UTF-8.
        windows.program().UseInstallation(WideToUtf8(folder.path().wstring()), SystemNativePath);
        windows.program().ShowMain();
    }
    FormWindow& main() { return windows.window(WindowId::Main); }
    HWND Box(const BoxPlace& place) { return windows.Box(place); }
};

// The caret stands at 1 in "Ab", so the swatch gives "A^7b". The symbol lands behind the b, not
// behind the "^7".
TEST_F(Win32FileOperationsTest, PaletteClicksThenSetMpNameWriteTheBytes) {
    // The first line ends in a bare line feed and comes back with CR LF. The bind line contains
    // "seta name" only inside its text, so it must not be taken for the name's line.
    test::WriteBytes(cfg, "seta sv_x \"1\"\nseta name \"old\"\r\nbind F1 \"say seta name x\"\r\n");
    SetWindowTextW(Box(kNameBox), L"Ab");
    SendMessageW(Box(kNameBox), EM_SETSEL, 1, 1);
    Click(main(), kWhiteSwatch);
    Click(main(), kRingedOne);
    EXPECT_EQ(WindowText(Box(kNameBox)), L"A^7b\x241c") << "the symbol shown as a glyph";
    Click(main(), kSetMpName);
    // The box shows the glyph U+241C, but the file must get the byte 0x1C, as must the message
    // below.
    EXPECT_EQ(test::ReadBytes(cfg), "seta sv_x \"1\"\r\nseta name \"A^7b\x1C\"\r\nbind F1 \"say seta name x\"\r\n");
    EXPECT_EQ(dialogs.transcript, std::vector<std::string>{"message: multiplayer name set to A^7b\x1C"});
}

TEST_F(Win32FileOperationsTest, BindThenViewTwiceListsTheFileOnce) {
    test::WriteBytes(cfg, "bind F5 \"say hi\"\r\nbind F6 \"say_team go\"\r\n");
    SetWindowTextW(Box(kNameBox), L"gg");
    // The first answer is the key, the second the one to "Team only?". The typed "f5" finds the
    // line of "F5" regardless of case, replaces it where it stands and leaves its own spelling in
    // the file.
    dialogs.promptAnswers = {"f5", "y"};
    dialogs.yesNoAnswers = {true};
    Click(main(), kBindMessage);
    EXPECT_EQ(test::ReadBytes(cfg), "bind f5 \"say_team gg\"\r\nbind F6 \"say_team go\"\r\n");
    EXPECT_EQ(dialogs.transcript.back(), "message: team message: 'gg' was bound to f5");

    // Puts the first contents back, so the viewer has exactly one global and one team message to
    // list, whatever the bind above wrote.
    test::WriteBytes(cfg, "bind F5 \"say hi\"\r\nbind F6 \"say_team go\"\r\n");
    Click(main(), kViewAll);
    EXPECT_TRUE(windows.IsShown(WindowId::ViewBinds));
    windows.Hide(WindowId::ViewBinds);
    // The second view must start from empty lists. If it added to those of the first, each list
    // would hold its message twice and the counts would be off.
    Click(main(), kViewAll);
    EXPECT_TRUE(windows.IsShown(WindowId::ViewBinds));
    EXPECT_EQ(Items(Box(MessageListBox(MessageList::Global))), (std::vector<std::wstring>{L"global: hi bind: F5"}));
    EXPECT_EQ(Items(Box(MessageListBox(MessageList::Team))), (std::vector<std::wstring>{L"team: go bind: F6"}));
    for (const LabelPlace label : kGlobalCountCaption)
        EXPECT_EQ(test::CaptionOf(windows.program(), label), "global message: 1");
    for (const LabelPlace label : kTeamCountCaption)
        EXPECT_EQ(test::CaptionOf(windows.program(), label), "team message: 1");
}

// A bind to a file that cannot be replaced now (another program holds it,
// letting others only read it beside) or at all (read-only): the error
// alone is shown, never a confirmation, and the file stays whole.
TEST_F(Win32FileOperationsTest, ABindThatCannotBeWrittenShowsOnlyTheError) {
    // Has no bind for F15, the key used below, and is compared byte for byte at the end of each
    // round.
    const std::string old = "seta name \"Old\"\r\nbind F5 \"say hi\"\r\n";
    const std::string path = WideToUtf8(cfg.wstring());
    const struct {
        const char* what;
        bool readOnly;
        std::string begins, ends;  // of the one message after the prompts
    } cases[] = {
        {"held by another program", false,
         "message: error: could not write the file\r\n\r\n" + path +
             "\r\n\r\nAnother program has the file open. Try again in a moment.",
         "\r\n\r\nThe file was left as it was."},
        {"read-only", true, "message: error: uncheck read-only", "\r\n\r\n" + path},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteBytes(cfg, old);
        // Filled in the first case only. Being declared inside the loop, it also lets go of the
        // file if an assertion leaves the round early.
        std::optional<test::HeldFile> held;
        if (c.readOnly) {
            ASSERT_TRUE(SetFileAttributesW(cfg.c_str(), FILE_ATTRIBUTE_READONLY));
        } else {
            // Sharing reads lets the program still load the file, so it is the write that fails.
            held.emplace(cfg, 6000, test::HeldFile::Sharing::Read);
            ASSERT_TRUE(held->holding());
        }
        // Both rounds use the same dialogs, and the checks below count entries from the start.
        dialogs.transcript.clear();
        dialogs.promptAnswers = {"F15", "n"};
        SetWindowTextW(Box(kNameBox), L"^1Locked");
        Click(main(), kBindMessage);

        // Two prompts and one error make three, so a confirmation would show up as a fourth. It
        // asserts because the lines below index the transcript.
        ASSERT_EQ(dialogs.transcript.size(), 3u);
        EXPECT_TRUE(dialogs.transcript[0].starts_with("prompt: bind to:"));
        EXPECT_TRUE(dialogs.transcript[1].starts_with("prompt: Team only?"));
        EXPECT_TRUE(dialogs.transcript[2].starts_with(c.begins)) << dialogs.transcript[2];
        // Start and end are checked apart, which leaves the text between them open.
        EXPECT_TRUE(dialogs.transcript[2].ends_with(c.ends)) << dialogs.transcript[2];
        held.reset();
        // Takes the read-only mark off again, as it would stand in the way of later writes to the
        // file and of its deletion.
        SetFileAttributesW(cfg.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(test::ReadBytes(cfg), old);
        // Counts the folder's entries: only cfg may be there, so a failed write must leave no
        // extra file behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

TEST_F(Win32FileOperationsTest, UnreadableFileIsReportedAndNothingWritten) {
    const test::UnreadableFile unreadable(cfg);
    Click(main(), kSetMpName);
    Click(main(), kViewAll);
    // One entry for each click: neither operation goes on to a prompt or a confirmation after the
    // failed read.
    ASSERT_EQ(dialogs.transcript.size(), 2u);
    for (const auto& line : dialogs.transcript)
        EXPECT_TRUE(line.starts_with("message: error: could not read the file"));
    EXPECT_TRUE(unreadable.Untouched());
    EXPECT_EQ(windows.MessageCount(MessageList::Global), 0u);
    EXPECT_EQ(test::CaptionOf(windows.program(), kGlobalCountCaption[0]), "global message: 0");
}

}  // namespace
}  // namespace sof2
