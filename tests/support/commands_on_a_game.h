// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "launchers/game_keys.h"
#include "support/fixed_places.h"
#include "support/memory_registry.h"
#include "support/temp_folder.h"
#include "support/test_command_host.h"

namespace sof2::test {

// The game at C:\Games\SOF2 in a folder of the test's, on every system.
class CommandsOnAGame : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path mp = folder / "Games" / "SOF2" / "base" / "mp";
    std::filesystem::path configFile = mp / "sof2mp.cfg";
    std::filesystem::path backupFile = mp / "sof2mp.cfg_old";
    MemoryRegistry keys;
    TestCommandHost host;

    void SetUp() override {
        std::filesystem::create_directories(mp);
        keys.WriteRegString(kFullGameKey, kInstallPathValue, "C:\\Games\\SOF2");
        host.places = {PlaceOf(keys, folder.path(), "Wine")};
    }

    // Drive C: of a place is the folder given.
    static GamePlace PlaceOf(Registry& registry, const std::filesystem::path& root, const std::string& launcher) {
        return {launcher, root, Lent(registry),
                [root](const std::string& text) -> std::optional<std::filesystem::path> {
                    if (!text.starts_with("C:\\")) return std::nullopt;
                    std::filesystem::path path = root;
                    std::string rest = text.substr(3);
                    for (std::size_t at; (at = rest.find('\\')) != std::string::npos; rest.erase(0, at + 1))
                        path /= rest.substr(0, at);
                    return path / rest;
                }};
    }

    CommandOutcome Run(const std::vector<std::string>& words) { return RunCommand(host, words); }

    // The command with an output that cannot be written: only standard
    // error is seen.
    CommandOutcome RunWithoutOutput(std::vector<std::string> words, std::streambuf& failing) {
        std::ostream out(&failing);
        std::ostringstream err;
        const int status = RunCommandLine(words, host, out, err);
        return {status, {}, err.str()};
    }
};

}  // namespace sof2::test
