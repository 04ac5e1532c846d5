// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "operations/answers.h"
#include "operations/outcome.h"
#include "operations/verb.h"

namespace sof2 {

// "set mp name" and set-name: writes name (UTF-8) into the config file as the
// name line, and into the file that takes it into a running game (exec
// sof2name). A name that the line cannot hold is refused before anything
// else (RequestRefusal); with the game running, it is written as answered
// (WhenTheGameRuns), and the player is told how the running game takes it
// now; the history keeps the config file as it was. Confirmed only once it
// is written.
struct SetNameRequest {
    std::string name;
};
std::optional<Outcome> RequestRefusal(const SetNameRequest& request);
Outcome SetName(const SetNameRequest& request, const Answers& answers, const VerbContext& context);

}  // namespace sof2
