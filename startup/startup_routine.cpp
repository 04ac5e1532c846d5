// SPDX-License-Identifier: MIT
#include "startup/startup_routine.h"

#include "name/name_line.h"
#include "operations/conversation.h"
#include "operations/edit_step.h"
#include "platform/native_path.h"
#include "startup/first_backup.h"
#include "startup/game_folder.h"

namespace sof2 {

StartupRoutine::StartupRoutine(GamePlaces& places, Registry& user, Dialogs& dialogs, StartupView& view,
                               FileAccess access)
    : places_(places), user_(user), dialogs_(dialogs), view_(view), access_(access) {}

void StartupRoutine::Tick() {
    if (running_ || handedOver_) return;
    running_ = true;
    struct EndOfRun {
        bool& running;
        ~EndOfRun() { running = false; }
    } endOfRun{running_};
    Run();
}

void StartupRoutine::Run() {
    // Kept with the player's values, where the places find it at once.
    if (view_.GameFolderAsked()) PointAtTheGame(user_, dialogs_, access_.files);
    const auto found = FindInstallations(places_);
    if (found.empty()) return WaitForTheGame("SOF2 could not be located | click to exit");
    const auto chosen = Choose(found);
    if (!chosen) return WaitForTheGame("no installation of SOF2 chosen | click to exit");
    const Installation& game = found[*chosen];
    const std::string& configDir = game.record.configDir;
    const NativePathMapper paths = GamePaths(game, access_.files);
    Registry& registry = *game.place.registry;
    if (!BackupMade(registry)) MakeBackup(registry, paths, configDir);

    view_.SetStatus("status: program loading...please wait");
    view_.Pause(1);
    view_.SlideOutSplash();
    view_.ShowMain();
    // From here on the operations form ConfigFile from the config folder in
    // this installation.
    view_.SetConfigDir(configDir, paths);
    std::optional<std::string> name;
    Notes notes;
    if (const auto configFile = ConfigFileOnThisSystem(configDir, paths).path)
        ReadLocked(*configFile, notes, access_.files, [&](const LineBuffer& lines) { name = ScanName(lines); });
    Tell(notes, dialogs_, access_.elevation);
    if (name) view_.SetName(*name);
    view_.StopTimer();
    handedOver_ = true;
}

void StartupRoutine::WaitForTheGame(const std::string& status) {
    view_.SetStatus(status);
    view_.SetNotFound(places_.SearchSummary());
}

// One installation is used without a question; among several, the one chosen
// before while it is still there, else the player's answer, kept for later starts.
std::optional<std::size_t> StartupRoutine::Choose(const std::vector<Installation>& found) {
    if (const auto inUse = InstallationInUse(user_, found)) return inUse;
    std::vector<std::string> rows;
    for (const auto& installation : found) rows.push_back(RowText(installation));
    if (rows == declined_) return std::nullopt;
    const auto answer = view_.ChooseInstallation(rows);
    if (!answer || *answer >= found.size()) {
        declined_ = rows;
        return std::nullopt;
    }
    declined_.clear();
    RememberInstallation(user_, found[*answer]);
    return answer;
}

void StartupRoutine::MakeBackup(Registry& registry, const NativePathMapper& paths, const std::string& configDir) {
    view_.SetStatus("status: backing-up files");
    view_.Pause(1);
    const auto configFile = ConfigFileOnThisSystem(configDir, paths).path;
    const auto backupFile = paths(BackupFileIn(configDir));
    // A folder that is not on this system cannot hold a copy; a ConfigFile that
    // cannot be read has been reported. Either way no copy is recorded as made,
    // so the next start tries again.
    if (!configFile || !backupFile) return;
    // Under the file's edit lock: a command run at the same moment changes
    // the file only before or after the copy.
    Notes notes;
    ReadLocked(*configFile, notes, access_.files,
               [&](const LineBuffer& lines) { KeepFirstBackup(registry, lines, *backupFile, notes, access_); });
    Tell(notes, dialogs_, access_.elevation);
}

}  // namespace sof2
