// SPDX-License-Identifier: MIT
#include "binds/key_names.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace sof2 {

// Holds the names of keys and answers two questions about a typed one: whether it is known, and
// which known name is nearest. KnownKeyName compares the text with the list from KeyNames, or
// takes a "0x" number; NearestKeyName walks the same list and ranks it by Distance. Both expect
// text in lower case while the list stands in capitals, so SameLetters folds the list's side only.
// The help text and the list are function statics, built on first use and not changed after, so
// references and views into them stay valid. No lookup reads the help text.
const std::string& KeyNameReference() {
    static const std::string text = [] {
        constexpr std::array<std::string_view, 32> kLines = {"-(any letter)",
                                                             "-space",
                                                             "-alt",
                                                             "-ctrl = Control",
                                                             "-backspace",
                                                             "-tab",
                                                             "-F1 through F12",
                                                             "-shift",
                                                             "-enter",
                                                             "-del = Delete",
                                                             "-home",
                                                             "-pgdn = Page Down",
                                                             "-pgup = Page Up",
                                                             "-ins = Insert",
                                                             "-end",
                                                             "",
                                                             "Key Pad values",
                                                             "",
                                                             "-kp_del",
                                                             "-kp_enter",
                                                             "-kp_plus",
                                                             "-kp_ins",
                                                             "-kp_end",
                                                             "-kp_downarrow",
                                                             "-kp_pgdn",
                                                             "-kp_leftarrow",
                                                             "-kp_5",
                                                             "-kp_rightarrow",
                                                             "-kp_home",
                                                             "-kp_uparrow",
                                                             "-kp_pgup",
                                                             "-kp_minus "};
        std::string joined;
        for (const auto line : kLines) {
            joined += line;
            joined += "\r\n";
        }
        return joined;
    }();
    return text;
}

namespace {

// The engine's key names, as GAME.md lists them; the numbered ones are
// spelt out, so that each can be told apart from a near miss.
const std::vector<std::string>& KeyNames() {
    // The order counts: of names equally near and equally long, NearestKeyName keeps the earlier
    // one.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {
            "TAB",        "ENTER",        "ESCAPE",     "SPACE",    "BACKSPACE",    "UPARROW", "DOWNARROW",
            "LEFTARROW",  "RIGHTARROW",   "ALT",        "CTRL",     "SHIFT",        "COMMAND", "CAPSLOCK",
            "INS",        "DEL",          "PGDN",       "PGUP",     "HOME",         "END",     "MWHEELUP",
            "MWHEELDOWN", "KP_HOME",      "KP_UPARROW", "KP_PGUP",  "KP_LEFTARROW", "KP_5",    "KP_RIGHTARROW",
            "KP_END",     "KP_DOWNARROW", "KP_PGDN",    "KP_ENTER", "KP_INS",       "KP_DEL",  "KP_SLASH",
            "KP_MINUS",   "KP_PLUS",      "KP_NUMLOCK", "KP_STAR",  "KP_EQUALS",    "PAUSE",   "SEMICOLON"};
        const auto numbered = [&](const char* stem, int last) {
            for (int n = 1; n <= last; ++n) all.push_back(stem + std::to_string(n));
        };
        numbered("F", 15);
        numbered("MOUSE", 5);
        numbered("JOY", 32);
        numbered("AUX", 16);
        return all;
    }();
    return names;
}

// Only name is folded, and only A to Z, so a capital in lower never matches: "F5" as lower is not
// the same as "F5" in the list. The sizes are compared first, as std::equal reads as many
// characters from name as lower has.
bool SameLetters(std::string_view lower, std::string_view name) {
    return lower.size() == name.size() && std::equal(lower.begin(), lower.end(), name.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

// Small letters only, as the text comes in lower case: "0x1f" passes as a key number, "0x1F" does
// not.
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Letters added, dropped or changed to make one the other.
std::size_t Distance(std::string_view lower, std::string_view name) {
    // An edit distance table kept as one row: after round i, row[j] is the cost of turning the
    // first i letters of lower into the first j letters of name.
    std::vector<std::size_t> row(name.size() + 1);
    for (std::size_t j = 0; j <= name.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= lower.size(); ++i) {
        // The old row[0] is saved before it is overwritten, as it is the diagonal value that
        // column 1 needs.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= name.size(); ++j) {
            const std::size_t above = row[j];
            const bool same = SameLetters(lower.substr(i - 1, 1), name.substr(j - 1, 1));
            // The cheapest of three ways: drop a letter of lower, add one of name, or keep or
            // change one. Swapped neighbours cost 2: "entre" becomes "ENTER" by changing its last
            // two letters.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[name.size()];
}

}  // namespace

// The size test comes first, so that lower[2] and lower[3] exist. A single letter such as "a" has
// no entry in the list and gives false.
bool KnownKeyName(std::string_view lower) {
    if (lower.size() == 4 && lower.starts_with("0x") && IsHex(lower[2]) && IsHex(lower[3])) return true;
    return std::any_of(KeyNames().begin(), KeyNames().end(),
                       [&](const std::string& name) { return SameLetters(lower, name); });
}

std::optional<std::string_view> NearestKeyName(std::string_view lower) {
    // One letter off, or two in a longer name: "KP5", "F1O", "ENTRE".
    const std::size_t reach = lower.size() >= 5 ? 2 : 1;
    std::optional<std::string_view> nearest;
    // Starts one past the reach, so a name at exactly the reach still counts. A name at reach + 1
    // equals best at first, but the test of nearest below keeps it out.
    std::size_t best = reach + 1;
    for (const auto& name : KeyNames()) {
        // For "f1o" the reach is 1 and best starts at 2. F1 is taken at distance 1; F10 is as near
        // and has the right length, so it takes over; F11 is as near too, but by then nearest has
        // that length, and F10 stays.
        const std::size_t distance = Distance(lower, name);
        // Of two as near, the one of the same length: "F1O" is F10, not F1.
        const bool better = distance < best || (distance == best && nearest && name.size() == lower.size() &&
                                                nearest->size() != lower.size());
        if (better) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}

}  // namespace sof2
