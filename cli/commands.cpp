// SPDX-License-Identifier: MIT
#include "cli/commands.h"

#include <functional>
#include <optional>
#include <ostream>
#include <utility>

#include "binds/bind_message.h"
#include "binds/viewer_scan.h"
#include "cli/command_line.h"
#include "name/set_name.h"
#include "operations/file_reports.h"
#include "startup/first_backup.h"
#include "startup/game_location.h"
#include "startup/installations.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// An operation's boxes with nobody to show them to: each question gets the
// answer the options gave, and the texts wait until the outcome tells whether
// they go to standard output or to standard error.
class CommandDialogs : public Dialogs {
public:
    explicit CommandDialogs(bool answer = false) : answer_(answer) {}

    void Message(const std::string& text) override { said.push_back(text); }
    bool AskYesNo(const std::string& text) override {
        asked.push_back(text);
        return answer_;
    }
    // No pass that a command runs prompts.
    std::string Prompt(const std::string&, const std::string&) override { return {}; }

    std::vector<std::string> asked;
    std::vector<std::string> said;

private:
    bool answer_;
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

using Pass = std::function<std::optional<LineBuffer>(LineBuffer)>;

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
        Target target;
        if (const auto status = Locate(true, target); status != kDone) return status;
        const std::string name = Utf8ToAnsi(line_.operands[0]);
        const auto status = Write(target, [&](LineBuffer lines) { return SetNamePass(std::move(lines), name); });
        if (status == kDone) Print(out_, NameSetMessage(name));
        return status;
    }

    ExitStatus Bind() {
        Target target;
        if (const auto status = Locate(true, target); status != kDone) return status;
        const BindRequest request{Utf8ToAnsi(line_.operands[0]), line_.team ? "y" : "n", Utf8ToAnsi(line_.operands[1])};
        CommandDialogs pass(line_.replace);
        const auto status = Write(target, [&](LineBuffer lines) {
            auto out = BindPass(std::move(lines), request, pass);
            if (!out) {
                PrintAll(err_, pass.asked);
                PrintAll(err_, pass.said);
                err_ << "Nothing was written; --replace replaces every line that binds the key.\n";
            }
            return out;
        });
        if (status == kDone) PrintAll(out_, pass.said);
        return status;
    }

    // The viewer's items, as it lists them: the global ones, then the team ones.
    ExitStatus Binds() {
        Target target;
        if (const auto status = Locate(false, target); status != kDone) return status;
        CommandDialogs files;
        BoundMessages lists;
        if (!ViewBoundMessages(target.configFile, files, lists, host_.Files())) {
            PrintAll(err_, files.said);
            return kFailed;
        }
        for (const auto item : lists.global) out_ << AnsiToUtf8(std::string(item)) << '\n';
        for (const auto item : lists.team) out_ << AnsiToUtf8(std::string(item)) << '\n';
        return kDone;
    }

    ExitStatus Where() {
        const FoundGame game = FindGame();
        if (game.found.empty()) return NotLocated();
        if (game.inUse) out_ << ListedLine(game.found[*game.inUse]) << '\n';
        for (std::size_t i = 0; i < game.found.size(); ++i)
            if (i != game.inUse) out_ << ListedLine(game.found[i]) << '\n';
        return kDone;
    }

    // Every installation found now, and the one to use without asking.
    struct FoundGame {
        std::vector<Installation> found;
        std::optional<std::size_t> inUse;
    };

    FoundGame FindGame() {
        FoundGame game{FindInstallations(*host_.Places()), std::nullopt};
        game.inUse = InstallationInUse(host_.User(), game.found);
        return game;
    }

    ExitStatus NotLocated() {
        err_ << "SOF2 could not be located\n";
        return kFailed;
    }

    // The file given, or ConfigFile of the installation in use. Among several
    // with none chosen, a read takes the first found; a write does not guess.
    ExitStatus Locate(bool writes, Target& target) {
        if (line_.config) {
            target.configFile = *line_.config;
            return kDone;
        }
        const auto [found, inUse] = FindGame();
        if (found.empty()) return NotLocated();
        if (!inUse && writes) {
            err_ << "SOF2 is installed more than once, and none was chosen in the windows: give --config FILE or "
                    "--prefix DIR. Found:\n";
            for (const auto& installation : found) err_ << ListedLine(installation) << '\n';
            return kUsage;
        }
        const Installation& game = found[inUse.value_or(0)];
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

    // Loads, passes and saves as the windows do; the first write of an
    // installation keeps its old lines as BackupFile, as the windows' start does.
    ExitStatus Write(const Target& target, const Pass& pass) {
        CommandDialogs running(line_.force);
        if (!WriteDespiteRunningGame([this] { return host_.GameRunning(); }, running)) {
            PrintAll(err_, running.asked);
            err_ << "Nothing was written; --force writes all the same.\n";
            return kRefused;
        }
        CommandDialogs files;
        LineBuffer old;
        if (!LoadAndReport(old, target.configFile, files, host_.Files())) {
            PrintAll(err_, files.said);
            return kFailed;
        }
        const auto lines = pass(old);
        if (!lines) return kRefused;
        // A command has nobody to ask whether to start again as administrator.
        NoElevation noElevation;
        const FileAccess access{host_.Files(), noElevation};
        if (!SaveAndReport(*lines, target.configFile, files, access)) {
            PrintAll(err_, files.said);
            return kFailed;
        }
        if (target.registry && target.backupFile && !BackupMade(*target.registry)) {
            CommandDialogs backup;
            KeepFirstBackup(*target.registry, old, *target.backupFile, backup, access);
            PrintAll(err_, backup.said);
        }
        return kDone;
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
