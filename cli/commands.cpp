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
#include "name/name_line.h"
#include "name/set_name.h"
#include "names/favourite_verbs.h"
#include "names/name_keys.h"
#include "names/set_mp_name.h"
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

void SayAll(std::ostream& err, const Notes& notes) {
    for (const auto& text : notes.said) Say(err, text);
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
    case Command::Name:
    case Command::Bind:
    case Command::Unbind:
    case Command::Binds:
    case Command::History:
    case Command::Restore:
    case Command::TakeKey:
    case Command::Names:
    case Command::NameKey:
    case Command::NamesKey: return true;
    case Command::Waiting:
    case Command::Drop:
    case Command::Where:
    case Command::AddName:
    case Command::RemoveName:
    case Command::MoveName:
    case Command::Help:
    case Command::Version: return false;
    }
    return false;
}

class Commands {
public:
    // prefix: the one Wine prefix to search, as a full path, where --prefix gave one.
    Commands(const CommandLine& line, std::optional<std::filesystem::path> prefix, CommandHost& host, std::ostream& out,
             std::ostream& err)
        : line_(line), prefix_(std::move(prefix)), host_(host), out_(out), err_(err) {}

    ExitStatus Run() {
        if (UsesTheFile(line_.command)) WriteWhatWaits();
        switch (line_.command) {
        case Command::Help: out_ << HelpText(host_.System()); return kDone;
        case Command::Version: out_ << "sof2name " SOF2_VERSION "\n"; return kDone;
        case Command::SetName: return SetName();
        case Command::Name: return Name();
        case Command::Bind: return Bind();
        case Command::Unbind: return Unbind();
        case Command::Binds: return Binds();
        case Command::History: return History();
        case Command::Restore: return Restore();
        case Command::Waiting: return Waiting();
        case Command::Drop: return Drop();
        case Command::Where: return Where();
        case Command::TakeKey: return TakeKey();
        case Command::Names: return Names();
        case Command::AddName: return ChangeNames(AddFavourite(line_.operands[0], NamesContext()));
        case Command::RemoveName: return RemoveName();
        case Command::MoveName: return MoveName();
        case Command::NameKey: return NameKey();
        case Command::NamesKey: return NamesKey();
        }
        return kUsage;
    }

private:
    ExitStatus SetName() {
        const SetNameRequest request{.name = line_.operands[0]};
        return RunVerb(RequestRefusal(request), [&](const Answers& answers, const VerbContext& context) {
            return sof2::SetName(request, answers, context);
        });
    }

    // The name of the file's last name line, as names prints a name; a file
    // without one is a failure, as an empty name is a name.
    ExitStatus Name() {
        Target target;
        if (const auto status = Locate(false, target); status != kDone) return status;
        Notes notes;
        std::optional<std::string> name;
        const bool read = ReadLocked(target.configFile, notes, host_.Files(),
                                     [&](const LineBuffer& lines) { name = ScanName(lines); });
        SayAll(err_, notes);
        if (!read) return kFailed;
        if (!name) {
            Say(err_, "the file sets no name: no line of it is a \"seta name\" line");
            return kFailed;
        }
        out_ << VisibleText(AnsiToUtf8(*name), true) << '\n';
        return kDone;
    }

    ExitStatus Bind() {
        const BindMessageRequest request{
            .message = line_.operands[1], .key = line_.operands[0], .chat = line_.team ? Chat::Team : Chat::Global};
        return RunVerb(RequestRefusal(request), [&](const Answers& answers, const VerbContext& context) {
            return BindMessage(request, answers, context);
        });
    }

    ExitStatus Unbind() {
        const UnbindRequest request{.key = line_.operands[0]};
        return RunVerb(RequestRefusal(request), [&](const Answers& answers, const VerbContext& context) {
            return sof2::Unbind(request, answers, context);
        });
    }

    ExitStatus TakeKey() {
        const TakeKeyRequest request{.key = line_.operands[0]};
        return RunVerb(RequestRefusal(request), [&](const Answers& answers, const VerbContext& context) {
            return sof2::TakeKey(request, answers, context);
        });
    }

    ExitStatus NameKey() {
        const auto id = FavouriteNumber(line_.operands[0]);
        if (!id) return kUsage;
        const FavouriteKeyRequest request{.id = *id, .key = line_.operands[1]};
        return RunVerb(RequestRefusal(request), [&](const Answers& answers, const VerbContext& context) {
            return PutFavouriteOnKey(request, host_.Favourites(), answers, context);
        });
    }

    ExitStatus NamesKey() {
        const InTurnKeyRequest request{.key = line_.operands[0]};
        return RunVerb(RequestRefusal(request), [&](const Answers& answers, const VerbContext& context) {
            return InTurnKey(request, host_.Favourites(), answers, context);
        });
    }

    // The number of a favourite name as typed; none (said why) where it is none.
    std::optional<std::uint64_t> FavouriteNumber(const std::string& word) {
        const auto number = NumberIn<std::uint64_t>(word);
        if (number && *number > 0) return number;
        Unwritable("'" + word + "' is not the number of a favourite name (sof2name names lists them)");
        return std::nullopt;
    }

    ExitStatus RemoveName() {
        const auto id = FavouriteNumber(line_.operands[0]);
        if (!id) return kUsage;
        return ChangeNames(RemoveFavourite(*id, NamesContext()));
    }

    ExitStatus MoveName() {
        const auto id = FavouriteNumber(line_.operands[0]);
        const auto place = NumberIn<std::size_t>(line_.operands[1]);
        if (!id) return kUsage;
        if (!place || *place == 0)
            return Unwritable("'" + line_.operands[1] + "' is not a place in the list, counted from 1");
        return ChangeNames(MoveFavourite(*id, *place, NamesContext()));
    }

    // The favourite names, with the files the game runs for them written for
    // the config file in use, where one is: that of --config, or of the
    // installation the windows chose or the one found.
    FavouriteListContext NamesContext() {
        return {.favourites = host_.Favourites(), .access = {host_.Files(), noElevation_}, .configFile = FileInUse()};
    }

    std::optional<std::filesystem::path> FileInUse() {
        if (line_.config) return line_.config;
        const FoundGame found = FindGame();
        if (found.found.empty() || (!found.inUse && found.found.size() > 1)) return std::nullopt;
        const Installation& game = found.found[found.inUse.value_or(0)];
        return ConfigFileOnThisSystem(game.record.configDir, GamePaths(game, host_.Files())).path;
    }

    ExitStatus ChangeNames(const Outcome& outcome) {
        Notes none;
        return Report(outcome, none);
    }

    // The favourite names in their order, each with the keys that switch to
    // it in the config file in use, where one is.
    ExitStatus Names() {
        FavouriteNames& favourites = host_.Favourites();
        if (favourites.unavailable()) return NoHistory(*favourites.unavailable());
        std::vector<sof2::NameKey> keys;
        if (const auto file = FileInUse()) {
            Notes notes;
            keys = NameKeysOfFile(*file, notes, host_.Files());
            SayAll(err_, notes);
        }
        for (const auto& favourite : favourites.List()) {
            std::string on;
            for (const auto& key : KeysSwitchingTo(keys, favourite.id)) on += (on.empty() ? "" : " ") + key;
            out_ << favourite.id << '\t' << VisibleText(AnsiToUtf8(favourite.name), true) << '\t'
                 << VisibleText(on, true) << '\n';
        }
        return kDone;
    }

    // The changes kept for the file, newest first; for a file that is gone
    // too, as a restore is what makes it again.
    ExitStatus History() {
        Target target;
        if (const auto status = Locate(false, target, true); status != kDone) return status;
        ChangeHistory* history = host_.History();
        if (const auto none = NoHistoryFolder(history)) return NoHistory(*none);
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
        return RunVerb(std::nullopt, [&](const Answers& answers, const VerbContext& context) {
            return RestoreVersion({.number = *number}, answers, context);
        });
    }

    ExitStatus NoHistory(const std::string& why) {
        err_ << "sof2name: " << why << "\n";
        return kFailed;
    }

    // What the preview would hint at: the command is done all the same.
    void Warn(const std::string& hint) { err_ << "sof2name: warning: " << hint << '\n'; }

    // What a config line cannot hold is a wrong argument, refused before
    // anything is looked for.
    ExitStatus Unwritable(const std::string& why) { return Refused(Refusal(Outcome::Reason::Unwritable, why)); }

    // The viewer's items, as it lists them: the global ones, then the team
    // ones; with --tsv each as its kind, key and message.
    ExitStatus Binds() {
        Target target;
        if (const auto status = Locate(false, target); status != kDone) return status;
        Notes notes;
        BoundMessages lists;
        const bool read = AppendBoundMessagesFrom(target.configFile, notes, lists, host_.Files());
        SayAll(err_, notes);
        if (!read) return kFailed;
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
        FoundGame game{host_.Places(prefix_), {}, std::nullopt};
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

    // A verb as the command line's options answer it, on the file given or
    // that of the installation in use.
    using CommandVerb = std::function<Outcome(const Answers&, const VerbContext&)>;

    Answers Standing() const {
        return {.besideTheGame = line_.force           ? BesideTheGame::Now
                                 : line_.whenGameQuits ? BesideTheGame::WhenItQuits
                                                       : BesideTheGame::Not,
                .replaceBound = ReplaceAnswer{.replace = line_.replace},
                .withoutHistory = line_.withoutHistory};
    }

    // What the verbs reach from a command: nobody to ask whether to start
    // again as administrator, the file given on purpose, and the first
    // write of an installation keeping its old lines as BackupFile, as the
    // windows' start does, under the same lock.
    VerbContext Context(const Target& target, LaterWrites* later, Notes& backup) {
        VerbContext context{.configFile = target.configFile,
                            .access = {host_.Files(), noElevation_},
                            .history = host_.History(),
                            .gameRunning = [this] { return host_.GameRunning(); },
                            .later = later,
                            // A restore makes again the file that was deleted.
                            .fileMustExist = line_.config.has_value() && line_.command != Command::Restore};
        if (target.registry && target.backupFile && !BackupMade(*target.registry))
            context.written = [this, &target, &backup](const LineBuffer& before) {
                KeepFirstBackup(*target.registry, before, *target.backupFile, backup, {host_.Files(), noElevation_});
            };
        return context;
    }

    // With --when-game-quits a change is kept as waiting, so that the next
    // of our programs writes it should this one be ended first; this one
    // writes it itself once the game has quit.
    class KeptToWait : public LaterWrites {
    public:
        explicit KeptToWait(WaitingStore* store) : store_(store) {}
        std::optional<std::string> Add(WaitingChange change) override {
            if (!store_) return std::nullopt;
            auto kept = store_->Add(std::move(change));
            if (auto* why = std::get_if<std::string>(&kept))
                notKept = std::move(*why);
            else
                number = std::get<std::uint64_t>(kept);
            return std::nullopt;
        }
        std::optional<std::uint64_t> number;
        std::optional<std::string> notKept;

    private:
        WaitingStore* store_;
    };

    // What the request cannot be is a wrong argument, refused before
    // anything is looked for.
    ExitStatus RunVerb(const std::optional<Outcome>& refused, const CommandVerb& verb) {
        if (refused) return Refused(*refused);
        Target target;
        if (const auto status = Locate(true, target); status != kDone) return status;
        Answers answers = Standing();
        KeptToWait later(host_.Waiting());
        Notes backup;
        const VerbContext context = Context(target, &later, backup);
        const auto outcome = verb(answers, context);
        if (outcome.status != Outcome::Status::Waits) return Report(outcome, backup);
        SayAll(err_, outcome.notes);
        if (!outcome.meanwhile.empty()) Say(err_, outcome.meanwhile);
        if (later.notKept)
            err_ << "sof2name: warning: the change could not be kept on disk (" << *later.notKept
                 << "): it is lost should this command be ended before SOF2 quits.\n";
        WaitForTheGameToQuit(target.configFile);
        answers.besideTheGame = BesideTheGame::Now;
        if (!later.number) return Report(verb(answers, context), backup);
        ExitStatus status = kDone;
        switch (host_.Waiting()->WriteIfWaiting(*later.number, [&](const WaitingChange&) {
            status = Report(verb(answers, context), backup);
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

    // An outcome in the command line's words: the confirmations on standard
    // output, the rest on standard error, and its exit status.
    ExitStatus Report(const Outcome& outcome, const Notes& backup) {
        SayAll(err_, outcome.notes);
        // At start the windows say this before any change; here it comes after one.
        if (!backup.said.empty())
            err_ << "sof2name: warning: the change was made, but the copy of the file as it was, which the first "
                    "change keeps, was not:\n";
        SayAll(err_, backup);
        switch (outcome.status) {
        case Outcome::Status::Done:
            for (const auto& text : outcome.confirmations) Print(out_, text);
            for (const auto& hint : outcome.hints) Warn(hint);
            return kDone;
        case Outcome::Status::Refused: return Refused(outcome);
        // Every answer is given, and the wait is this command's own.
        case Outcome::Status::NeedsAnswer:
        case Outcome::Status::Waits:
        case Outcome::Status::Failed: break;
        }
        return kFailed;
    }

    ExitStatus Refused(const Outcome& refused) {
        // The lines that bind a key are the file's bytes.
        Say(err_, refused.reason == Outcome::Reason::KeyBound ? VisibleText(RefusalLine(refused), false)
                                                              : RefusalLine(refused));
        switch (refused.reason) {
        case Outcome::Reason::Unwritable: return kUsage;
        case Outcome::Reason::NotKept: return kFailed;
        case Outcome::Reason::GameRuns:
        case Outcome::Reason::KeyBound:
        case Outcome::Reason::BoundNowhere:
        case Outcome::Reason::OtherMessage:
        case Outcome::Reason::Cancelled:
        case Outcome::Reason::None: break;
        }
        return kRefused;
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
        const VerbContext context{.access = {host_.Files(), noElevation_},
                                  .history = host_.History(),
                                  .gameRunning = [this] { return host_.GameRunning(); }};
        WriteAllWaiting(*store, context.gameRunning, [&](const WaitingChange& change) {
            constexpr char kWaited[] = "a change that waited for SOF2 to quit: ";
            const auto outcome = WriteWaiting(change, {.withoutHistory = false}, context, host_.Favourites());
            // What the windows ask, they write.
            if (outcome.status == Outcome::Status::NeedsAnswer) {
                Say(err_, kWaited + change.shown + ": it waits on for an answer that the windows ask for");
                return false;
            }
            for (const auto& text : outcome.notes.said) Say(err_, kWaited + text);
            for (const auto& text : outcome.confirmations) Say(err_, kWaited + text);
            if (outcome.status == Outcome::Status::Refused) {
                const std::string said = outcome.reason == Outcome::Reason::NotKept ? outcome.why : RefusalBox(outcome);
                if (!said.empty()) Say(err_, kWaited + said);
            }
            return true;
        });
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
        Say(err_, WaitingForTheGame());
        err_.flush();
        host_.WaitForGameToQuit();
        GameQuitWatch watch([this] { return host_.GameRunning(); },
                            [&] { return host_.Files().Read(configFile).stamp; });
        while (!watch.Quit(std::chrono::steady_clock::now())) host_.Pause(kLookAgain);
    }

    static constexpr std::chrono::milliseconds kLookAgain{250};

    // A command has nobody to ask whether to start again as administrator.
    NoElevation noElevation_;

    const CommandLine& line_;
    std::optional<std::filesystem::path> prefix_;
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
    case Command::Restore:
    case Command::TakeKey:
    case Command::AddName:
    case Command::RemoveName:
    case Command::MoveName:
    case Command::NameKey:
    case Command::NamesKey: return true;
    case Command::Name:
    case Command::Binds:
    case Command::History:
    case Command::Waiting:
    case Command::Where:
    case Command::Names:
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
    std::optional<std::filesystem::path> prefix;
    if (line.prefix) {
        auto searched = host.PrefixToSearch(*line.prefix);
        if (const auto* why = std::get_if<std::string>(&searched)) {
            err << "sof2name: --prefix " << DisplayPath(*line.prefix) << ": " << *why << '\n';
            return kFailed;
        }
        prefix = std::get<std::filesystem::path>(std::move(searched));
    }
    return Delivered(Commands(line, prefix, host, out, err).Run(), line.command, out, err);
}

}  // namespace sof2
