// SPDX-License-Identifier: MIT
// The bind pass on any lines, key, team answer and Yes/No answers: it never
// crashes, asks once for every line that holds the key, keeps every other line
// where it was, and adds at most one line.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "binds/bind_message.h"
#include "fuzz_check.h"
#include "store/line_split.h"
#include "text/ansi_lower.h"

namespace {

using namespace sof2;
using fuzz::Require;

class AnsweringDialogs : public Dialogs {
public:
    explicit AnsweringDialogs(std::deque<bool> answers) : answers_(std::move(answers)) {}

    void Message(const std::string& text) override { messages.push_back(text); }
    bool AskYesNo(const std::string&) override {
        ++asked;
        if (answers_.empty()) return true;
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    std::string Prompt(const std::string&, const std::string&) override {
        Require(false, "the pass prompted");
        return {};
    }

    std::vector<std::string> messages;
    std::size_t asked = 0;

private:
    std::deque<bool> answers_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    BindRequest request;
    request.key = input.ConsumeRandomLengthString(12);
    request.teamAnswer = input.PickValueInArray<std::string>({"y", "n", "Y", ""});
    request.message = input.ConsumeRandomLengthString(40);
    std::deque<bool> answers;
    for (auto bits = input.ConsumeIntegral<std::uint8_t>(); bits; bits >>= 1) answers.push_back(bits & 1);
    LineBuffer lines;
    AppendLines(lines, input.ConsumeRemainingBytesAsString());

    const std::string pattern = "bind " + LowerAnsi(request.key);
    std::vector<bool> holdsKey;
    for (const auto& line : lines) holdsKey.push_back(LowerAnsi(std::string(line)).find(pattern) != std::string::npos);

    AnsweringDialogs dialogs(answers);
    const auto out = BindPass(lines, request, dialogs);
    Require(!dialogs.messages.empty(), "the pass said nothing");

    if (!out) {
        Require(dialogs.messages.back() == "aborted bind", "an abort not told");
        Require(dialogs.asked > 0 && dialogs.asked <= answers.size() && !answers[dialogs.asked - 1],
                "ended without a No");
        return 0;
    }
    std::size_t held = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        held += holdsKey[i];
        if (!holdsKey[i])
            Require((*out)[i] == lines[i], "a line without the key changed");
        else
            Require((*out)[i].starts_with("bind " + request.key + ' ') && (*out)[i].ends_with(request.message + '"'),
                    "a line with the key not replaced by the bind");
    }
    Require(dialogs.asked == held, "not asked once for every line with the key");
    Require(out->size() == lines.size() + (held == 0), "a line added beside a replaced one, or none at all");
    if (held == 0) Require(out->back().starts_with("bind " + request.key + ' '), "the added line is not the bind");
    Require(dialogs.messages.size() == std::max<std::size_t>(held, 1), "not every bind placed was confirmed");
    return 0;
}
