// SPDX-License-Identifier: MIT
// sof2name.com as scripts and launchers run it: many commands on one file,
// started at the same moment, each a process of its own.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/held_file.h"
#include "support/temp_folder.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

// sof2name.com, in its build folder (SOF2_CONSOLE_FOLDER, from this test's).
std::filesystem::path ConsoleProgram() {
    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return (std::filesystem::path(self).parent_path() / SOF2_CONSOLE_FOLDER / L"sof2name.com").lexically_normal();
}

// One sof2name.com, made ready but held until Start, so that a round starts
// together; what it prints goes to a file of its own.
class Command {
public:
    Command(const std::wstring& arguments, const std::filesystem::path& output) : output_(output) {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        printed_ = CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = printed_;
        startup.hStdError = printed_;
        const auto program = ConsoleProgram();
        std::wstring commandLine = L"\"" + program.wstring() + L"\" " + arguments;
        made_ = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                               CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup, &info_);
    }
    ~Command() {
        if (made_) {
            TerminateProcess(info_.hProcess, 1);
            CloseHandle(info_.hThread);
            CloseHandle(info_.hProcess);
        }
        CloseHandle(printed_);
    }
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    bool made() const { return made_; }
    void Start() const { ResumeThread(info_.hThread); }
    // Its exit status, once it has ended.
    DWORD Status() const {
        DWORD status = 1;
        if (WaitForSingleObject(info_.hProcess, 120'000) != WAIT_OBJECT_0) return 1;
        GetExitCodeProcess(info_.hProcess, &status);
        return status;
    }
    std::string Printed() const { return test::ReadBytes(output_); }

private:
    std::filesystem::path output_;
    HANDLE printed_;
    PROCESS_INFORMATION info_{};
    bool made_ = false;
};

std::multiset<std::string> LinesOf(const std::string& bytes) {
    std::multiset<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.insert(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

constexpr int kRounds = 4;
constexpr int kBindsARound = 8;

// Eight binds, each of its own key, and a set-name, on one file at the same
// moment, round after round: every command that ends with 0 has its line in
// the file, and no other line is lost.
TEST(CommandsAtOnce, NoCommandLosesAnother) {
    const test::TempFolder folder;
    const auto cfg = folder / "sof2mp.cfg";
    std::string name = "seta name \"Start\"";
    std::multiset<std::string> expected = {"seta cl_x \"1\"", "bind MOUSE2 \"+attack\"", "seta sv_y \"2\""};
    std::string bytes = name + "\r\n";
    for (const auto& line : expected) bytes += line + "\r\n";
    expected.insert(name);
    test::WriteBytes(cfg, bytes);
    const std::wstring config = L" --config \"" + cfg.wstring() + L"\"";

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::unique_ptr<Command>> commands;
        std::vector<std::string> lines;
        for (int k = 0; k < kBindsARound; ++k) {
            const std::string key = "JOY" + std::to_string(1 + round * kBindsARound + k);  // 32 keys the game knows
            const std::string message = "round " + std::to_string(round) + " key " + std::to_string(k);
            lines.push_back("bind " + key + " \"say " + message + "\"");
            commands.push_back(std::make_unique<Command>(Utf8ToWide("bind " + key + " \"" + message + "\"") + config,
                                                         folder / ("out" + std::to_string(k))));
        }
        const std::string newName = "Round" + std::to_string(round);
        lines.push_back("seta name \"" + newName + "\"");
        commands.push_back(std::make_unique<Command>(Utf8ToWide("set-name " + newName) + config, folder / "out-name"));
        for (const auto& command : commands) ASSERT_TRUE(command->made());
        for (const auto& command : commands) command->Start();

        for (std::size_t i = 0; i < commands.size(); ++i) {
            const DWORD status = commands[i]->Status();
            EXPECT_EQ(status, 0u) << lines[i] << ": " << commands[i]->Printed();
            if (status != 0) continue;
            if (lines[i].starts_with("seta name ")) {
                expected.erase(expected.find(name));
                name = lines[i];
            }
            expected.insert(lines[i]);
        }
        EXPECT_EQ(LinesOf(test::ReadBytes(cfg)), expected);
    }
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (!entry.path().filename().string().starts_with("out")) left.insert(entry.path().filename().string());
    // Beside the file, the one that takes the name set last into a running game.
    EXPECT_EQ(left, (std::set<std::string>{"sof2mp.cfg", "sof2name.cfg"}))
        << "no lock, temporary or backup file is left";
}

// The game writes the file while a command waits to replace it, holding it
// so that the replace waits: the command reads the file again and makes its
// change on top, and the game's line is kept.
TEST(CommandsAtOnce, AWriteByAnotherProgramWhileACommandWaitsIsKept) {
    const test::TempFolder folder;
    const auto cfg = folder / "sof2mp.cfg";
    test::WriteBytes(cfg, "seta name \"Player\"\r\nbind F5 \"say hi\"\r\n");
    test::HeldFile game(cfg, 1500, test::HeldFile::Sharing::Read, L"seta cl_game 1");
    ASSERT_TRUE(game.holding());
    const Command bind(L"bind F6 gg --config \"" + cfg.wstring() + L"\"", folder / "out");
    ASSERT_TRUE(bind.made());
    bind.Start();

    EXPECT_EQ(bind.Status(), 0u) << bind.Printed();
    game.Ended();
    EXPECT_EQ(LinesOf(test::ReadBytes(cfg)), (std::multiset<std::string>{"seta name \"Player\"", "bind F5 \"say hi\"",
                                                                         "seta cl_game 1", "bind F6 \"say gg\""}));
}

}  // namespace
}  // namespace sof2
