// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sof2 {

enum class Command { SetName, Bind, Binds, Where, Help, Version };

// A command line as given, its words UTF-8.
struct CommandLine {
    Command command = Command::Help;
    std::vector<std::string> operands;  // NAME; or KEY and MESSAGE
    std::optional<std::filesystem::path> prefix;
    std::optional<std::filesystem::path> config;
    bool force = false;
    bool team = false;
    bool replace = false;
    bool tsv = false;  // binds: tab-separated, for scripts
};

// What is wrong with a command line, in a line of its own.
struct UsageError {
    std::string what;
};

// The words after the program's name. Options may stand anywhere; "--" ends
// them, so that a name may begin with "-".
std::variant<CommandLine, UsageError> ParseCommandLine(const std::vector<std::string>& words);

// The short usage, and the whole help.
std::string UsageText();
std::string HelpText();

}  // namespace sof2
