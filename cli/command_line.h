// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sof2 {

enum class Command {
    SetName,
    Name,
    Bind,
    Unbind,
    Binds,
    History,
    Restore,
    Waiting,
    Drop,
    Where,
    TakeKey,
    Names,
    AddName,
    RemoveName,
    MoveName,
    NameKey,
    NamesKey,
    Help,
    Version
};

// The system the commands run on: Linux has Wine prefixes and POSIX shells,
// Windows neither, but cmd and PowerShell, which quote otherwise.
enum class CommandSystem { Linux, Windows };

// A command line as given, its words UTF-8.
struct CommandLine {
    Command command = Command::Help;
    std::vector<std::string> operands;  // NAME; KEY and MESSAGE; KEY; N; N and PLACE; N and KEY
    std::optional<std::filesystem::path> prefix;
    std::optional<std::filesystem::path> config;
    bool force = false;
    bool whenGameQuits = false;
    bool withoutHistory = false;  // write though the history cannot keep the file as it was
    bool team = false;
    bool replace = false;
    bool tsv = false;  // binds: tab-separated, for scripts
};

// What is wrong with a command line, in a line of its own.
struct UsageError {
    std::string what;
};

// The words after the program's name. Options may stand anywhere; "--" ends
// them, so that a name may begin with "-". An option's value is never an
// option, and an option with a value is given once.
std::variant<CommandLine, UsageError> ParseCommandLine(const std::vector<std::string>& words, CommandSystem system);

// The short usage, and the whole help, with the system's options and
// quoting.
std::string UsageText(CommandSystem system);
std::string HelpText(CommandSystem system);

// The options that pick one installation among several on the system, as
// "--config FILE or --prefix DIR".
std::string_view InstallationOptions(CommandSystem system);

}  // namespace sof2
