// SPDX-License-Identifier: MIT
#include "cli/system_host.h"

#include "cli/use_prefix.h"
#include "launchers/game_keys.h"

namespace sof2 {
namespace {

class SystemCommandHost : public CommandHost {
public:
    std::unique_ptr<GamePlaces> Places() override { return MakeSystemGamePlaces(GameKeys(), SystemFiles(), pointed_); }
    // The prefix named is the one place searched.
    bool UsePrefix(const std::filesystem::path& prefix) override {
        pointed_ = PointedFolder::LeftOut;
        return UseWinePrefix(prefix);
    }
    Registry& User() override { return *user_; }
    bool GameRunning() override { return GameIsRunning(); }
    FileSystem& Files() override { return SystemFiles(); }

private:
    std::unique_ptr<Registry> user_ = MakeUserRegistry(SystemFiles());
    PointedFolder pointed_ = PointedFolder::Counts;
};

}  // namespace

std::unique_ptr<CommandHost> MakeSystemCommandHost() { return std::make_unique<SystemCommandHost>(); }

}  // namespace sof2
