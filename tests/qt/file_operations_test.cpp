// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "qt/qt_shell.h"
#include "support/caption.h"
#include "support/game_prefix.h"
#include "support/qt_click.h"
#include "support/qt_gtest.h"
#include "support/qt_message_lists.h"
#include "support/scripted_dialogs.h"
#include "support/unreadable_file.h"

namespace sof2 {
namespace {

using test::Click;

// Main's controls and the viewer's, by their names in the windows' tables.
constexpr char kWhiteSwatch[] = "Label12";  // "^7"
constexpr char kRingedOne[] = "Image1";     // code 28
constexpr char kSetMpName[] = "setmp";
constexpr char kBindMessage[] = "Label4";
constexpr char kViewAll[] = "Label38";
constexpr char kRemovePicked[] = "remove";  // on the viewer

// Members are built in the order they stand and destroyed in reverse: the dialogs exist before the
// shell takes them and outlive it. Each test gets its own prefix, script and windows.
struct Fixture {
    test::GamePrefix prefix;
    test::ScriptedDialogs dialogs;
    QtShell windows{dialogs};
    Fixture() {
        // The installation is set before Main shows, so no click can come while the program has no
        // folder to work in.
        windows.program().UseInstallation(test::GamePrefix::kConfigDir, SystemNativePath);
        windows.program().ShowMain();
    }
    FormWindow& main() { return windows.window(WindowId::Main); }
    QString Caption(LabelPlace label) { return QString::fromStdString(test::CaptionOf(windows.program(), label)); }
};

// Gives every row in order, so comparing the result with a whole list also catches a row that is
// there twice.
QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}

void CompareBytes(const std::filesystem::path& path, const std::string& expected) {
    // A mismatch does not end the test, so the checks on what was said still run after it.
    EXPECT_EQ(test::ReadBytes(path), expected);
}

// Each swatch writes at the cursor: with it at 1, "Ab" becomes "A^7b"; at 4, the end, code 28 (1C)
// is appended.
TEST(QtFileOperationsTest, PaletteClicksThenSetMpNameWriteTheBytes) {
    Fixture f;
    test::WriteBytes(f.prefix.ConfigFile(), "seta sv_x \"1\"\nseta name \"old\"\r\nbind F1 \"say seta name x\"\r\n");
    f.windows.nameBox()->setText(QStringLiteral("Ab"));
    f.windows.nameBox()->setCursorPosition(1);
    Click(f.main(), kWhiteSwatch);
    EXPECT_EQ(f.windows.nameBox()->text(), QStringLiteral("A^7b"));
    f.windows.nameBox()->setCursorPosition(4);
    Click(f.main(), kRingedOne);
    Click(f.main(), kSetMpName);

    // Only the name line changes its text. The F1 line merely has "seta name x" within its message
    // and must stay. The first line came with a bare LF and leaves with CRLF, as every line is
    // written with one.
    CompareBytes(f.prefix.ConfigFile(), "seta sv_x \"1\"\r\nseta name \"A^7b\x1C\"\r\nbind F1 \"say seta name x\"\r\n");
    EXPECT_EQ(f.dialogs.transcript, std::vector<std::string>{"message: multiplayer name set to A^7b\x1C"});
}

// The lists show the file as it is, however often they are opened.
TEST(QtFileOperationsTest, BindThenViewTwiceListsTheFileOnce) {
    Fixture f;
    test::WriteBytes(f.prefix.ConfigFile(), "bind F5 \"say hi\"\r\nbind F6 \"say_team go\"\r\n");
    f.windows.nameBox()->setText(QStringLiteral("gg"));
    // The key comes first, then whether the message is for the team: "y" writes say_team. The file
    // already binds F5, and the one question asked is answered yes.
    f.dialogs.promptAnswers = {"f5", "y"};
    f.dialogs.yesNoAnswers = {true};
    Click(f.main(), kBindMessage);
    // Keys match whatever their case: the answer f5 replaces the F5 line where it stands, with the
    // key written as it was typed, and no second bind is added.
    CompareBytes(f.prefix.ConfigFile(), "bind f5 \"say_team gg\"\r\nbind F6 \"say_team go\"\r\n");
    EXPECT_EQ(f.dialogs.transcript.back(), std::string("message: team message: 'gg' was bound to f5"));

    // The file changes behind the program's back, so the viewer must read it afresh; lines kept
    // from the bind above would list "gg" as a team message.
    test::WriteBytes(f.prefix.ConfigFile(), "bind F5 \"say hi\"\r\nbind F6 \"say_team go\"\r\n");
    Click(f.main(), kViewAll);
    EXPECT_TRUE(f.windows.IsShown(WindowId::ViewBinds));
    // A viewer that added to its lists on opening, instead of filling them anew, would show two
    // rows and count 2 after the second click.
    f.windows.Hide(WindowId::ViewBinds);
    Click(f.main(), kViewAll);
    EXPECT_TRUE(f.windows.IsShown(WindowId::ViewBinds));

    EXPECT_EQ(Items(*test::MessageListOf(f.windows, MessageList::Global)), QStringList{"global: hi bind: F5"});
    EXPECT_EQ(Items(*test::MessageListOf(f.windows, MessageList::Team)), QStringList{"team: go bind: F6"});
    // The caption stands on several labels, and each one must carry the new count.
    for (const LabelPlace label : kGlobalCountCaption) EXPECT_EQ(f.Caption(label), QStringLiteral("global message: 1"));
    for (const LabelPlace label : kTeamCountCaption) EXPECT_EQ(f.Caption(label), QStringLiteral("team message: 1"));
}

// A message picked in the viewer goes with its key's line, after a
// question naming both; the viewer then shows the file as it is.
TEST(QtFileOperationsTest, RemovingAPickedMessageUnbindsItsKey) {
    Fixture f;
    const std::string before = "seta a \"1\"\r\nbind F5 \"say hi\"\r\nbind F6 \"say_team go\"\r\nbind F50 x\r\n";
    test::WriteBytes(f.prefix.ConfigFile(), before);
    Click(f.main(), kViewAll);
    auto* team = test::MessageListOf(f.windows, MessageList::Team);
    // Row 0 is the only team message, "go" on F6.
    team->setCurrentRow(0);
    // The first click is answered no, the second yes. Nothing is picked again between them, so a
    // refusal must leave both the file and the selection alone for the second click to ask the
    // same question.
    f.dialogs.yesNoAnswers = {false, true};
    Click(f.windows.window(WindowId::ViewBinds), kRemovePicked);
    CompareBytes(f.prefix.ConfigFile(), before);
    Click(f.windows.window(WindowId::ViewBinds), kRemovePicked);
    // F6's line goes whole; the other binds keep their text and order.
    CompareBytes(f.prefix.ConfigFile(), "seta a \"1\"\r\nbind F5 \"say hi\"\r\nbind F50 x\r\n");
    const std::string question =
        "ask: Remove the message 'go' bound to F6?\r\n\r\nEvery line of sof2mp.cfg that "
        "binds F6 goes.";
    EXPECT_EQ(f.dialogs.transcript, (std::vector<std::string>{question, question}));
    // The viewer stays open and follows the file without being reopened: the team list empties and
    // its caption falls to 0, while the global message stays.
    EXPECT_EQ(team->count(), 0);
    EXPECT_EQ(f.Caption(kTeamCountCaption[0]), QStringLiteral("team message: 0"));
    EXPECT_EQ(test::MessageListOf(f.windows, MessageList::Global)->count(), 1);
}

// Nothing is said bound that was not written: only the error shows.
TEST(QtFileOperationsTest, BindToAReadOnlyFileShowsOnlyTheError) {
    Fixture f;
    const std::string before = "seta name \"old\"\r\n";
    test::WriteBytes(f.prefix.ConfigFile(), before);
    // The file can still be read but not written, so the bind gets as far as its save before it
    // fails.
    std::filesystem::permissions(f.prefix.ConfigFile(), std::filesystem::perms::owner_read);
    f.windows.nameBox()->setText(QStringLiteral("^1Locked"));
    f.dialogs.promptAnswers = {"F15", "n"};
    Click(f.main(), kBindMessage);
    CompareBytes(f.prefix.ConfigFile(), before);
    // The two prompts, then the error alone.
    ASSERT_EQ(f.dialogs.transcript.size(), std::size_t(3));
    // The third entry stands where a successful bind would say the message was bound.
    EXPECT_TRUE(f.dialogs.transcript[2].starts_with("message: error: uncheck read-only\r\n\r\n"));
    EXPECT_TRUE(f.dialogs.transcript[2].ends_with("sof2mp.cfg"));
}

// A name pasted from a web page may carry double quotes, which would end
// the name line's quotes: refused, and said why.
TEST(QtFileOperationsTest, APastedQuoteIsRefusedAndNothingWritten) {
    Fixture f;
    const std::string before = "seta name \"old\"\r\n";
    test::WriteBytes(f.prefix.ConfigFile(), before);
    // Put between the line's quotes, this would read seta name "x";unbindall;"" and run unbindall
    // as a command of its own.
    f.windows.nameBox()->setText(QStringLiteral("x\";unbindall;\""));
    Click(f.main(), kSetMpName);
    CompareBytes(f.prefix.ConfigFile(), before);
    EXPECT_EQ(f.dialogs.transcript,
              std::vector<std::string>{"message: error: the name was not set\r\n\r\nThe name holds a double quote, "
                                       "which sof2mp.cfg cannot hold: it would end the line's quotes, and the rest "
                                       "would run as console commands.\r\n\r\nNothing was written."});
}

TEST(QtFileOperationsTest, UnreadableFileIsReportedAndNothingWritten) {
    Fixture f;
    const test::UnreadableFile unreadable(f.prefix.ConfigFile());
    // Setting the name fails on reading, not writing: the file's other lines must be known before
    // it can be written back, or they would be lost.
    Click(f.main(), kSetMpName);
    Click(f.main(), kViewAll);
    EXPECT_EQ(f.dialogs.transcript.size(), std::size_t(2));
    for (const auto& line : f.dialogs.transcript)
        EXPECT_TRUE(line.starts_with("message: error: could not read the file"));
    EXPECT_TRUE(unreadable.Untouched());
    // A failed read gives an empty viewer with a count of 0, in step with each other.
    EXPECT_EQ(test::MessageListOf(f.windows, MessageList::Global)->count(), 0);
    EXPECT_EQ(f.Caption(kGlobalCountCaption[0]), QStringLiteral("global message: 0"));
}

TEST(QtFileOperationsTest, FolderNotOnThisSystemIsSaidAndNothingWritten) {
    Fixture f;
    // Takes the place of the folder the fixture set. A network path in Windows' spelling has no
    // place on this system.
    f.windows.program().UseInstallation("\\\\server\\games\\base\\mp", SystemNativePath);
    Click(f.main(), kSetMpName);
    // No prompt answers are scripted and no prompt may show: the folder is checked before the user
    // is asked for a key. For a read-only file the prompts come first.
    Click(f.main(), kBindMessage);
    // The path is shown in the Windows spelling it was given in, with the file's name added after
    // a backslash.
    const std::string said =
        "message: error: the game's folder is not on this system\r\n\r\n\\\\server\\games\\base\\mp\\sof2mp.cfg";
    EXPECT_EQ(f.dialogs.transcript, (std::vector<std::string>{said, said}));
    // Nor may either click fall back to the folder that was in use before.
    EXPECT_TRUE(std::filesystem::is_empty(f.prefix.MpFolder()));
}

}  // namespace
}  // namespace sof2
