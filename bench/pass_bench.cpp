// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_files.h"
#include "binds/bind_message.h"
#include "binds/viewer_scan.h"
#include "copy_baseline.h"
#include "name/set_name.h"
#include "operations/change_history.h"
#include "operations/notes.h"
#include "paired.h"
#include "support/game_running.h"
#include "support/scripted_dialogs.h"
#include "support/windows_verbs.h"

namespace sof2::bench {
namespace {

// Plain ASCII and a font symbol: the same bytes in ANSI and in UTF-8.
const std::string kName = "^7new\x1c";

std::filesystem::path WorkFile() { return BenchFolder() / "sof2mp.cfg"; }

// The passes rewrite their file in place: each run starts from a fresh copy,
// flushed, so that it leaves no writes pending for the timed part.
void FreshWorkFile(std::size_t lines) {
    if (!CopyThroughTemporary(ConfigOfLines(lines), WorkFile())) std::abort();
}

// A run that showed anything but the expected last message went wrong.
void Expect(const test::ScriptedDialogs& dialogs, const std::string& lastMessage) {
    if (!dialogs.transcript.empty() && dialogs.transcript.back() == "message: " + lastMessage) return;
    for (const auto& entry : dialogs.transcript) std::fprintf(stderr, "%s\n", entry.c_str());
    std::fprintf(stderr, "benchmark stopped: expected \"%s\" last\n", lastMessage.c_str());
    std::exit(1);
}

void SetName(std::size_t) {
    test::ScriptedDialogs dialogs;
    test::SetMpName(WorkFile(), kName, dialogs, test::GameNotRunning, SystemFileAccess());
    Expect(dialogs, "multiplayer name set to " + kName);
}
void BM_SetMpName(benchmark::State& state) { Paired(state, SetName, FreshWorkFile); }
BENCHMARK(BM_SetMpName)->Apply(SetUpPaired);

// One change after another on the same file, each kept in the history, as a
// player makes them: the file starts fresh once for each size.
void FreshForEachSize(std::size_t lines) {
    static std::size_t fresh = 0;
    if (fresh == lines) return;
    FreshWorkFile(lines);
    fresh = lines;
}
void SetNameWithHistory(std::size_t) {
    static ChangeHistory history(SystemFiles(), BenchFolder() / "state", [] { return std::int64_t{0}; });
    static bool other = false;
    other = !other;
    const std::string name = other ? kName : "^1old";
    test::ScriptedDialogs dialogs;
    test::SetMpName(WorkFile(), name, dialogs, test::GameNotRunning, SystemFileAccess(), &history);
    Expect(dialogs, "multiplayer name set to " + name);
}
void BM_SetMpNameWithHistory(benchmark::State& state) { Paired(state, SetNameWithHistory, FreshForEachSize); }
BENCHMARK(BM_SetMpNameWithHistory)->Apply(SetUpPaired);

void Bind(const char* key, std::vector<bool> yesNoAnswers) {
    test::ScriptedDialogs dialogs;
    dialogs.promptAnswers = {key, "n"};
    dialogs.yesNoAnswers.assign(yesNoAnswers.begin(), yesNoAnswers.end());
    test::BindMessage(WorkFile(), kName, dialogs, test::GameNotRunning, SystemFileAccess());
    Expect(dialogs, "global message: '" + kName + "' was bound to " + key);
}

void BindAppended(std::size_t) { Bind(kKeyBoundNowhere, {}); }
void BM_BindMessageAppended(benchmark::State& state) { Paired(state, BindAppended, FreshWorkFile); }
BENCHMARK(BM_BindMessageAppended)->Apply(SetUpPaired);

void BindReplaced(std::size_t) { Bind(kKeyBoundOnce, {true}); }
void BM_BindMessageReplaced(benchmark::State& state) { Paired(state, BindReplaced, FreshWorkFile); }
BENCHMARK(BM_BindMessageReplaced)->Apply(SetUpPaired);

// The viewer only reads; its lists start empty as on the first click.
void View(std::size_t lines) {
    Notes notes;
    BoundMessages lists;
    Require(AppendBoundMessagesFrom(ConfigOfLines(lines), notes, lists, SystemFiles()) && notes.said.empty() &&
            !lists.global.empty());
    benchmark::DoNotOptimize(lists);
}
void BM_AppendBoundMessagesFrom(benchmark::State& state) { Paired(state, View); }
BENCHMARK(BM_AppendBoundMessagesFrom)->Apply(SetUpPaired);

}  // namespace
}  // namespace sof2::bench
