// SPDX-License-Identifier: MIT
// The bind pass on any lines, key, team answer and Yes/No answers asks and
// tells what the same steps line by line do: a question for every line that
// holds "bind " and the key in lower case, in file order; after a Yes the
// line replaced and confirmed, a No ending it all with nothing to write; with
// none replaced, the bind added at the end.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "binds/bind_message.h"
#include "fuzz_check.h"
#include "line_by_line.h"
#include "support/joined_lines.h"
#include "text/ansi_lower.h"

namespace {

using namespace sof2;
using fuzz::Lines;
using fuzz::Require;

// Answers in turn, Yes when they run out; every call noted, messages as
// "message" since their words are the pass's own.
class AnsweringDialogs : public Dialogs {
public:
    explicit AnsweringDialogs(std::deque<bool> answers) : answers_(std::move(answers)) {}

    void Message(const std::string& text) override {
        steps.push_back(text == "aborted bind" ? "aborted" : "message");
        if (text != "aborted bind") confirmations.push_back(text);
    }
    bool AskYesNo(const std::string&) override {
        steps.push_back("ask");
        return Answer();
    }
    std::string Prompt(const std::string&, const std::string&) override {
        Require(false, "the pass prompted");
        return {};
    }

    bool Answer() {
        if (answers_.empty()) return true;
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::vector<std::string> steps;
    std::vector<std::string> confirmations;

private:
    std::deque<bool> answers_;
};

std::string BindLineOf(const BindRequest& request) {
    const char* chat = request.teamAnswer == "y" ? "say_team " : request.teamAnswer == "n" ? "say " : "";
    return "bind " + request.key + " \"" + chat + request.message + '"';
}

// The steps and the lines to write, line by line.
struct Expected {
    std::vector<std::string> steps;
    std::optional<Lines> lines;
};

Expected BindLineByLine(Lines lines, const std::string& key, const std::string& bindLine, AnsweringDialogs answers) {
    const std::string pattern = "bind " + LowerAnsi(key);
    Expected expected;
    bool replaced = false;
    for (auto& line : lines) {
        if (LowerAnsi(line).find(pattern) == std::string::npos) continue;
        expected.steps.push_back("ask");
        if (!answers.Answer()) {
            expected.steps.push_back("aborted");
            return expected;
        }
        line = bindLine;
        expected.steps.push_back("message");
        replaced = true;
    }
    if (!replaced) {
        lines.push_back(bindLine);
        expected.steps.push_back("message");
    }
    expected.lines = lines;
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    BindRequest request;
    request.key = input.ConsumeRandomLengthString(12);
    request.teamAnswer = input.PickValueInArray<std::string>({"y", "n", "Y", ""});
    request.message = input.ConsumeRandomLengthString(40);
    std::deque<bool> answers;
    for (auto bits = input.ConsumeIntegral<std::uint8_t>(); bits; bits >>= 1) answers.push_back(bits & 1);
    const auto repeats = input.ConsumeIntegralInRange<std::size_t>(1, 64);
    const std::string pushed = input.ConsumeRandomLengthString(30);
    const bool mixed = input.ConsumeBool();
    const auto sample = fuzz::SampleOf(input.ConsumeRemainingBytesAsString(), repeats, mixed ? &pushed : nullptr);

    AnsweringDialogs dialogs(answers);
    const auto out = BindPass(sample.buffer, request, dialogs);
    const auto expected = BindLineByLine(sample.lines, request.key, BindLineOf(request), AnsweringDialogs(answers));
    Require(dialogs.steps == expected.steps, "other questions or messages than line by line");
    Require(out.has_value() == expected.lines.has_value(), "written where line by line aborts, or the other way");
    if (!out) return 0;
    Require(fuzz::LinesOf(*out) == *expected.lines, "other lines than line by line");
    Require(test::JoinLines(*out) == fuzz::JoinWithCrLf(*expected.lines), "the bound lines are written otherwise");
    for (const auto& confirmation : dialogs.confirmations)
        Require(confirmation == dialogs.confirmations.front(), "binds placed are confirmed in other words");
    return 0;
}
