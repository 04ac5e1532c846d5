// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include <array>
#include <string_view>

namespace sof2 {
namespace {

// Reads the words of a command line into a CommandLine or a UsageError, and holds the usage and
// help texts. ParseCommandLine first walks the words once, looking the command up in a table and
// collecting operands and options, and only then checks them against each other, so options may
// stand before or after the command. The table supplies the command's value, its operand count and
// the wording for missing operands. The texts are written by hand and take the parts that differ
// between systems from WordsFor.
struct CommandWord {
    std::string_view word;
    Command command;
    // The exact number: ParseCommandLine refuses both fewer and more.
    std::size_t operands;
    // Completes the message "NAME needs ..." when operands are missing; empty where operands is 0,
    // as that message cannot arise there.
    std::string_view operandNames;
};

// Help and Version have no row, as they are reached through options: the bare word "help" is an
// unknown command. A new command needs a row here, its place in the option checks of
// ParseCommandLine, and its lines in UsageText and HelpText, which are not made from this table.
constexpr std::array kCommands = {
    CommandWord{"set-name", Command::SetName, 1, "NAME"},
    CommandWord{"name", Command::Name, 0, ""},
    CommandWord{"bind", Command::Bind, 2, "KEY and MESSAGE"},
    CommandWord{"unbind", Command::Unbind, 1, "KEY"},
    CommandWord{"binds", Command::Binds, 0, ""},
    CommandWord{"history", Command::History, 0, ""},
    CommandWord{"restore", Command::Restore, 1, "N"},
    CommandWord{"waiting", Command::Waiting, 0, ""},
    CommandWord{"drop", Command::Drop, 1, "N"},
    CommandWord{"where", Command::Where, 0, ""},
    CommandWord{"take-key", Command::TakeKey, 1, "KEY"},
    CommandWord{"names", Command::Names, 0, ""},
    CommandWord{"add-name", Command::AddName, 1, "NAME"},
    CommandWord{"remove-name", Command::RemoveName, 1, "N"},
    CommandWord{"move-name", Command::MoveName, 2, "N and PLACE"},
    CommandWord{"name-key", Command::NameKey, 2, "N and KEY"},
    CommandWord{"names-key", Command::NamesKey, 1, "KEY"},
};

// The match is exact, letter case included. The pointer goes into the constant table and so stays
// valid after the call.
const CommandWord* FindCommand(std::string_view word) {
    for (const auto& command : kCommands)
        if (command.word == word) return &command;
    return nullptr;
}

// A lone "-" is an ordinary word, so it can be a key or a message. The size is tested first, which
// keeps an empty word from being indexed.
bool IsOption(std::string_view word) { return word.size() > 1 && word[0] == '-'; }

// Whether the word at i is option, which takes a value: "--prefix DIR" or
// "--prefix=DIR". The value is left empty where it is missing or is another
// option, so that "--prefix --force" never takes "--force" for a folder.
bool TakeValue(std::string_view option, const std::vector<std::string>& words, std::size_t& i, std::string& value) {
    const std::string_view word = words[i];
    if (word == option) {
        value.clear();
        // Taking the next word moves the caller's i onto it, so the loop does not read the value
        // again as an operand. A value left empty still returns true, and the caller reports it:
        // "--config -my.cfg" ends as "--config needs a file", while "--config -" takes "-" as the
        // file.
        if (i + 1 < words.size() && !IsOption(words[i + 1])) value = words[++i];
        return true;
    }
    // The "=" has to follow the option's name directly, or a longer word such as "--configure"
    // would pass for "--config". In "--config=-my.cfg" the name is 8 characters long, the "=" is
    // at index 8, and the value is "-my.cfg" from index 9 on. "--config=" gives an empty value.
    if (word.size() > option.size() && word.starts_with(option) && word[option.size()] == '=') {
        value = word.substr(option.size() + 1);
        return true;
    }
    return false;
}

// The bytes go through a u8string so that the path reads them as UTF-8 on every system; on Windows
// a path made from a plain string would be read in the system's code page.
std::filesystem::path PathOf(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

// Help's lines that differ between the systems.
struct SystemWords {
    std::string_view places;        // usage's last line
    std::string_view prefixLine;    // --prefix in the options, if there are Wine prefixes
    std::string_view twoDashes;     // how a shell passes "--"
    std::string_view valueOptions;  // how the options that take a value are given
    // The one text here without a line break at its end, as it is set into the middle of a
    // sentence.
    std::string_view choose;        // the options that pick one installation
    std::string_view examples;
};

// The texts are literals, so the views returned stay valid.
SystemWords WordsFor(CommandSystem system) {
    // prefixLine is empty here, which makes the --prefix entry vanish from the help without a test
    // in HelpText.
    if (system == CommandSystem::Windows)
        return {"  with --config FILE; sof2name --help tells more\n",
                "",
                "  --                  the words after it are no options, e.g. a name that begins with \"-\"\n"
                "                      (in PowerShell quoted, '--', which it may drop otherwise)\n",
                "--config is given once; a FILE that begins with \"-\" is joined with \"=\": --config=-my.cfg.\n",
                "--config FILE",
                "Examples: in cmd or a batch file, a name in double quotes, as cmd drops a ^ outside them\n"
                "(in a batch file, write % as %%):\n"
                "  sof2name set-name \"^1Clan^7Player\" && sof2name bind F5 gg --replace\n"
                "in PowerShell, in single quotes, and the second command only when the first is done:\n"
                "  sof2name set-name '^1Clan^7Player'; if ($?) { sof2name bind F5 gg --replace }\n"};
    return {"  with --prefix DIR or --config FILE; sof2name --help tells more\n",
            "  --prefix DIR        look for the game in this Wine prefix only, as WINEPREFIX\n",
            "  --                  the words after it are no options, e.g. a name that begins with \"-\"\n",
            "--prefix and --config are given once each; a value that begins with \"-\" is joined\n"
            "with \"=\": --config=-my.cfg.\n",
            "--config FILE or --prefix DIR",
            "Example, a launcher's pre-launch command, the name in single quotes:\n"
            "  sof2name set-name '^1Clan^7Player' && sof2name bind F5 gg --replace\n"};
}

}  // namespace

// Errors in single words come first and end the walk at once, so "--help" does not hide an unknown
// option or command, even one after it. The checks that need the whole line follow in order: help
// and version, a missing command, the number of operands, then which options go with the command.
std::variant<CommandLine, UsageError> ParseCommandLine(const std::vector<std::string>& words, CommandSystem system) {
    CommandLine line;
    const CommandWord* command = nullptr;
    bool help = false;
    bool version = false;
    // Set by "--", after which every word is taken as it stands: "set-name -- -Bob" gives the
    // operand "-Bob", and a second "--" would be an operand too.
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool option = !optionsEnded && IsOption(word);
        if (!option) {
            // The first word that is no option names the command, and the later ones are its
            // operands. They are only counted after the loop.
            if (command) {
                line.operands.push_back(word);
                continue;
            }
            command = FindCommand(word);
            if (!command) return UsageError{"unknown command '" + word + "'"};
            continue;
        }
        std::string value;
        // Tested before the other options and not stored as an operand itself.
        if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help" || word == "-h") {
            help = true;
        } else if (word == "--version") {
            version = true;
        } else if (word == "--force") {
            line.force = true;
        } else if (word == "--when-game-quits") {
            line.whenGameQuits = true;
        } else if (word == "--without-history") {
            line.withoutHistory = true;
        } else if (word == "--team") {
            line.team = true;
        } else if (word == "--replace") {
            line.replace = true;
        } else if (word == "--tsv") {
            line.tsv = true;
        } else if (TakeValue("--prefix", words, i, value)) {
            // The option is recognised on Windows too, so that it gets this reason rather than
            // "unknown option". It comes before the checks of the value, which would not matter
            // there.
            if (system == CommandSystem::Windows)
                return UsageError{"--prefix is for Wine prefixes, and there are none here"};
            if (value.empty()) return UsageError{"--prefix needs a folder"};
            // A second value is refused rather than replacing the first. Plain switches such as
            // --force may be repeated, as setting them again changes nothing.
            if (line.prefix) return UsageError{"--prefix is given twice"};
            line.prefix = PathOf(value);
        } else if (TakeValue("--config", words, i, value)) {
            // Checked before the value is stored, so a config that is set never holds an empty
            // path.
            if (value.empty()) return UsageError{"--config needs a file"};
            if (line.config) return UsageError{"--config is given twice"};
            line.config = PathOf(value);
        } else {
            return UsageError{"unknown option '" + word + "'"};
        }
    }

    // Ahead of all checks of the command, so "set-name --help" gives the help although NAME is
    // missing. Help also wins over --version when both are given.
    if (help) {
        line.command = Command::Help;
        return line;
    }
    if (version) {
        line.command = Command::Version;
        return line;
    }
    // An empty list of words ends here too: there is no result that stands for a run without a
    // command.
    if (!command) return UsageError{"a command is missing"};
    line.command = command->command;
    const std::string name(command->word);
    if (line.operands.size() < command->operands)
        return UsageError{name + " needs " + std::string(command->operandNames)};
    // Names the first operand too many, which points at a message left without quotes: "bind F5
    // hello there" has three operands where two are wanted, and the error shows 'there'.
    if (line.operands.size() > command->operands)
        return UsageError{"too many arguments for " + name + ": '" + line.operands[command->operands] + "'"};
    // The counts are right by now, so operands[0] exists. An empty MESSAGE is let through.
    if (line.command == Command::Bind && line.operands[0].empty())
        return UsageError{"bind needs a KEY that is not empty"};
    // The commands that put in a bind line and may thus meet a key that is bound already;
    // --replace has a meaning for these alone.
    const bool binds = line.command == Command::Bind || line.command == Command::TakeKey ||
                       line.command == Command::NameKey || line.command == Command::NamesKey;
    // The commands that take --force, --when-game-quits and --without-history. Those that only
    // change the list of favourites, such as add-name, are left out, so these options are refused
    // for them.
    const bool writes = binds || line.command == Command::SetName || line.command == Command::Unbind ||
                        line.command == Command::Restore;
    if (line.team && line.command != Command::Bind) return UsageError{"--team is for bind only"};
    if (line.replace && !binds) return UsageError{"--replace is for bind, take-key, name-key and names-key only"};
    // Shared by the three errors below. It has to name the same commands as writes does: the four
    // in binds, and set-name, unbind and restore.
    constexpr std::string_view kWriters =
        " is for set-name, bind, unbind, restore, take-key, name-key and names-key only";
    if (line.force && !writes) return UsageError{"--force" + std::string(kWriters)};
    if (line.whenGameQuits && !writes) return UsageError{"--when-game-quits" + std::string(kWriters)};
    if (line.withoutHistory && !writes) return UsageError{"--without-history" + std::string(kWriters)};
    // One writes while the game runs and the other waits until it has quit, so no order of
    // preference would serve both.
    if (line.force && line.whenGameQuits) return UsageError{"--force and --when-game-quits exclude each other"};
    if (line.tsv && line.command != Command::Binds) return UsageError{"--tsv is for binds only"};
    // --config names the file outright, which leaves nothing for a search limited to one prefix to
    // do.
    if (line.prefix && line.config) return UsageError{"--prefix and --config exclude each other"};
    // --prefix stays allowed for where, as it only narrows the search.
    if (line.config && line.command == Command::Where)
        return UsageError{"where looks for the game: --config is not for it"};
    // The waiting changes are kept for all files together, so neither option could pick among
    // them. The check above has ruled out both being set, so the one named in the error is the one
    // that was given.
    if ((line.config || line.prefix) && (line.command == Command::Waiting || line.command == Command::Drop))
        return UsageError{std::string(command->word) + " is for the changes that wait for every file: " +
                          (line.config ? "--config" : "--prefix") + " is not for it"};
    return line;
}

// The short form, with one line for each command or group of commands. Its last line comes from
// WordsFor, because --prefix must not be offered on Windows.
std::string UsageText(CommandSystem system) {
    return "usage: sof2name set-name NAME [--force | --when-game-quits]\n"
           "       sof2name name\n"
           "       sof2name bind KEY MESSAGE [--team] [--replace] [--force | --when-game-quits]\n"
           "       sof2name unbind KEY [--force | --when-game-quits]\n"
           "       sof2name binds [--tsv]\n"
           "       sof2name history\n"
           "       sof2name restore N [--force | --when-game-quits]\n"
           "       sof2name waiting | drop N\n"
           "       sof2name where\n"
           "       sof2name take-key KEY [--replace] [--force | --when-game-quits]\n"
           "       sof2name names | add-name NAME | remove-name N | move-name N PLACE\n"
           "       sof2name name-key N KEY | names-key KEY [--replace] [--force | --when-game-quits]\n" +
           std::string(WordsFor(system).places);
}

// The same words that HelpText uses for choosing among several installations, so that other
// messages can name the options alike.
std::string_view InstallationOptions(CommandSystem system) { return WordsFor(system).choose; }

// The system's words are set in at five places, and the text around them relies on their line
// breaks: prefixLine follows "Options:" directly and brings its own, while a blank line is added
// after twoDashes. The exit statuses and the rules about the history are only described here and
// not enforced, so a change to that behaviour has to be matched in this text by hand.
std::string HelpText(CommandSystem system) {
    const SystemWords words = WordsFor(system);
    return "usage: sof2name [COMMAND [ARGUMENTS] [OPTIONS]]\n"
           "\n"
           "Without a command, sof2name opens its windows. Commands:\n"
           "  set-name NAME       write NAME as the multiplayer name (the \"seta name\" line)\n"
           "  name                print the name the file holds, control characters as names prints\n"
           "                      them\n"
           "  bind KEY MESSAGE    bind MESSAGE to KEY as a global chat message\n"
           "    --team            ... as a team chat message\n"
           "    --replace         replace every line that binds KEY already, in its place\n"
           "  unbind KEY          remove every line that binds KEY\n"
           "  binds               list the bound chat messages: the global ones, then the team ones\n"
           "    --tsv             ... one a line as: global or team, a tab, the key, a tab, the message\n"
           "  history             list the changes kept, newest first: the number, a tab, the time,\n"
           "                      a tab, and what the change was; the game's own changes too\n"
           "  restore N           put the file back as it was before change N (itself a change)\n"
           "  waiting             list the changes that wait for the game to quit, oldest first: the\n"
           "                      number, a tab, the time, a tab, what it is, a tab, the file\n"
           "  drop N              drop the waiting change N: it is never written\n"
           "  where               list the installations found, the one in use first, one a line of\n"
           "                      tab-separated fields: the configuration folder as this system names\n"
           "                      it (the folder to cd into), as Windows names it (C:\\...\\base\\mp),\n"
           "                      the launcher, and the installation's line in the chooser; when none\n"
           "                      is found, where it looked, on standard error\n"
           "  take-key KEY        bind KEY to take the name set last into the running game at once\n"
           "                      (exec sof2name: set-name writes it into sof2name.cfg too)\n"
           "  names               list the favourite names: the number, a tab, the name, a tab, and\n"
           "                      the keys that switch to it\n"
           "  add-name NAME       keep NAME as a favourite name, last in the list\n"
           "  remove-name N       keep favourite N no longer (a key that takes it goes on taking it)\n"
           "  move-name N PLACE   move favourite N to PLACE in the list, counted from 1\n"
           "  name-key N KEY      bind KEY to switch to favourite N in the game\n"
           "  names-key KEY       bind KEY to step through the favourites in their order, round to\n"
           "                      the first\n"
           "\n"
           "Options:\n" +
           std::string(words.prefixLine) +
           "  --config FILE       edit FILE, without looking for the game\n"
           "  --force             write even while the game runs (it may write over the change)\n"
           "  --when-game-quits   while the game runs, wait until it has quit and written its own\n"
           "                      config, then write, and end with 0 once written; the change is\n"
           "                      kept meanwhile, and written by the next sof2name should this one\n"
           "                      be ended first\n"
           "  --without-history   write even where the history cannot keep the file as it was\n"
           "                      (a folder that refuses, a full disk): the change cannot be undone\n"
           "  --help, --version   this text; the version\n" +
           std::string(words.twoDashes) + "\n" + std::string(words.valueOptions) +
           "\n"
           "NAME and MESSAGE take the game's colour codes (^1 ... ^7) as they are typed. What the\n"
           "server or the game will change in them, as the preview says, is a warning on standard\n"
           "error (\"sof2name: warning: ...\"): the command is still done.\n"
           "With several installations, set-name and bind use the one chosen in the windows;\n"
           "when none was chosen, give " +
           std::string(words.choose) +
           ".\n"
           "\n"
           "Exit status: 0 done; 1 failed (the game was not found, the file could not be read or\n"
           "written, or what binds, history, where, --help or --version print could not be\n"
           "written, or the history could not keep it as it was and --without-history is not given;\n"
           "the reason on standard error); 2 usage; 3 refused (the game is running and\n"
           "neither --force nor --when-game-quits is given, KEY is bound and --replace is not\n"
           "given, or unbind finds KEY bound nowhere). Nothing is written unless the status is 0.\n"
           "A key is one character or a key name the game knows (F1, KP_5, MOUSE2, ...).\n"
           "Before each write the file as it was is kept in the history.\n"
           "\n" +
           std::string(words.examples);
}

}  // namespace sof2
