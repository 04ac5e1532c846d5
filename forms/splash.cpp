// SPDX-License-Identifier: MIT
#include "forms/splash.h"

#include "text/code_page.h"

namespace sof2 {

void Splash::SetStatus(const std::string& text) { program_.SetCaption(WindowId::LoadUp, "stat", text); }

void Splash::SetNotFound() { program_.notFound = true; }

void Splash::Pause(int seconds) { sof2::Pause(seconds, host_.Waiter()); }

void Splash::SlideOutSplash() { program_.SlideOut(WindowId::LoadUp); }

void Splash::ShowMain() { program_.ShowMain(); }

void Splash::SetConfigDir(const std::string& configDir) { program_.configDir = configDir; }

void Splash::SetName(const std::string& name) { shell_.SetNameBoxText(AnsiToUtf8(name)); }

void Splash::StopTimer() { host_.StopTimer(); }

}  // namespace sof2
