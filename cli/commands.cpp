// SPDX-License-Identifier: MIT
#include "cli/commands.h"

#include <functional>
#include <optional>
#include <ostream>
#include <utility>

#include "binds/bind_line.h"
#include "binds/bind_message.h"
#include "binds/message_rules.h"
#include "binds/unbind.h"
#include "binds/viewer_scan.h"
#include "cli/command_line.h"
#include "cli/visible_text.h"
#include "name/name_hints.h"
#include "name/set_name.h"
#include "operations/edit_step.h"
#include "operations/game_quit.h"
#include "operations/quoted_value.h"
#include "operations/restore_version.h"
#include "platform/files.h"
#include "platform/local_time.h"
#include "platform/state_folder.h"
#include "startup/first_backup.h"
#include "startup/game_location.h"
#include "startup/installations.h"
#include "startup/write_waiting.h"
#include "text/code_page.h"
#include "text/number_text.h"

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
    std::optional<std::size_t> Choose(const std::string&, const std::vector<std::string>&, std::size_t) override {
        return std::nullopt;
    }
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

// What the command says on standard error: every line of it starts with
// the program's name, as a script's log shows whose words they are; a box's
// empty lines go.
void Say(std::ostream& err, std::string_view text) {
    constexpr std::string_view kName = "sof2name: ";
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) err << (line.starts_with(kName) ? "" : kName) << line << '\n';
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

void SayAll(std::ostream& err, const std::vector<std::string>& texts) {
    for (const auto& text : texts) Say(err, text);
}

// The file a command works on; where the game was looked for, also its keys,
// which keep the backup record, and its BackupFile.
struct Target {
    std::filesystem::path configFile;
    std::shared_ptr<Registry> registry;
    std::optional<std::filesystem::path> backupFile;
};

// The commands that read or write a config file: before them, changes that
// waited for the game are written.
bool UsesTheFile(Command command) {
    switch (command) {
    case Command::SetName:
    case Command::Bind:
    case Command::Unbind:
    case Command::Binds:
    case Command::History:
    case Command::Restore: return true;
    case Command::Waiting:
    case Command::Drop:
    case Command::Where:
    case Command::Help:
    case Command::Version: return false;
    }
    return false;
}

class Commands {
public:
    Commands(const CommandLine& line, CommandHost& host, std::ostream& out, std::ostream& err)
        : line_(line), host_(host), out_(out), err_(err) {}

    ExitStatus Run() {
        if (UsesTheFile(line_.command)) WriteWhatWaits();
        switch (line_.command) {
        case Command::Help: out_ << HelpText(host_.System()); return kDone;
        case Command::Version: out_ << "sof2name " SOF2_VERSION "\n"; return kDone;
        case Command::SetName: return SetName();
        case Command::Bind: return Bind();
        case Command::Unbind: return Unbind();
        case Command::Binds: return Binds();
        case Command::History: return History();
        case Command::Restore: return Restore();
        case Command::Waiting: return Waiting();
        case Command::Drop: return Drop();
        case Command::Where: return Where();
        }
        return kUsage;
    }

private:
    ExitStatus SetName() {
        const auto name = NameForTheFile(line_.operands[0]);
        if (!name.ok()) return Unwritable(name.refusal);
        Target target;
        if (const auto status = Locate(true, target); status != kDone) return status;
        NameLinePlace place = NameLinePlace::Replaced;
        const auto status = Write(target, NameChange(target.configFile, name.bytes), [&](LineBuffer lines) {
            auto outcome = SetNamePass(std::move(lines), name.bytes);
            place = outcome.place;
            return std::optional(Change{std::move(outcome.lines), outcome.Words(name.bytes), std::nullopt});
        });
        if (status != kDone) return status;
        Print(out_, NameSetMessage(name.bytes, place));
        for (const auto& hint : CheckName(name.bytes).hints) Warn(hint.text);
        return status;
    }

    ExitStatus Bind() {
        const auto key = KeyOf(line_.operands[0]);
        if (!key) return kUsage;
        const auto message = ValueForQuotes(line_.operands[1], "message");
        if (!message.ok()) return Unwritable(message.refusal);
        const BindRequest request{*key, line_.team ? Chat::Team : Chat::Global, message.bytes};
        if (const auto tooLong = BindLineTooLong(request)) return Unwritable(*tooLong);
        Target target;
        if (const auto status = Locate(true, target); status != kDone) return status;
        BindOutcome outcome;
        const auto waiting =
            BindChange(target.configFile, request, line_.replace ? ReplaceBound::Yes : ReplaceBound::No);
        const auto status = Write(target, waiting, [&](LineBuffer lines) -> std::optional<Change> {
            outcome = BindPass(std::move(lines), request, line_.replace);
            if (!outcome.lines) return std::nullopt;
            return Change{std::move(*outcome.lines), BindWords(request, outcome.bound), std::nullopt};
        });
        if (status == kDone) {
            for (std::size_t i = 0; i < outcome.placed; ++i) Print(out_, BoundConfirmation(request));
            for (const auto& hint : CheckMessage(request.message)) Warn(hint.text);
        }
        if (status == kRefused && outcome.bound > 0 && !outcome.lines)
            Say(err_, VisibleText(BoundAlready(request, outcome.boundLines), false) +
                          "; --replace replaces every line that binds it.");
        return status;
    }

    ExitStatus Unbind() {
        const auto key = KeyOf(line_.operands[0], WhyNotAKeyWord);
        if (!key) return kUsage;
        Target target;
        if (const auto status = Locate(true, target); status != kDone) return status;
        bool boundNowhere = false;
        const auto status = Write(target, UnbindChange(target.configFile, *key), [&](LineBuffer lines) {
            auto change = UnbindPass(std::move(lines), *key);
            boundNowhere = !change;
            return change;
        });
        if (status == kDone) out_ << line_.operands[0] << " was unbound\n";
        if (boundNowhere) Say(err_, BoundByNoLine(*key));
        return status;
    }

    // The changes kept for the file, newest first; for a file that is gone
    // too, as a restore is what makes it again.
    ExitStatus History() {
        Target target;
        if (const auto status = Locate(false, target, true); status != kDone) return status;
        ChangeHistory* history = host_.History();
        if (!history || history->unavailable()) return NoHistory(history);
        const auto entries = history->Entries(target.configFile);
        if (entries.empty() && host_.Files().Inspect(target.configFile) == PathKind::Missing) {
            Say(err_, NoSuchFile(target.configFile));
            return kFailed;
        }
        for (const auto& entry : entries)
            out_ << entry.number << '\t' << LocalTimeText(entry.time) << '\t' << VisibleText(entry.words, false)
                 << '\n';
        return kDone;
    }

    ExitStatus Restore() {
        const std::string& word = line_.operands[0];
        const auto number = NumberIn<std::uint64_t>(word);
        if (!number || *number == 0)
            return Unwritable("'" + word + "' is not the number of a change (sof2name history lists them)");
        Target target;
        if (const auto status = Locate(true, target); status != kDone) return status;
        ChangeHistory* history = host_.History();
        if (!history || history->unavailable()) return NoHistory(history);
        auto version = history->VersionBefore(target.configFile, *number);
        if (!version) return Unwritable("the history holds no change " + word + " of this file");
        const auto status = Write(target, RestoreWaiting(target.configFile, *number),
                                  [&](LineBuffer) { return std::optional(RestoreChange(*version, *number)); });
        if (status == kDone) out_ << "the file is as it was before change " << word << '\n';
        return status;
    }

    ExitStatus NoHistory(const ChangeHistory* history) {
        err_ << "sof2name: no folder for the history of changes: "
             << (history ? *history->unavailable() : std::string(kNoStateFolder)) << "\n";
        return kFailed;
    }

    // The key as the game's bytes; none (said why) where it is no key: one
    // the game knows for a bind, any that a line may bind for an unbind.
    std::optional<std::string> KeyOf(const std::string& typed,
                                     std::optional<std::string> (*whyNot)(std::string_view) = WhyNotAKey) {
        const auto key = Utf8ToAnsiExact(typed);
        if (const auto why = key.ok() ? whyNot(key.bytes) : whyNot(typed)) {
            Unwritable("'" + typed + "' is not a key: " + *why);
            return std::nullopt;
        }
        return key.bytes;
    }

    // What the preview would hint at: the command is done all the same.
    void Warn(const std::string& hint) { err_ << "sof2name: warning: " << AnsiToUtf8(hint) << '\n'; }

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
        if (!AppendBoundMessagesFrom(target.configFile, files, lists, host_.Files())) {
            SayAll(err_, files.said);
            return kFailed;
        }
        PrintItems("global", lists.global);
        PrintItems("team", lists.team);
        return kDone;
    }

    void PrintItems(const char* kind, const LineBuffer& items) {
        for (const auto item : items) {
            if (!line_.tsv) {
                out_ << VisibleText(AnsiToUtf8(std::string(item)), false) << '\n';
                continue;
            }
            const auto [message, key] = SplitItem(item);
            out_ << kind << '\t' << VisibleText(AnsiToUtf8(std::string(key)), true) << '\t'
                 << VisibleText(AnsiToUtf8(std::string(message)), true) << '\n';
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
        Say(err_, "SOF2 could not be located: " + game.places->SearchSummary() + ":");
        for (const auto& place : game.places->SearchedPlaces()) Say(err_, "  " + place);
        return kFailed;
    }

    // The file given, or ConfigFile of the installation in use. Among several
    // with none chosen, a read takes the first found; a write does not guess.
    ExitStatus Locate(bool writes, Target& target, bool mayBeGone = false) {
        if (line_.config) {
            target.configFile = *line_.config;
            // A file named on purpose that is not there is a mistyped name:
            // a write says so as it reads, a list says so here.
            if (writes || mayBeGone || host_.Files().Inspect(target.configFile) != PathKind::Missing) return kDone;
            Say(err_, NoSuchFile(target.configFile));
            return kFailed;
        }
        const FoundGame found = FindGame();
        if (found.found.empty()) return NotLocated(found);
        if (!found.inUse && writes) {
            Say(err_, "SOF2 is installed more than once, and none was chosen in the windows: give " +
                          std::string(InstallationOptions(host_.System())) + ". Found:");
            for (const auto& installation : found.found) Say(err_, ListedLine(installation, host_.Files()));
            return kUsage;
        }
        const Installation& game = found.found[found.inUse.value_or(0)];
        const NativePathMapper paths = GamePaths(game, host_.Files());
        const auto configFile = ConfigFileOnThisSystem(game.record.configDir, paths);
        if (!configFile.path) {
            Say(err_, configFile.notOnThisSystem + "\r\n\r\n--config FILE edits a file given directly.");
            return kFailed;
        }
        target = {*configFile.path, game.place.registry, paths(BackupFileIn(game.record.configDir))};
        return kDone;
    }

    // Writes the change now, or, with --when-game-quits while the game
    // runs, once it has quit: kept meanwhile as waiting, so that the next of
    // our programs writes it should this one be ended first.
    ExitStatus Write(const Target& target, WaitingChange waiting, const EditPass& pass) {
        if (line_.force || !host_.GameRunning()) return Edit(target, pass);
        if (!line_.whenGameQuits) {
            Say(err_,
                "SOF2 is running: it rewrites sof2mp.cfg when a setting changes and when it quits, so this "
                "change may be lost. Nothing was written; --force writes all the same, --when-game-quits "
                "writes once the game has quit.");
            return kRefused;
        }
        waiting.withoutHistory = line_.withoutHistory;
        WaitingStore* store = host_.Waiting();
        std::optional<std::uint64_t> number;
        if (store) {
            const auto kept = store->Add(std::move(waiting));
            if (const auto* why = std::get_if<std::string>(&kept))
                err_ << "sof2name: warning: the change could not be kept on disk (" << *why
                     << "): it is lost should this command be ended before SOF2 quits.\n";
            else
                number = std::get<std::uint64_t>(kept);
        }
        WaitForTheGameToQuit(target.configFile);
        if (!number) return Edit(target, pass);
        ExitStatus status = kDone;
        switch (store->WriteIfWaiting(*number, [&](const WaitingChange&) {
            status = Edit(target, pass);
            return true;
        })) {
        case WaitingStore::Claim::Done:
        case WaitingStore::Claim::Kept: return status;
        case WaitingStore::Claim::Gone:
            err_ << "sof2name: the change was written meanwhile by another sof2name, which found it waiting.\n";
            return kDone;
        case WaitingStore::Claim::Refused: break;
        }
        err_ << "sof2name: another sof2name kept the list of waiting changes past the wait; the change still "
                "waits, and the next sof2name writes it.\n";
        return kFailed;
    }

    // Changes the file through the same edit step as the windows; the first
    // write of an installation keeps its old lines as BackupFile, as the
    // windows' start does, under the same lock.
    ExitStatus Edit(const Target& target, const EditPass& pass) {
        // A command has nobody to ask whether to start again as administrator.
        NoElevation noElevation;
        const FileAccess access{host_.Files(), noElevation};
        CommandDialogs files;
        CommandDialogs backup;
        EditOptions options;
        // A restore makes again the file that was deleted.
        options.fileMustExist = line_.config.has_value() && line_.command != Command::Restore;
        options.history = host_.History();
        options.withoutHistory = line_.withoutHistory ? WithoutHistory::GoOn : WithoutHistory::Refuse;
        if (target.registry && target.backupFile && !BackupMade(*target.registry))
            options.written = [&](const LineBuffer& before) {
                KeepFirstBackup(*target.registry, before, *target.backupFile, backup, access);
            };
        const auto status = EditFile(target.configFile, pass, files, access, options);
        SayAll(err_, files.said);
        // At start the windows say this before any change; here it comes after one.
        if (!backup.said.empty())
            err_ << "sof2name: warning: the change was made, but the copy of the file as it was, which the first "
                    "change keeps, was not:\n";
        SayAll(err_, backup.said);
        if (status == EditStatus::NotKept)
            err_ << "sof2name: --without-history makes the change all the same, with no way to undo it.\n";
        if (status == EditStatus::Declined) return kRefused;
        return status == EditStatus::Written ? kDone : kFailed;
    }

    // Changes that waited for the game, kept by a run that ended before it
    // quit, are written by whichever of our programs finds them once it has.
    void WriteWhatWaits() {
        WaitingStore* store = host_.Waiting();
        if (!store) return;
        const std::size_t waiting = store->List().size();
        if (waiting == 0) return;
        if (host_.GameRunning()) {
            err_ << "sof2name: " << waiting << (waiting == 1 ? " change waits" : " changes wait")
                 << " for SOF2 to quit, to be written then (sof2name waiting lists them).\n";
            return;
        }
        CommandDialogs said;
        NoElevation noElevation;
        WriteAllWaiting(*store, [this] { return host_.GameRunning(); }, said, {host_.Files(), noElevation},
                        host_.History(), WithoutHistory::Refuse, {});
        for (const auto& text : said.said) {
            Say(err_, "a change that waited for SOF2 to quit: " + text);
        }
    }

    ExitStatus Waiting() {
        WaitingStore* store = host_.Waiting();
        if (!store) return NoHistory(nullptr);
        for (const auto& change : store->List())
            out_ << change.number << '\t' << LocalTimeText(change.time) << '\t' << VisibleText(change.shown, false)
                 << '\t' << DisplayPath(change.configFile) << '\n';
        return kDone;
    }

    ExitStatus Drop() {
        const std::string& word = line_.operands[0];
        const auto number = NumberIn<std::uint64_t>(word);
        WaitingStore* store = host_.Waiting();
        if (!number || !store || !store->Drop(*number))
            return Unwritable("no change " + word + " waits (sof2name waiting lists them)");
        out_ << "change " << word << " no longer waits\n";
        return kDone;
    }

    // Until the game has quit and its own last write of the file is done.
    void WaitForTheGameToQuit(const std::filesystem::path& configFile) {
        Say(err_, "SOF2 is running: the change waits until it has quit.");
        err_.flush();
        host_.WaitForGameToQuit();
        GameQuitWatch watch([this] { return host_.GameRunning(); },
                            [&] { return host_.Files().Read(configFile).stamp; });
        while (!watch.Quit(std::chrono::steady_clock::now())) host_.Pause(kLookAgain);
    }

    static constexpr std::chrono::milliseconds kLookAgain{250};

    const CommandLine& line_;
    CommandHost& host_;
    std::ostream& out_;
    std::ostream& err_;
};

bool WritesTheFile(Command command) {
    switch (command) {
    case Command::SetName:
    case Command::Bind:
    case Command::Unbind:
    case Command::Drop:
    case Command::Restore: return true;
    case Command::Binds:
    case Command::History:
    case Command::Waiting:
    case Command::Where:
    case Command::Help:
    case Command::Version: return false;
    }
    return false;
}

// What a command printed must reach its output: a script that reads an empty
// list takes it for "no binds". A command that writes the file has done its
// job once its change is there, whether its confirmation is read or not.
ExitStatus Delivered(ExitStatus status, Command command, std::ostream& out, std::ostream& err) {
    if (out.flush()) return status;
    if (WritesTheFile(command)) {
        if (status == kDone) err << "sof2name: warning: standard output could not be written; the change is made\n";
        return status;
    }
    err << "sof2name: standard output could not be written\n";
    return status == kDone ? kFailed : status;
}

}  // namespace

ExitStatus RunCommandLine(const std::vector<std::string>& words, CommandHost& host, std::ostream& out,
                          std::ostream& err) {
    const auto parsed = ParseCommandLine(words, host.System());
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        err << "sof2name: " << error->what << '\n' << UsageText(host.System());
        return kUsage;
    }
    const auto& line = std::get<CommandLine>(parsed);
    if (const auto why = line.prefix ? host.UsePrefix(*line.prefix) : std::nullopt) {
        err << "sof2name: --prefix " << DisplayPath(*line.prefix) << ": " << *why << '\n';
        return kFailed;
    }
    return Delivered(Commands(line, host, out, err).Run(), line.command, out, err);
}

}  // namespace sof2
