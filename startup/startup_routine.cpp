// SPDX-License-Identifier: MIT
#include "startup/startup_routine.h"

#include "name/name_scan.h"
#include "operations/file_reports.h"
#include "platform/native_path.h"
#include "startup/game_location.h"

namespace sof2 {

StartupRoutine::StartupRoutine(Registry& registry, Dialogs& dialogs, StartupView& view, NativePathMapper toNative)
    : registry_(registry), dialogs_(dialogs), view_(view), toNative_(std::move(toNative)) {}

StartupRoutine::StartupRoutine(Registry& registry, Dialogs& dialogs, StartupView& view)
    : StartupRoutine(registry, dialogs, view, ToNativePath) {}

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
    // The record is read before the game is looked for.
    const std::string backupRecord = registry_.ReadRegString(kOwnKey, kBackupRecordValue);
    const auto configDir = FindConfigDir(registry_);
    if (!configDir) {
        view_.SetStatus("SOF2 could not be located | click to exit");
        view_.SetNotFound();
        return;
    }
    if (backupRecord.empty()) MakeBackup(*configDir);

    view_.SetStatus("status: program loading...please wait");
    view_.Pause(1);
    view_.SlideOutSplash();
    view_.ShowMain();
    view_.SetConfigDir(*configDir);
    if (const auto configFile = toNative_(ConfigFileIn(*configDir))) LoadAndReport(lines_, *configFile, dialogs_);
    if (const auto name = ScanName(lines_)) view_.SetName(*name);
    view_.StopTimer();
    handedOver_ = true;
}

void StartupRoutine::MakeBackup(const std::string& configDir) {
    view_.SetStatus("status: backing-up files");
    view_.Pause(1);
    const auto configFile = toNative_(ConfigFileIn(configDir));
    const auto backupFile = toNative_(BackupFileIn(configDir));
    // A folder that is not on this system cannot hold a copy; a ConfigFile that
    // cannot be read has been reported. Either way no copy is recorded as made,
    // so the next start tries again.
    if (!configFile || !backupFile || !LoadAndReport(lines_, *configFile, dialogs_)) return;
    // A failed copy has told the user; it is still recorded, so that a
    // read-only BackupFile is not tried on every start.
    SaveAndReport(lines_, *backupFile, dialogs_);
    registry_.WriteRegString(kOwnKey, kBackupRecordValue, "Yes");
}

}  // namespace sof2
