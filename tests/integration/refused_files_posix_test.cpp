// SPDX-License-Identifier: MIT
// Places the system will not let the verbs write, on POSIX: a folder or a
// link to a missing file in the file's place, a folder that takes no new files.
#include <gtest/gtest.h>

#include "binds/bind_message.h"
#include "name/set_name.h"
#include "support/config_file_test.h"
#include "support/game_running.h"
#include "support/memory_files.h"
#include "support/refused_replace.h"
#include "support/windows_verbs.h"

namespace sof2 {
namespace {

using test::ReadBytes;
using test::WriteBytes;
using Transcript = std::vector<std::string>;
using RefusalTest = test::ConfigFileTest;

const std::string kKeyPrompt = "prompt: bind to:\r\n\r\nTo bind to the numpad type 'KP_' and the key [KP_*]";
const std::string kTeamPrompt = "prompt: Team only? (y/n) [n]";

// A folder in the file's place must not read as a missing file that the
// save then creates: the operations stop at the read, before any confirmation.
TEST_F(RefusalTest, OperationsStopAtAFolderInTheFilesPlace) {
    std::filesystem::create_directory(cfg);
    WriteBytes(cfg / "inside", "kept");
    const std::string said = "message: error: not an ordinary file\r\n\r\n" + cfg.string() +
                             "\r\n\r\nThis is a folder, not a file.\r\n\r\nNothing was written.";

    test::SetMpName(cfg, "New", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, Transcript{said});

    dialogs.transcript.clear();
    dialogs.promptAnswers = {"F5", "n"};
    test::BindMessage(cfg, "gg", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, (Transcript{kKeyPrompt, kTeamPrompt, said}));

    EXPECT_TRUE(std::filesystem::is_directory(cfg));
    EXPECT_EQ(ReadBytes(cfg / "inside"), "kept");
}

// A link whose file is gone (a disk taken out) is no missing file to make
// anew: the link would become a plain file, and the real one lost for good.
TEST_F(RefusalTest, ALinkToAMissingFileStaysALink) {
    const auto target = folder / "stick" / "sof2mp.cfg";
    std::filesystem::create_symlink(target, cfg);
    const std::string said = "message: error: not an ordinary file\r\n\r\n" + cfg.string() +
                             "\r\n\r\nThis is a link to " + target.string() +
                             ", which is missing (a disk taken out?). The link is left as it is.\r\n\r\nNothing "
                             "was written.";
    test::SetMpName(cfg, "New", dialogs, test::GameNotRunning, SystemFileAccess());
    EXPECT_EQ(dialogs.transcript, Transcript{said});
    EXPECT_TRUE(std::filesystem::is_symlink(cfg));
    EXPECT_EQ(std::filesystem::read_symlink(cfg), target);
    EXPECT_EQ(InspectPath(cfg), PathKind::BrokenLink);
    // Below the edit step too: a save never puts a file in the link's place.
    EXPECT_EQ(ReplaceFileAtomically(cfg, "x\r\n").status, ReplaceStatus::NotOrdinary);
    EXPECT_TRUE(std::filesystem::is_symlink(cfg));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no lock file left";
}

TEST_F(RefusalTest, SetNameInAFolderThatTakesNoNewFilesIsNotConfirmed) {
    WriteBytes(cfg, "seta name \"Old\"\r\n");
    test::RefusedReplace files({ReplaceStatus::FolderRefused, "Operation not permitted", {}, folder.path(), {}, {}});
    test::FakeElevation elevation;
    elevation.possible = false;
    test::SetMpName(cfg, "New", dialogs, test::GameNotRunning, {files, elevation});
    EXPECT_EQ(dialogs.transcript, Transcript{"message: error: could not write the file\r\n\r\n" + cfg.string() +
                                             "\r\n\r\nThe folder " + folder.path().string() +
                                             " does not allow new files in it (Operation not permitted)."
                                             "\r\n\r\nThe file was left as it was."});
}

}  // namespace
}  // namespace sof2
