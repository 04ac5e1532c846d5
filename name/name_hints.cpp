// SPDX-License-Identifier: MIT
#include "name/name_hints.h"

#include <bitset>

#include "name/game_colours.h"

// The server's cleaning, step by step, as the game's server walks a name:
// - a caret and a byte other than a caret is a colour code: black ones are
//   dropped, and in team games every one; "^^" is kept as it is in both kinds
//   of game and takes no room (a quirk of the server's count);
// - a caret with nothing after it ends the name;
// - a colour code is kept only when both of its bytes fit in 35, so the cut
//   never splits one; the walk stops at the first byte that does not fit;
// - skipped bytes (black codes, spaces past the third) take no room;
// - trailing spaces and tabs are trimmed after the cut, even the second byte
//   of a colour code ("a^" and a tab ends as "a^");
// - a name in which nothing but colour codes and "^^" was kept (spaces count,
//   trimmed or not) is "UnnamedPlayer", and so is an empty one;
// - kept "^^" pairs can take the name past its 35-byte field, and the end
//   spills into the next one, from where it may come back as the name.
// A step's hint shows when it changes the name in either kind of game. A
// semicolon or a backslash keeps the name from reaching the server as typed:
// the game refuses it, or the server answers "badinfo" for all the player's
// settings, which of the two is not known. The cleaning shown is that of the
// name as typed, and the hint says that it may never get there.
namespace sof2 {
namespace {

constexpr std::size_t kSpacesInARow = 3;
constexpr std::string_view kUnnamed = "UnnamedPlayer";
constexpr std::size_t kHintKinds = static_cast<std::size_t>(NameHint::Unnamed) + 1;

using HintSet = std::bitset<kHintKinds>;

void Note(HintSet& hints, NameHint hint) { hints.set(static_cast<std::size_t>(hint)); }
bool Holds(const HintSet& hints, NameHint hint) { return hints.test(static_cast<std::size_t>(hint)); }

struct Cleaning {
    std::string name;
    HintSet steps;  // what changed the name
};

// One pass over the name, noting each step that changes it.
Cleaning Clean(std::string_view in, GameMode mode) {
    Cleaning done;
    std::string& out = done.name;
    std::size_t counted = 0;    // bytes kept, "^^" aside
    std::size_t textBytes = 0;  // bytes kept that are neither codes nor "^^"
    std::size_t spaces = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char ch = in[i];
        if (ch == ' ' && out.empty()) {
            Note(done.steps, NameHint::LeadingSpaces);
            continue;
        }
        if (ch == kColourEscape) {
            if (i + 1 == in.size()) {
                Note(done.steps, NameHint::TrailingCaret);
                break;
            }
            const char code = in[++i];
            if (code == kColourEscape) {
                out += "^^";
                continue;
            }
            if (ColourIndex(code) == kBlackIndex) {
                Note(done.steps, NameHint::BlackCodes);
                continue;
            }
            if (mode == GameMode::Team) continue;
            if (counted + 2 > kServerNameBytes) {
                Note(done.steps, NameHint::Cut);
                break;
            }
            out += ch;
            out += code;
            counted += 2;
            continue;
        }
        spaces = ch == ' ' ? spaces + 1 : 0;
        if (spaces > kSpacesInARow) {
            Note(done.steps, NameHint::SpaceRun);
            continue;
        }
        if (counted + 1 > kServerNameBytes) {
            Note(done.steps, NameHint::Cut);
            break;
        }
        out += ch;
        ++counted;
        ++textBytes;
    }
    if (out.size() > kServerNameBytes) Note(done.steps, NameHint::Spill);
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) {
        Note(done.steps, NameHint::TrailingSpaces);
        out.pop_back();
    }
    if (out.empty() || textBytes == 0) {
        Note(done.steps, NameHint::Unnamed);
        out = kUnnamed;
    }
    return done;
}

std::string UnnamedLine(const HintSet& freeForAll, const HintSet& team) {
    const std::string line = "no text is left: the server calls you UnnamedPlayer";
    if (Holds(freeForAll, NameHint::Unnamed) && Holds(team, NameHint::Unnamed)) return line;
    return line + (Holds(team, NameHint::Unnamed) ? " in team games" : " in free-for-all games");
}

std::string HintLine(NameHint hint, std::string_view name, const HintSet& freeForAll, const HintSet& team) {
    switch (hint) {
    case NameHint::DoubleQuote: return "a double quote: the name cannot be written, sof2mp.cfg cannot hold it";
    case NameHint::Semicolon: return "a semicolon: the name will not reach the server as typed";
    case NameHint::Backslash: return "a backslash: the name will not reach the server as typed";
    case NameHint::Cut: return std::to_string(name.size()) + " bytes: the server cuts the name at 35";
    case NameHint::Spill:
        return "the ^^ pairs take the name past 35 bytes: the server may spill its end into the next setting; keep "
               "it within 35 with them";
    case NameHint::BlackCodes: return "black colour codes are removed";
    case NameHint::LeadingSpaces: return "leading spaces are dropped";
    case NameHint::SpaceRun: return "only three spaces in a row are kept";
    case NameHint::TrailingSpaces: return "trailing spaces are dropped";
    case NameHint::TrailingCaret: return "a lone ^ at the end is dropped";
    case NameHint::Unnamed: return UnnamedLine(freeForAll, team);
    }
    return {};
}

std::string CountLine(std::size_t bytes) {
    std::string line = std::to_string(bytes) + " of 35 bytes";
    if (bytes > kNameBoxBytes) line += ": more than the in-game name box takes (32)";
    return line;
}

}  // namespace

std::string ServerName(std::string_view name, GameMode mode) { return Clean(name, mode).name; }

NameCheck CheckName(std::string_view name) {
    const Cleaning freeForAll = Clean(name, GameMode::FreeForAll);
    const Cleaning team = Clean(name, GameMode::Team);
    HintSet hints = freeForAll.steps | team.steps;
    if (name.find('"') != std::string_view::npos) Note(hints, NameHint::DoubleQuote);
    if (name.find(';') != std::string_view::npos) Note(hints, NameHint::Semicolon);
    if (name.find('\\') != std::string_view::npos) Note(hints, NameHint::Backslash);

    NameCheck rules;
    rules.bytes = name.size();
    rules.pastNameBox = name.size() > kNameBoxBytes;
    rules.countLine = CountLine(name.size());
    for (std::size_t i = 0; i < kHintKinds; ++i) {
        const auto hint = static_cast<NameHint>(i);
        if (Holds(hints, hint)) rules.hints.push_back({hint, HintLine(hint, name, freeForAll.steps, team.steps)});
    }
    rules.freeForAll = ServerName(name, GameMode::FreeForAll);
    rules.team = ServerName(name, GameMode::Team);
    return rules;
}

}  // namespace sof2
