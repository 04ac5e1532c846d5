// SPDX-License-Identifier: MIT
#include "qt/ansi_text.h"

#include "text/code_page.h"

namespace sof2 {

// Both directions go by way of UTF-8, which QString and the code page functions have in common.
QString FromAnsi(const std::string& bytes) { return QString::fromStdString(AnsiToUtf8(bytes)); }

std::string ToAnsi(const QString& text) { return Utf8ToAnsi(text.toStdString()); }

}  // namespace sof2
