// SPDX-License-Identifier: MIT
#include "forms/splash.h"

#include <utility>

#include "forms/pause.h"
#include "text/code_page.h"

namespace sof2 {

void Splash::SetStatus(const std::string& text) { program_.SetCaption(kSplashStatus, text); }

void Splash::SetNotFound(const std::string& searched) {
    program_.SetNotFound();
    program_.SetCaption(kSplashSearched, searched);
    program_.SetCaption(kSplashChooseFolder, "or choose the game's folder");
}

bool Splash::GameFolderAsked() { return program_.TakeGameFolderAsked(); }

std::optional<std::size_t> Splash::ChooseInstallation(const std::vector<std::string>& rows) {
    program_.OfferChoice(rows);
    // The wait is cut into slices of 50 ms, so that Choosing() is asked again soon even when no
    // event comes.
    constexpr std::chrono::milliseconds kLookAgain{50};
    while (program_.Choosing()) host_.Waiter().ProcessEventsUntil(std::chrono::steady_clock::now() + kLookAgain);
    return program_.Choice();
}

// Without sof2:: the name would mean this member, which hides the free function and takes no
// waiter.
void Splash::Pause(int seconds) { sof2::Pause(seconds, host_.Waiter()); }

void Splash::SlideOutSplash() { program_.SlideOut(WindowId::LoadUp); }

void Splash::ShowMain() { program_.ShowMain(); }

void Splash::SetConfigDir(const std::string& configDir, NativePathMapper paths) {
    program_.UseInstallation(configDir, std::move(paths));
}

// The name comes as ANSI bytes while the box takes UTF-8; the shell then reports the change to the
// controller just as for typed text.
void Splash::SetName(const std::string& name) { shell_.SetNameBoxText(AnsiToUtf8(name)); }

void Splash::StopTimer() { host_.StopTimer(); }

}  // namespace sof2
