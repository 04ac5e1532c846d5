// SPDX-License-Identifier: MIT
#include "cli/commands.h"

#include <functional>
#include <optional>
#include <ostream>
#include <utility>

#include "binds/bind_line.h"
#include "binds/bind_message.h"
#include "binds/viewer_scan.h"
#include "cli/command_line.h"
#include "name/set_name.h"
#include "operations/edit_step.h"
#include "operations/quoted_value.h"
#include "startup/first_backup.h"
#include "startup/game_location.h"
#include "startup/installations.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// The boxes of the steps a command runs, with nobody to show them to: their
// texts wait until the outcome tells where they go. The options answer
// before the steps would ask, so a question is a No.
class CommandDialogs : public Dialogs {
public:
    void Message(const std::string& text) override { said.push_back(text); }
    bool AskYesNo(const std::string&) override { return false; }
    std::string Prompt(const std::string&, const std::string&) override { return {}; }
    std::optional<std::filesystem::path> ChooseFolder(const std::string&) override { return std::nullopt; }

    std::vector<std::string> said;
};

// A box's text as lines of a terminal.
void Print(std::ostream& stream, const std::string& text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
    stream << lines << '\n';
}

void PrintAll(std::ostream& stream, const std::vector<std::string>& texts) {
    for (const auto& text : texts) Print(stream, text);
}

// The file a command works on; where the game was looked for, also its keys,
// which keep the backup record, and its BackupFile.
struct Target {
    std::filesystem::path configFile;
    std::shared_ptr<Registry> registry;
    std::optional<std::filesystem::path> backupFile;
};

class Commands {
public:
    Commands(const CommandLine& line, CommandHost& host, std::ostream& out, std::ostream& err)
        : line_(line), host_(host), out_(out), err_(err) {}

    ExitStatus Run() {
        switch (line_.command) {
        case Command::Help: out_ << HelpText(); return kDone;
        case Command::Version: out_ << "sof2name " SOF2_VERSION "\n"; return kDone;
        case Command::SetName: return SetName();
        case Command::Bind: return Bind();
        case Command::Binds: return Binds();
        case Command::Where: return Where();
        }
        return kUsage;
    }

private:
    ExitStatus SetName() {
        const auto name = ValueForQuotes(line_.operands[0], "name");
        if (!name.ok()) return Unwritable(name.refusal);
        Target target;
        if (const auto status = Locate(true, target); status != kDone) return status;
        NameLinePlace place = NameLinePlace::Replaced;
        const auto status = Write(target, [&](LineBuffer lines) -> std::optional<LineBuffer> {
            auto outcome = SetNamePass(std::move(lines), name.bytes);
            place = outcome.place;
            return std::move(outcome.lines);
        });
        if (status == kDone) Print(out_, NameSetMessage(name.bytes, place));
        return status;
    }

    ExitStatus Bind() {
        const std::string& typedKey = line_.operands[0];
        const auto key = Utf8ToAnsiExact(typedKey);
        if (const auto why = key.ok() ? WhyNotAKey(key.bytes) : WhyNotAKey(typedKey))
            return Unwritable("'" + typedKey + "' is not a key: " + *why);
        const auto message = ValueForQuotes(line_.operands[1], "message");
        if (!message.ok()) return Unwritable(message.refusal);
        Target target;
        if (const auto status = Locate(true, target); status != kDone) return status;
        const BindRequest request{key.bytes, line_.team ? Chat::Team : Chat::Global, message.bytes};
        BindOutcome outcome;
        const auto status = Write(target, [&](LineBuffer lines) {
            outcome = BindPass(std::move(lines), request, line_.replace);
            return outcome.lines;
        });
        if (status == kDone)
            for (std::size_t i = 0; i < outcome.placed; ++i) Print(out_, BoundConfirmation(request));
        if (status == kRefused && outcome.bound > 0 && !outcome.lines)
            err_ << AnsiToUtf8(request.key) << " is bound already, by " << outcome.bound
                 << (outcome.bound == 1 ? " line" : " lines")
                 << " of the file. Nothing was written; --replace replaces every line that binds it.\n";
        return status;
    }

    // What a config line cannot hold is a wrong argument, refused before
    // anything is looked for.
    ExitStatus Unwritable(const std::string& why) {
        err_ << "sof2name: " << why << ". Nothing was written.\n";
        return kUsage;
    }

    // The viewer's items, as it lists them: the global ones, then the team
    // ones; with --tsv each as its kind, key and message.
    ExitStatus Binds() {
        Target target;
        if (const auto status = Locate(false, target); status != kDone) return status;
        CommandDialogs files;
        BoundMessages lists;
        if (!ViewBoundMessages(target.configFile, files, lists, host_.Files())) {
            PrintAll(err_, files.said);
            return kFailed;
        }
        PrintItems("global", lists.global);
        PrintItems("team", lists.team);
        return kDone;
    }

    void PrintItems(const char* kind, const LineBuffer& items) {
        for (const auto item : items) {
            if (!line_.tsv) {
                out_ << AnsiToUtf8(std::string(item)) << '\n';
                continue;
            }
            // The message last: a tab in it splits nothing more.
            const auto [message, key] = SplitItem(item);
            out_ << kind << '\t' << AnsiToUtf8(std::string(key)) << '\t' << AnsiToUtf8(std::string(message)) << '\n';
        }
    }

    ExitStatus Where() {
        const FoundGame game = FindGame();
        if (game.found.empty()) return NotLocated(game);
        if (game.inUse) out_ << ListedLine(game.found[*game.inUse], host_.Files()) << '\n';
        for (std::size_t i = 0; i < game.found.size(); ++i)
            if (i != game.inUse) out_ << ListedLine(game.found[i], host_.Files()) << '\n';
        return kDone;
    }

    // Every installation found now, the one to use without asking, and the
    // places that were looked at.
    struct FoundGame {
        std::unique_ptr<GamePlaces> places;
        std::vector<Installation> found;
        std::optional<std::size_t> inUse;
    };

    FoundGame FindGame() {
        FoundGame game{host_.Places(), {}, std::nullopt};
        game.found = FindInstallations(*game.places);
        game.inUse = InstallationInUse(host_.User(), game.found);
        return game;
    }

    ExitStatus NotLocated(const FoundGame& game) {
        err_ << "SOF2 could not be located: " << game.places->SearchSummary() << ":\n";
        for (const auto& place : game.places->SearchedPlaces()) err_ << "  " << place << '\n';
        return kFailed;
    }

    // The file given, or ConfigFile of the installation in use. Among several
    // with none chosen, a read takes the first found; a write does not guess.
    ExitStatus Locate(bool writes, Target& target) {
        if (line_.config) {
            target.configFile = *line_.config;
            return kDone;
        }
        const FoundGame found = FindGame();
        if (found.found.empty()) return NotLocated(found);
        if (!found.inUse && writes) {
            err_ << "SOF2 is installed more than once, and none was chosen in the windows: give --config FILE or "
                    "--prefix DIR. Found:\n";
            for (const auto& installation : found.found) err_ << ListedLine(installation, host_.Files()) << '\n';
            return kUsage;
        }
        const Installation& game = found.found[found.inUse.value_or(0)];
        const NativePathMapper paths = GamePaths(game, host_.Files());
        const std::string text = ConfigFileIn(game.record.configDir);
        const auto configFile = paths(text);
        if (!configFile) {
            Print(err_, NotOnThisSystem(text));
            return kFailed;
        }
        target = {*configFile, game.place.registry, paths(BackupFileIn(game.record.configDir))};
        return kDone;
    }

    // Changes the file through the same edit step as the windows; the first
    // write of an installation keeps its old lines as BackupFile, as the
    // windows' start does, under the same lock.
    ExitStatus Write(const Target& target, const EditPass& pass) {
        if (!line_.force && host_.GameRunning()) {
            err_ << "SOF2 is running: it rewrites sof2mp.cfg when a setting changes and when it quits, so this change "
                    "may be lost. Nothing was written; --force writes all the same.\n";
            return kRefused;
        }
        // A command has nobody to ask whether to start again as administrator.
        NoElevation noElevation;
        const FileAccess access{host_.Files(), noElevation};
        CommandDialogs files;
        EditOptions options;
        options.fileMustExist = line_.config.has_value();
        if (target.registry && target.backupFile && !BackupMade(*target.registry))
            options.written = [&](const LineBuffer& before) {
                KeepFirstBackup(*target.registry, before, *target.backupFile, files, access);
            };
        const auto status = EditFile(target.configFile, pass, files, access, options);
        PrintAll(err_, files.said);
        if (status == EditStatus::Declined) return kRefused;
        return status == EditStatus::Written ? kDone : kFailed;
    }

    const CommandLine& line_;
    CommandHost& host_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace

ExitStatus RunCommandLine(const std::vector<std::string>& words, CommandHost& host, std::ostream& out,
                          std::ostream& err) {
    const auto parsed = ParseCommandLine(words);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        err << "sof2name: " << error->what << '\n' << UsageText();
        return kUsage;
    }
    const auto& line = std::get<CommandLine>(parsed);
    if (line.prefix && !host.UsePrefix(*line.prefix)) {
        err << "sof2name: --prefix is for Wine prefixes, and there are none here\n" << UsageText();
        return kUsage;
    }
    return Commands(line, host, out, err).Run();
}

}  // namespace sof2
