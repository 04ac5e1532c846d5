// SPDX-License-Identifier: MIT
#include "forms/startup_driver.h"

namespace sof2 {

StartupDriver::StartupDriver(WindowController& program, Shell& shell, Timer& timer, EventWaiter& waiter,
                             GamePlaces& places, Registry& user, Dialogs& dialogs)
    : program_(program),
      timer_(timer),
      waiter_(waiter),
      splash_(program, shell, *this),
      routine_(places, user, dialogs, splash_) {}

// The timer's calls reach into this object: none may come once it is gone.
StartupDriver::~StartupDriver() { timer_.Stop(); }

void StartupDriver::Start() {
    program_.ShowSplash();
    timer_.Start(kStartupTick, [this] { routine_.Tick(); });
}

}  // namespace sof2
