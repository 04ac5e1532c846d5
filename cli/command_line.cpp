// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include <array>
#include <string_view>

namespace sof2 {
namespace {

struct CommandWord {
    std::string_view word;
    Command command;
    std::size_t operands;
    std::string_view operandNames;
};

constexpr std::array kCommands = {
    CommandWord{"set-name", Command::SetName, 1, "NAME"},
    CommandWord{"bind", Command::Bind, 2, "KEY and MESSAGE"},
    CommandWord{"binds", Command::Binds, 0, ""},
    CommandWord{"where", Command::Where, 0, ""},
};

const CommandWord* FindCommand(std::string_view word) {
    for (const auto& command : kCommands)
        if (command.word == word) return &command;
    return nullptr;
}

// An option that takes a value, as "--prefix DIR" or "--prefix=DIR".
std::optional<std::string> ValueOf(std::string_view option, const std::vector<std::string>& words, std::size_t& i,
                                   bool& missing) {
    const std::string_view word = words[i];
    if (word == option) {
        if (i + 1 >= words.size()) {
            missing = true;
            return std::nullopt;
        }
        return words[++i];
    }
    if (word.size() > option.size() && word.starts_with(option) && word[option.size()] == '=')
        return std::string(word.substr(option.size() + 1));
    return std::nullopt;
}

}  // namespace

std::variant<CommandLine, UsageError> ParseCommandLine(const std::vector<std::string>& words) {
    CommandLine line;
    const CommandWord* command = nullptr;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool option = !optionsEnded && word.size() > 1 && word[0] == '-';
        if (!option) {
            if (command) {
                line.operands.push_back(word);
                continue;
            }
            command = FindCommand(word);
            if (!command) return UsageError{"unknown command '" + word + "'"};
            continue;
        }
        bool missing = false;
        if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help" || word == "-h") {
            help = true;
        } else if (word == "--version") {
            version = true;
        } else if (word == "--force") {
            line.force = true;
        } else if (word == "--team") {
            line.team = true;
        } else if (word == "--replace") {
            line.replace = true;
        } else if (word == "--tsv") {
            line.tsv = true;
        } else if (auto prefix = ValueOf("--prefix", words, i, missing)) {
            if (prefix->empty()) return UsageError{"--prefix needs a folder"};
            line.prefix = std::filesystem::path(std::u8string(prefix->begin(), prefix->end()));
        } else if (auto config = ValueOf("--config", words, i, missing)) {
            if (config->empty()) return UsageError{"--config needs a file"};
            line.config = std::filesystem::path(std::u8string(config->begin(), config->end()));
        } else if (missing) {
            return UsageError{word + " needs a value"};
        } else {
            return UsageError{"unknown option '" + word + "'"};
        }
    }

    if (help) {
        line.command = Command::Help;
        return line;
    }
    if (version) {
        line.command = Command::Version;
        return line;
    }
    if (!command) return UsageError{"a command is missing"};
    line.command = command->command;
    const std::string name(command->word);
    if (line.operands.size() < command->operands)
        return UsageError{name + " needs " + std::string(command->operandNames)};
    if (line.operands.size() > command->operands)
        return UsageError{"too many arguments for " + name + ": '" + line.operands[command->operands] + "'"};
    if (line.command == Command::Bind && line.operands[0].empty())
        return UsageError{"bind needs a KEY that is not empty"};
    const bool writes = line.command == Command::SetName || line.command == Command::Bind;
    if ((line.team || line.replace) && line.command != Command::Bind)
        return UsageError{std::string(line.team ? "--team" : "--replace") + " is for bind only"};
    if (line.force && !writes) return UsageError{"--force is for set-name and bind only"};
    if (line.tsv && line.command != Command::Binds) return UsageError{"--tsv is for binds only"};
    if (line.prefix && line.config) return UsageError{"--prefix and --config exclude each other"};
    if (line.config && line.command == Command::Where)
        return UsageError{"where looks for the game: --config is not for it"};
    return line;
}

std::string UsageText() {
    return "usage: sof2name set-name NAME [--force]\n"
           "       sof2name bind KEY MESSAGE [--team] [--replace] [--force]\n"
           "       sof2name binds [--tsv]\n"
           "       sof2name where\n"
           "  with --prefix DIR or --config FILE; sof2name --help tells more\n";
}

std::string HelpText() {
    return "usage: sof2name [COMMAND [ARGUMENTS] [OPTIONS]]\n"
           "\n"
           "Without a command, sof2name opens its windows. Commands:\n"
           "  set-name NAME       write NAME as the multiplayer name (the \"seta name\" line)\n"
           "  bind KEY MESSAGE    bind MESSAGE to KEY as a global chat message\n"
           "    --team            ... as a team chat message\n"
           "    --replace         replace every line that binds KEY already, in its place\n"
           "  binds               list the bound chat messages: the global ones, then the team ones\n"
           "    --tsv             ... one a line as: global or team, a tab, the key, a tab, the message\n"
           "  where               list the installations found, the one in use first, one a line of\n"
           "                      tab-separated fields: the configuration folder as this system names\n"
           "                      it (the folder to cd into), as Windows names it (C:\\...\\base\\mp),\n"
           "                      the launcher, and the installation's line in the chooser; when none\n"
           "                      is found, where it looked, on standard error\n"
           "\n"
           "Options:\n"
           "  --prefix DIR        look for the game in this Wine prefix only, as WINEPREFIX (Linux)\n"
           "  --config FILE       edit FILE, without looking for the game\n"
           "  --force             write even while the game runs\n"
           "  --help, --version   this text; the version\n"
           "  --                  the words after it are no options, e.g. a name that begins with \"-\"\n"
           "\n"
           "NAME and MESSAGE take the game's colour codes (^1 ... ^7) as they are typed.\n"
           "With several installations, set-name and bind use the one chosen in the windows;\n"
           "when none was chosen, give --config or --prefix.\n"
           "\n"
           "Exit status: 0 done; 1 failed (could not read or write, the reason on standard error);\n"
           "2 usage; 3 refused (the game is running and --force is not given, or KEY is bound\n"
           "and --replace is not given). Nothing is written unless the status is 0.\n"
           "\n"
           "Example, a launcher's pre-launch command:\n"
           "  sof2name set-name '^1Clan^7Player' && sof2name bind F5 'gg' --replace\n";
}

}  // namespace sof2
