// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "startup/startup_view.h"

namespace sof2::test {

// Keeps what the start-up routine does to the windows, one line a call, and
// answers the question of the installation from a script; a question not
// scripted is a test error.
class RecordingView : public StartupView {
public:
    std::vector<std::string> calls;
    // Where the installation handed over lies, as the operations map it.
    NativePathMapper paths;
    std::function<void()> duringPause = [] {};
    std::deque<std::optional<std::size_t>> choices;

    void SetStatus(const std::string& text) override { calls.push_back("status " + text); }
    // Answers whether the player took the offer to choose the game's folder.
    bool folderAsked = false;

    void SetNotFound(const std::string& searched) override { calls.push_back("not found, " + searched); }
    bool GameFolderAsked() override { return std::exchange(folderAsked, false); }
    std::optional<std::size_t> ChooseInstallation(const std::vector<std::string>& rows) override {
        std::string call = "choose";
        for (const auto& row : rows) call += "\n" + row;
        calls.push_back(call);
        if (choices.empty()) throw std::logic_error("unexpected question: " + call);
        const auto choice = choices.front();
        choices.pop_front();
        return choice;
    }
    void Pause(int seconds) override {
        calls.push_back("pause " + std::to_string(seconds));
        duringPause();
    }
    void SlideOutSplash() override { calls.push_back("slide out"); }
    void ShowMain() override { calls.push_back("show main"); }
    void SetConfigDir(const std::string& configDir, NativePathMapper mapper) override {
        calls.push_back("config folder " + configDir);
        paths = std::move(mapper);
    }
    void SetName(const std::string& name) override { calls.push_back("mpname " + name); }
    void StopTimer() override { calls.push_back("stop timer"); }
};

}  // namespace sof2::test
