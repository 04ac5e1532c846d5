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

namespace sof2 {
namespace {

using test::Click;

// What only the Qt shell's tests check of the operations; those of every
// shell are in the shell contract. Main's controls and the viewer's, by
// their names in the windows' tables.
constexpr char kSetMpName[] = "setmp";
constexpr char kBindMessage[] = "Label4";
constexpr char kViewAll[] = "Label38";
constexpr char kRemovePicked[] = "remove";  // on the viewer

struct Fixture {
    test::GamePrefix prefix;
    test::ScriptedDialogs dialogs;
    QtShell windows{dialogs};
    Fixture() {
        windows.program().UseInstallation(test::GamePrefix::kConfigDir, SystemNativePath);
        windows.program().ShowMain();
    }
    FormWindow& main() { return windows.window(WindowId::Main); }
    QString Caption(LabelPlace label) { return QString::fromStdString(test::CaptionOf(windows.program(), label)); }
};

void CompareBytes(const std::filesystem::path& path, const std::string& expected) {
    EXPECT_EQ(test::ReadBytes(path), expected);
}

// A message picked in the viewer goes with its key's line, after a
// question naming both; the viewer then shows the file as it is.
TEST(QtFileOperationsTest, RemovingAPickedMessageUnbindsItsKey) {
    Fixture f;
    const std::string before = "seta a \"1\"\r\nbind F5 \"say hi\"\r\nbind F6 \"say_team go\"\r\nbind F50 x\r\n";
    test::WriteBytes(f.prefix.ConfigFile(), before);
    Click(f.main(), kViewAll);
    auto* team = test::MessageListOf(f.windows, MessageList::Team);
    team->setCurrentRow(0);
    f.dialogs.yesNoAnswers = {false, true};
    Click(f.windows.window(WindowId::ViewBinds), kRemovePicked);
    CompareBytes(f.prefix.ConfigFile(), before);
    Click(f.windows.window(WindowId::ViewBinds), kRemovePicked);
    CompareBytes(f.prefix.ConfigFile(), "seta a \"1\"\r\nbind F5 \"say hi\"\r\nbind F50 x\r\n");
    const std::string question =
        "ask: Remove the message 'go' bound to F6?\r\n\r\nEvery line of sof2mp.cfg that "
        "binds F6 goes.";
    EXPECT_EQ(f.dialogs.transcript, (std::vector<std::string>{question, question}));
    EXPECT_EQ(team->count(), 0);
    EXPECT_EQ(f.Caption(kTeamCountCaption[0]), QStringLiteral("team message: 0"));
    EXPECT_EQ(test::MessageListOf(f.windows, MessageList::Global)->count(), 1);
}

// Nothing is said bound that was not written: only the error shows.
TEST(QtFileOperationsTest, BindToAReadOnlyFileShowsOnlyTheError) {
    Fixture f;
    const std::string before = "seta name \"old\"\r\n";
    test::WriteBytes(f.prefix.ConfigFile(), before);
    std::filesystem::permissions(f.prefix.ConfigFile(), std::filesystem::perms::owner_read);
    f.windows.nameBox()->setText(QStringLiteral("^1Locked"));
    f.dialogs.promptAnswers = {"F15", "n"};
    Click(f.main(), kBindMessage);
    CompareBytes(f.prefix.ConfigFile(), before);
    // The two prompts, then the error alone.
    ASSERT_EQ(f.dialogs.transcript.size(), std::size_t(3));
    EXPECT_TRUE(f.dialogs.transcript[2].starts_with("message: error: uncheck read-only\r\n\r\n"));
    EXPECT_TRUE(f.dialogs.transcript[2].ends_with("sof2mp.cfg"));
}

// A name pasted from a web page may carry double quotes, which would end
// the name line's quotes: refused, and said why.
TEST(QtFileOperationsTest, APastedQuoteIsRefusedAndNothingWritten) {
    Fixture f;
    const std::string before = "seta name \"old\"\r\n";
    test::WriteBytes(f.prefix.ConfigFile(), before);
    f.windows.nameBox()->setText(QStringLiteral("x\";unbindall;\""));
    Click(f.main(), kSetMpName);
    CompareBytes(f.prefix.ConfigFile(), before);
    EXPECT_EQ(f.dialogs.transcript,
              std::vector<std::string>{"message: error: the name was not set\r\n\r\nThe name holds a double quote, "
                                       "which sof2mp.cfg cannot hold: it would end the line's quotes, and the rest "
                                       "would run as console commands.\r\n\r\nNothing was written."});
}

TEST(QtFileOperationsTest, FolderNotOnThisSystemIsSaidAndNothingWritten) {
    Fixture f;
    f.windows.program().UseInstallation("\\\\server\\games\\base\\mp", SystemNativePath);
    Click(f.main(), kSetMpName);
    Click(f.main(), kBindMessage);
    const std::string said =
        "message: error: the game's folder is not on this system\r\n\r\n\\\\server\\games\\base\\mp\\sof2mp.cfg";
    EXPECT_EQ(f.dialogs.transcript, (std::vector<std::string>{said, said}));
    EXPECT_TRUE(std::filesystem::is_empty(f.prefix.MpFolder()));
}

}  // namespace
}  // namespace sof2
