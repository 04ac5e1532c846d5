// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sof2 {

// The title of every box of the program.
inline constexpr char kDialogTitle[] = "name";

// The modal boxes an operation may open. Texts are UTF-8; every box carries
// the program's title, kDialogTitle.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message with an OK button.
    virtual void Message(const std::string& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A text prompt; empty text when the user cancels or closes it.
    virtual std::string Prompt(const std::string& text, const std::string& defaultAnswer) = 0;
    // A question with a button for each answer and a last one, Cancel,
    // which Escape and the close box press too; the one at preferred is
    // taken by Enter. The answer picked, none when the user cancels or
    // closes it. An answer may mark its access key with "&".
    virtual std::optional<std::size_t> Choose(const std::string& text, const std::vector<std::string>& answers,
                                              std::size_t preferred) = 0;
    // The system's dialog for choosing a folder, text the label of its name
    // field; none when the user cancels or closes it.
    virtual std::optional<std::filesystem::path> ChooseFolder(const std::string& text) = 0;
};

}  // namespace sof2
