// SPDX-License-Identifier: MIT
#include "qt/qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace sof2 {
namespace {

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
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

}  // namespace sof2
