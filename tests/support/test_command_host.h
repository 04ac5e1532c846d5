// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "support/fixed_places.h"
#include "support/memory_registry.h"

namespace sof2::test {

// The system as a command sees it, set by the test: the places found, the
// player's registry, the game's process, the files and the history.
class TestCommandHost : public CommandHost {
public:
    std::vector<GamePlace> places;
    MemoryRegistry user;
    bool running = false;
    CommandSystem system = CommandSystem::Linux;
    std::optional<std::string> prefixRefused;  // what UsePrefix says, when set
    std::vector<std::filesystem::path> prefixesUsed;
    FileSystem* files = &SystemFiles();
    ChangeHistory* history = nullptr;
    WaitingStore* waiting = nullptr;
    // What the game does as it quits, once waited for.
    std::function<void()> quitting;

    CommandSystem System() override { return system; }
    std::unique_ptr<GamePlaces> Places() override { return std::make_unique<FixedPlaces>(places); }
    std::optional<std::string> UsePrefix(const std::filesystem::path& prefix) override {
        prefixesUsed.push_back(prefix);
        return prefixRefused;
    }
    Registry& User() override { return user; }
    bool GameRunning() override { return running; }
    void WaitForGameToQuit() override {
        running = false;
        if (quitting) quitting();
    }
    void Pause(std::chrono::milliseconds time) override { std::this_thread::sleep_for(time); }
    FileSystem& Files() override { return *files; }
    ChangeHistory* History() override { return history; }
    WaitingStore* Waiting() override { return waiting; }
};

// What a command line ended with: its status and what it printed.
struct CommandOutcome {
    int status;
    std::string out;
    std::string err;
};

inline CommandOutcome RunCommand(CommandHost& host, const std::vector<std::string>& words) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCommandLine(words, host, out, err);
    return {.status = status, .out = out.str(), .err = err.str()};
}

// The same, on the file given.
inline CommandOutcome RunOnFile(CommandHost& host, std::vector<std::string> words, const std::filesystem::path& file) {
    words.push_back("--config");
    words.push_back(file.string());
    return RunCommand(host, words);
}

}  // namespace sof2::test
