// SPDX-License-Identifier: MIT
#include "qt/qt_dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace sof2 {
namespace {

// Asks the player through modal boxes: each method builds its box on the stack, blocks in exec
// until it is closed and turns the outcome into a plain value. A dismissed question gives false,
// an empty string or no value. The boxes share only this title and the parent given at
// construction.
const QString kTitle = QString::fromLatin1(kDialogTitle);

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void QtDialogs::Message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, FromUtf8(text), QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogs::AskYesNo(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, FromUtf8(text), QMessageBox::Yes | QMessageBox::No, parent_);
    return box.exec() == QMessageBox::Yes;
}

std::string QtDialogs::Prompt(const std::string& text, const std::string& defaultAnswer) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(kTitle);
    dialog.setLabelText(FromUtf8(text));
    dialog.setTextValue(FromUtf8(defaultAnswer));
    // Cancel and an answer left empty both come back as an empty string.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

// The box's own Cancel answers nothing, as Escape and the close box do.
std::optional<std::size_t> QtDialogs::Choose(const std::string& text, const std::vector<std::string>& answers,
                                             std::size_t preferred) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, FromUtf8(text), QMessageBox::NoButton, parent_);
    std::vector<QAbstractButton*> buttons;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The answers all have the same role, so the buttons are kept in answer order and told
        // apart by pointer.
        auto* button = box.addButton(FromUtf8(answers[i]), QMessageBox::AcceptRole);
        if (i == preferred) box.setDefaultButton(button);
        buttons.push_back(button);
    }
    // Escape then counts as a click on Cancel, which is not in buttons, so the search below finds
    // nothing.
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return i;
    return std::nullopt;
}

std::optional<std::filesystem::path> QtDialogs::ChooseFolder(const std::string& text) {
    QFileDialog dialog(parent_, kTitle);
    dialog.setFileMode(QFileDialog::Directory);
    // Files show as well, so that the player sees sof2mp.cfg where it lies.
    dialog.setOption(QFileDialog::ShowDirsOnly, false);
    // The question replaces the label beside the name field.
    dialog.setLabelText(QFileDialog::FileName, FromUtf8(text));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Passed as UTF-16, so that the path does not depend on the system's narrow encoding.
    return std::filesystem::path(dialog.selectedFiles().constFirst().toStdU16String());
}

}  // namespace sof2
