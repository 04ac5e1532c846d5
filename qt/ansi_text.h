// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>

namespace sof2 {

// Lines and names are ANSI bytes; widgets hold Unicode.
QString FromAnsi(const std::string& bytes);
std::string ToAnsi(const QString& text);

}  // namespace sof2
