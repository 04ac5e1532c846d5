// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "support/held_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/win32_input.h"
#include "text/wide_text.h"
#include "win32/win32_shell.h"

namespace sof2 {
namespace {

using test::Click;

// Main's button, by its name in its table.
constexpr char kBindMessage[] = "Label4";

// The operations started from main's labels on a configuration file in a
// folder of its own; the boxes answer from a script. What every shell does
// with them is in the shell contract; here is what only Windows has.
class Win32FileOperationsTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path cfg = folder / "sof2mp.cfg";
    test::ScriptedDialogs dialogs;
    Win32Shell windows{dialogs};

    void SetUp() override {
        windows.program().UseInstallation(WideToUtf8(folder.path().wstring()), SystemNativePath);
        windows.program().ShowMain();
    }
    FormWindow& main() { return windows.window(WindowId::Main); }
    HWND Box(const BoxPlace& place) { return windows.Box(place); }
};

// A bind to a file that cannot be replaced now (another program holds it,
// letting others only read it beside) or at all (read-only): the error
// alone is shown, never a confirmation, and the file stays whole.
TEST_F(Win32FileOperationsTest, ABindThatCannotBeWrittenShowsOnlyTheError) {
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
        std::optional<test::HeldFile> held;
        if (c.readOnly) {
            ASSERT_TRUE(SetFileAttributesW(cfg.c_str(), FILE_ATTRIBUTE_READONLY));
        } else {
            held.emplace(cfg, 6000, test::HeldFile::Sharing::Read);
            ASSERT_TRUE(held->holding());
        }
        dialogs.transcript.clear();
        dialogs.promptAnswers = {"F15", "n"};
        SetWindowTextW(Box(kNameBox), L"^1Locked");
        Click(main(), kBindMessage);

        ASSERT_EQ(dialogs.transcript.size(), 3u);
        EXPECT_TRUE(dialogs.transcript[0].starts_with("prompt: bind to:"));
        EXPECT_TRUE(dialogs.transcript[1].starts_with("prompt: Team only?"));
        EXPECT_TRUE(dialogs.transcript[2].starts_with(c.begins)) << dialogs.transcript[2];
        EXPECT_TRUE(dialogs.transcript[2].ends_with(c.ends)) << dialogs.transcript[2];
        held.reset();
        SetFileAttributesW(cfg.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(test::ReadBytes(cfg), old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

}  // namespace
}  // namespace sof2
