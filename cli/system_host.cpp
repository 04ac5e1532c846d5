// SPDX-License-Identifier: MIT
#include "cli/system_host.h"

#include <thread>

#include "cli/command_system.h"
#include "cli/use_prefix.h"
#include "launchers/game_keys.h"
#include "platform/processes.h"

namespace sof2 {
namespace {

class SystemCommandHost : public CommandHost {
public:
    CommandSystem System() override { return ThisCommandSystem(); }
    std::unique_ptr<GamePlaces> Places() override { return MakeSystemGamePlaces(GameKeys(), SystemFiles(), pointed_); }
    // The prefix named is the one place searched.
    std::optional<std::string> UsePrefix(const std::filesystem::path& prefix) override {
        pointed_ = PointedFolder::LeftOut;
        return UseWinePrefix(prefix);
    }
    Registry& User() override { return *user_; }
    bool GameRunning() override { return GameIsRunning(); }
    void WaitForGameToQuit() override { WaitForProgramToEnd(kGameProgram); }
    void Pause(std::chrono::milliseconds time) override { std::this_thread::sleep_for(time); }
    FileSystem& Files() override { return SystemFiles(); }
    ChangeHistory* History() override { return history_ ? &*history_ : nullptr; }
    WaitingStore* Waiting() override { return &waiting_; }

private:
    std::unique_ptr<Registry> user_ = MakeUserRegistry(SystemFiles());
    std::optional<ChangeHistory> history_ = SystemHistory(SystemFiles());
    WaitingStore waiting_ = history_->WaitingBeside();
    // WINEPREFIX means that prefix alone, as --prefix does: a game folder
    // chosen in the windows is another place.
    PointedFolder pointed_ = WinePrefixGiven() ? PointedFolder::LeftOut : PointedFolder::Counts;
};

}  // namespace

std::unique_ptr<CommandHost> MakeSystemCommandHost() { return std::make_unique<SystemCommandHost>(); }

}  // namespace sof2
