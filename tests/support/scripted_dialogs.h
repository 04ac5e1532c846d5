// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "operations/dialogs.h"

namespace sof2::test {

// Answers from a script and keeps a transcript: "message: ...",
// "ask: ...", "prompt: ... [default]", "choose: ... [a|b|c]", "choose
// folder: ...". Running out of answers is a test error.
class ScriptedDialogs : public Dialogs {
public:
    // A question is written here before its answer is looked up, so one that throws for want of an
    // answer is still on record.
    std::vector<std::string> transcript;
    std::deque<bool> yesNoAnswers;
    std::deque<std::string> promptAnswers;
    // An entry without a value is an answer too, that of no choice made; only an empty queue
    // throws.
    std::deque<std::optional<std::size_t>> choices;
    std::deque<std::optional<std::filesystem::path>> folderAnswers;
    // Runs as each question opens, as the windows' event loop runs meanwhile.
    std::function<void()> onQuestion;

    void Message(const std::string& text) override { transcript.push_back("message: " + text); }

    bool AskYesNo(const std::string& text) override {
        transcript.push_back("ask: " + text);
        // Runs before the queue is checked, so the callback can still supply the answer to this
        // very question.
        if (onQuestion) onQuestion();
        if (yesNoAnswers.empty()) throw std::logic_error("unexpected question: " + text);
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }

    // The number passed last is ignored and does not reach the transcript.
    std::optional<std::size_t> Choose(const std::string& text, const std::vector<std::string>& answers,
                                      std::size_t) override {
        std::string listed;
        // Each answer brings its own bar and Cancel closes the list: answers "a" and "b" are
        // recorded as "[a|b|Cancel]", and no answers as "[Cancel]".
        for (const auto& answer : answers) listed += answer + "|";
        transcript.push_back("choose: " + text + " [" + listed + "Cancel]");
        if (onQuestion) onQuestion();
        if (choices.empty()) throw std::logic_error("unexpected choice: " + text);
        const auto answer = choices.front();
        choices.pop_front();
        return answer;
    }

    // The default is only recorded; to accept it, a test must script the same text as the answer.
    std::string Prompt(const std::string& text, const std::string& defaultAnswer) override {
        transcript.push_back("prompt: " + text + " [" + defaultAnswer + "]");
        if (onQuestion) onQuestion();
        if (promptAnswers.empty()) throw std::logic_error("unexpected prompt: " + text);
        std::string answer = promptAnswers.front();
        promptAnswers.pop_front();
        return answer;
    }

    std::optional<std::filesystem::path> ChooseFolder(const std::string& text) override {
        transcript.push_back("choose folder: " + text);
        if (folderAnswers.empty()) throw std::logic_error("unexpected choice of a folder: " + text);
        // Copied out before pop_front destroys the element. As with choices, an entry without a
        // value is returned as it is.
        auto answer = folderAnswers.front();
        folderAnswers.pop_front();
        return answer;
    }
};

}  // namespace sof2::test
