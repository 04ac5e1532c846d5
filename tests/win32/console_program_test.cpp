// SPDX-License-Identifier: MIT
// sof2name.com as cmd and scripts start it: in a console, whose code page it
// must leave as it was (cmd reads the rest of a running batch file in it),
// and into a pipe, whose reader may have gone.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Copied beside the test when it is built.
std::filesystem::path ConsoleProgram() {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return std::filesystem::path(self).parent_path() / L"sof2name.com";
}

// Runs sof2name.com with words (a command line's rest), its output and error
// on output; its exit status.
DWORD RunConsoleProgram(const std::wstring& words, HANDLE output) {
    std::wstring commandLine = L"\"" + ConsoleProgram().wstring() + L"\" " + words;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        return static_cast<DWORD>(-1);
    WaitForSingleObject(started.hProcess, 60000);
    DWORD status = static_cast<DWORD>(-1);
    GetExitCodeProcess(started.hProcess, &status);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return status;
}

SECURITY_ATTRIBUTES Inherited() { return {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE}; }

class ConsoleProgramTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path config = folder / "sof2mp.cfg";

    void SetUp() override { WriteBytes(config, "seta name \"Old\"\r\nbind F5 \"say g\xE9\"\r\n"); }

    std::wstring ConfigOption() const { return L" --config \"" + config.wstring() + L"\""; }
};

TEST_F(ConsoleProgramTest, APipeGetsUtf8) {
    auto inherited = Inherited();
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    ASSERT_TRUE(CreatePipe(&reader, &writer, &inherited, 0));
    SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0);
    // The few lines fit in the pipe, so the program ends before they are read.
    EXPECT_EQ(RunConsoleProgram(L"binds" + ConfigOption(), writer), 0u);
    CloseHandle(writer);
    std::string printed;
    char buffer[256];
    DWORD read = 0;
    while (ReadFile(reader, buffer, sizeof buffer, &read, nullptr) && read > 0) printed.append(buffer, read);
    CloseHandle(reader);
    EXPECT_EQ(printed, "global: g\xC3\xA9 bind: F5\r\n");
}

TEST_F(ConsoleProgramTest, APipeWhoseReaderWentFailsAListButNotAChange) {
    struct Case {
        std::wstring words;
        DWORD status;
        std::string file;
    };
    const std::string file = "seta name \"Old\"\r\nbind F5 \"say g\xE9\"\r\n";
    const Case cases[] = {
        {L"binds", 1, file},
        {L"--version", 1, file},
        {L"set-name New", 0, "seta name \"New\"\r\nbind F5 \"say g\xE9\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.words));
        WriteBytes(config, file);
        auto inherited = Inherited();
        HANDLE reader = nullptr;
        HANDLE writer = nullptr;
        ASSERT_TRUE(CreatePipe(&reader, &writer, &inherited, 0));
        CloseHandle(reader);
        EXPECT_EQ(RunConsoleProgram(c.words + ConfigOption(), writer), c.status);
        CloseHandle(writer);
        EXPECT_EQ(ReadBytes(config), c.file);
    }
}

// What the console shows, from its first line to the cursor's.
std::wstring ConsoleText(HANDLE screen) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwCursorPosition.Y + 1);
    std::wstring text(cells, L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, text.data(), cells, COORD{0, 0}, &read);
    text.resize(read);
    return text;
}

TEST_F(ConsoleProgramTest, AConsoleKeepsItsCodePageAndShowsTheText) {
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    ASSERT_TRUE(SetConsoleOutputCP(850));
    ASSERT_TRUE(SetConsoleCP(850));
    auto inherited = Inherited();
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inherited, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(screen, INVALID_HANDLE_VALUE);

    EXPECT_EQ(RunConsoleProgram(L"binds" + ConfigOption(), screen), 0u);
    EXPECT_EQ(GetConsoleOutputCP(), 850u);
    EXPECT_EQ(GetConsoleCP(), 850u);
    // The character drawn, whatever the code page.
    const std::wstring shown = ConsoleText(screen);
    EXPECT_NE(shown.find(L"global: g\u00E9 bind: F5"), std::wstring::npos) << WideToUtf8(shown);
    CloseHandle(screen);
    FreeConsole();
}

}  // namespace
}  // namespace sof2
