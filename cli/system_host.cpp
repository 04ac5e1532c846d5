// SPDX-License-Identifier: MIT
#include "cli/system_host.h"

#include <thread>

#include "cli/command_system.h"
#include "cli/prefix_to_search.h"
#include "launchers/game_keys.h"
#include "platform/processes.h"

namespace sof2 {
namespace {

class SystemCommandHost : public CommandHost {
public:
    CommandSystem System() override { return ThisCommandSystem(); }
    // WINEPREFIX means that prefix alone, as --prefix does: a game folder
    // chosen in the windows is another place.
    std::unique_ptr<GamePlaces> Places(const std::optional<std::filesystem::path>& prefix) override {
        if (const auto one = prefix ? prefix : PrefixOfTheEnvironment())
            return MakePrefixGamePlaces(GameKeys(), SystemFiles(), *one);
        return MakeSystemGamePlaces(GameKeys(), SystemFiles());
    }
    std::variant<std::filesystem::path, std::string> PrefixToSearch(const std::filesystem::path& given) override {
        return sof2::PrefixToSearch(given);
    }
    Registry& User() override { return *user_; }
    bool GameRunning() override { return GameIsRunning(); }
    void WaitForGameToQuit() override { WaitForProgramToEnd(kGameProgram); }
    void Pause(std::chrono::milliseconds time) override { std::this_thread::sleep_for(time); }
    FileSystem& Files() override { return SystemFiles(); }
    ChangeHistory* History() override { return history_ ? &*history_ : nullptr; }
    WaitingStore* Waiting() override { return &waiting_; }
    FavouriteNames& Favourites() override { return favourites_; }

private:
    std::unique_ptr<Registry> user_ = MakeUserRegistry(SystemFiles());
    std::optional<ChangeHistory> history_ = SystemHistory(SystemFiles());
    WaitingStore waiting_ = history_->WaitingBeside();
    FavouriteNames favourites_ = FavouritesBeside(*history_, SystemFiles());
};

}  // namespace

std::unique_ptr<CommandHost> MakeSystemCommandHost() { return std::make_unique<SystemCommandHost>(); }

}  // namespace sof2
