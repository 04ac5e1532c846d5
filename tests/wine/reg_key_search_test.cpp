// SPDX-License-Identifier: MIT
// The search of a prefix's system.reg for the game's keys, by their bytes, as
// the file is read: it must find what the whole file's parse finds.
#include <gtest/gtest.h>

#include <functional>

#include "support/temp_folder.h"
#include "text/fold_case.h"
#include "wine/reg_key_search.h"

namespace sof2 {
namespace {

using test::TempFolder;
using test::WriteBytes;

// This is the key as the program names it, with single backslashes. In the file's text each
// backslash is doubled, as in the key line below.
constexpr char kGameKey[] = "Software\\Activision\\Soldier of Fortune II - Double Helix";
// The mark of a 64-bit prefix stands here because it counts only before the first key.
constexpr char kHeader[] = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
const std::string kGameKeyLine =
    "[Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II - Double Helix] 1700000000\n";
// Built from the string above, so the order of the two definitions matters: within one source
// file, such globals are initialised from top to bottom.
const std::string kGameLines = kGameKeyLine + "#time=1da2c4e5f6a7b8c\n\"InstallPath\"=\"C:\\\\Games\\\\SOF2\"\n";

// The game's keys, in both views, and the program's own.
KeySet Wanted() {
    // The search compares folded names, so the keys are folded here as well. Each of the four is
    // entered as its plain path and as its path in the 32-bit view.
    KeySet wanted;
    for (const char* key : {kGameKey, "Software\\Activision\\Soldier of Fortune II - Double Helix MP TEST",
                            "Software\\GOG.com\\Games\\1228964594", "Software\\Quorvane"}) {
        wanted.insert(FoldCase(NormalKeyPath(key)));
        wanted.insert(FoldCase(*Wow64KeyPath(key)));
    }
    return wanted;
}

// Keys of no interest, as most of a prefix's file is: about 150 bytes each.
std::string OtherKeys(std::size_t count, std::size_t first = 0) {
    // The first number shifts the identifiers, so two runs in one file can hold different keys:
    // 2000 keys from 0 use 100000 to 101999, and 10 keys from 5000 start at 105000.
    std::string text;
    for (std::size_t i = first; i < first + count; ++i)
        text += "[Software\\\\Classes\\\\CLSID\\\\{" + std::to_string(100000 + i) +
                "-0000-0000-C000-000000000046}] 1700000000\n#time=1d9a0b0c0d0e0f0\n@=\"Component\"\n"
                "\"ThreadingModel\"=\"Both\"\n\n";
    return text;
}

// What the whole file's parse holds of the wanted keys.
WineRegistryText WholeParseOf(const std::string& text) {
    // This is the reference the search is measured against: parse everything, then drop what was
    // not asked for. The parsed keys are indexed by folded path, the same form the wanted set
    // holds.
    auto whole = ParseWineRegistry(text);
    const KeySet wanted = Wanted();
    std::erase_if(whole.keys, [&](const auto& key) { return !wanted.contains(key.first); });
    return whole;
}

// Equal counts together with each key and value of one side being found on the other make the two
// sets equal, with no need to look the other way round. Values are compared by their text alone,
// so a difference in anything else they carry goes unseen.
bool operator==(const WineRegistryText& a, const WineRegistryText& b) {
    if (a.win64 != b.win64 || a.keys.size() != b.keys.size()) return false;
    for (const auto& [folded, key] : a.keys) {
        const auto other = b.keys.find(folded);
        if (other == b.keys.end() || other->second.values.size() != key.values.size()) return false;
        for (const auto& [name, value] : key.values) {
            const auto found = other->second.values.find(name);
            if (found == other->second.values.end() || found->second.text != value.text) return false;
        }
    }
    return true;
}

class RegKeySearchTest : public ::testing::Test {
protected:
    // The keys the reader finds in text, read from a file as the program reads it.
    WineRegistryText Read(const std::string& text) {
        // Each call overwrites the same file and uses the same reader, so anything the reader kept
        // from an earlier case would show up in the next one.
        WriteBytes(file_, text);
        const auto found = reader_.Read(file_);
        EXPECT_TRUE(found.has_value());
        // The expectation above does not stop the test. An unreadable file goes on as an empty
        // result, so there is no access to a missing value.
        return found.value_or(WineRegistryText{});
    }

    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "system.reg";
    RegKeyReader reader_{Wanted()};
};

TEST_F(RegKeySearchTest, FindsTheGameWhereverItsKeyStands) {
    const std::string others = OtherKeys(2000);
    std::string noLineEnd = kGameLines;
    // Drops the final newline, so the file ends right at the value's closing quote.
    noLineEnd.pop_back();
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"among others", kHeader + others + kGameLines + OtherKeys(10, 5000)},
        {"the first key", kHeader + kGameLines + others},
        {"right after the header line", "WINE REGISTRY Version 2\n" + kGameLines},
        {"the last key", kHeader + others + kGameLines},
        {"the last line without its end", kHeader + others + noLineEnd},
        {"in other letter case",
         kHeader + others +
             "[SOFTWARE\\\\wow6432NODE\\\\ACTIVISION\\\\soldier OF fortune ii - DOUBLE HELIX] 1700000000\n"
             "\"installpath\"=\"C:\\\\Games\\\\SOF2\"\n"},
        {"with blanks and CR LF",
         kHeader + others +
             "  [Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II - Double Helix]\r\n"
             "  \"InstallPath\"  =  \"C:\\\\Games\\\\SOF2\"  \r\n"},
        {"without the time of an older Wine",
         kHeader + others +
             "[Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II - Double Helix]\n"
             "\"InstallPath\"=\"C:\\\\Games\\\\SOF2\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = Read(c.file);
        // The value is checked by itself as well as against the whole parse, because two results
        // that both missed the key would still be equal.
        EXPECT_EQ(found.Find("Software\\Wow6432Node\\Activision\\Soldier of Fortune II - Double Helix", "InstallPath"),
                  "C:\\Games\\SOF2");
        EXPECT_TRUE(found == WholeParseOf(c.file));
    }
}

TEST_F(RegKeySearchTest, FindsAKeySplitAcrossTheReadSize) {
    // Each filler key takes less than 150 bytes, so one for every 200 bytes of the read size fills
    // roughly two thirds of it and leaves room for the padding.
    const std::string before = kHeader + OtherKeys(ReadBuffer::kReadSize / 200);
    const std::string line = kGameLines;
    const std::size_t bracket = line.find(']');
    // Every cut from inside the key's line to inside its value, the bracket
    // itself among them, falls on a read's end.
    for (std::size_t cut = 1; cut < line.size(); ++cut) {
        SCOPED_TRACE("cut " + std::to_string(cut) + (cut == bracket ? " (the bracket)" : ""));
        // The padding's length is an unsigned subtraction, which would wrap round to a huge number
        // if the text before it were longer than a read.
        ASSERT_LT(before.size(), ReadBuffer::kReadSize);
        // A comment line of semicolons and its newline bring the text to the read size less the
        // cut. With a cut of 1, the first read ends just after the opening "[", and each further
        // step moves one more byte of the game's lines into it.
        std::string file = before + std::string(ReadBuffer::kReadSize - cut - before.size() - 1, ';') + '\n';
        ASSERT_EQ(file.size() + cut, ReadBuffer::kReadSize);
        file += line + OtherKeys(10);
        const auto found = Read(file);
        EXPECT_EQ(found.Find("Software\\Wow6432Node\\Activision\\Soldier of Fortune II - Double Helix", "InstallPath"),
                  "C:\\Games\\SOF2");
    }
}

TEST_F(RegKeySearchTest, KeepsOnlyTheKeysAskedAsTheWholeParseWould) {
    struct Case {
        const char* what;
        std::string file;
    };
    // Several cases turn on exact rules of the format. A key written twice is one key, so
    // InstallPath ends as C:\Later and EXEString joins it. In the path with escapes, the doubled
    // backslash is one backslash and the "\xe9" after it is the single byte E9. In the last case
    // the backslash before the bracket makes the bracket part of the name, so the key line never
    // closes.
    const Case cases[] = {
        {"both views, the GOG key and the program's own",
         kHeader + OtherKeys(50) + kGameLines +
             "\n[Software\\\\Activision\\\\Soldier of Fortune II - Double Helix] 1\n\"InstallPath\"=\"C:\\\\Plain\"\n"
             "\n[Software\\\\Wow6432Node\\\\GOG.com\\\\Games\\\\1228964594] 1\n\"path\"=\"C:\\\\GOG\"\n"
             "\n[Software\\\\Wow6432Node\\\\Quorvane] 1\n\"MadeBackUp\"=\"Yes\"\n" +
             OtherKeys(50, 100)},
        {"keys that end in the same name, and the name in values",
         kHeader +
             std::string("[Software\\\\Microsoft\\\\Windows\\\\Uninstall\\\\Soldier of Fortune II - Double Helix] 1\n"
                         "\"InstallLocation\"=\"[C:\\\\Soldier of Fortune II - Double Helix]\"\n"
                         "\"Other\"=\"quorvane]\"\n"
                         "[Software\\\\GOG.com\\\\Games\\\\1228964594\\\\Extra] 1\n\"path\"=\"C:\\\\No\"\n")},
        {"the MP TEST release", kHeader + OtherKeys(5) +
                                    "[Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II - Double Helix "
                                    "MP TEST] 1\n\"InstallPath\"=\"C:\\\\Test\"\n"},
        {"a key written twice, its values merged and the later kept",
         kHeader + kGameLines + OtherKeys(3) + kGameKeyLine + "\"InstallPath\"=\"C:\\\\Later\"\n\"EXEString\"=\"x\"\n"},
        {"a later value of another type hides a string", kHeader + kGameLines + "\"InstallPath\"=dword:00000001\n"},
        {"values in hex, over several lines",
         kHeader + kGameLines + "\"Wide\"=hex(1):43,00,3a,00,\\\n  5c,00,00,00\n" + OtherKeys(2)},
        {"escapes in the path",
         kHeader + std::string("[Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II "
                               "- Double Helix] 1\n\"InstallPath\"=\"C:\\\\Jeux\\\\\\xe9t\\xe9\"\n")},
        {"a 32-bit prefix", "WINE REGISTRY Version 2\n#arch=win32\n\n" + OtherKeys(3) +
                                "[Software\\\\Activision\\\\Soldier of Fortune II - Double Helix] 1\n"
                                "\"InstallPath\"=\"C:\\\\SOF2\"\n"},
        {"the mark of a 64-bit prefix only before the first key",
         "WINE REGISTRY Version 2\n\n[Software\\\\Other] 1\n#arch=win64\n" + kGameLines},
        {"nor after a key line that does not parse",
         "WINE REGISTRY Version 2\n\n[Software\n#arch=win64\n" + kGameLines},
        {"a file without the game", kHeader + OtherKeys(100)},
        {"a file without Wine's header", OtherKeys(2) + kGameLines},
        {"an empty file", ""},
        {"a key line that does not parse", kHeader + std::string("[Software\\\\Activision\\\\Soldier of Fortune II - "
                                                                 "Double Helix\\] 1\n\"InstallPath\"=\"C:\\\\x\"\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Read(c.file) == WholeParseOf(c.file));
    }
    // The loop would also pass if both sides found nothing, so this pins the count: the game's key
    // in the 32-bit view and in the plain one, the GOG key and the program's own.
    EXPECT_TRUE(Read(cases[0].file).keys.size() == 4u) << "the four keys of the first case";
}

TEST_F(RegKeySearchTest, FindsAKeyWhoseNamesAreWrittenWithEscapes) {
    // Wine escapes none of these bytes, but a file edited by hand may, and
    // Wine reads each escape as the byte it stands for.
    const char* const lines[] = {
        "[Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II \\- Double Helix] 1\n",
        "[Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II - Double Heli\\x] 1\n",
        "[Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II - Double Heli\\x0078] 1\n",
        "[Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II - Double Heli\\170] 1\n",
        "[Software\\\\Wow6432Node\\\\Activision\\x5cSoldier of Fortune II - Double Helix] 1\n",
        "[Software\\\\Wow6432Node\\\\Activision\\\\\\Soldier of Fortune II - Double Helix] 1\n",
    };
    // Each line spells the same key. Hexadecimal 0078 and octal 170 both stand for "x", and 5c is
    // the backslash between two names. A backslash before an ordinary character stands for that
    // character, so three in a row before "Soldier" are one separator and an escaped S.
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        // The escaped line stands among other keys, so it has to be noticed in passing and not
        // because it comes first.
        const std::string file = kHeader + OtherKeys(20) + line + "\"InstallPath\"=\"C:\\\\Games\\\\SOF2\"\n";
        const auto found = Read(file);
        EXPECT_EQ(found.Find("Software\\Wow6432Node\\Activision\\Soldier of Fortune II - Double Helix", "InstallPath"),
                  "C:\\Games\\SOF2");
        EXPECT_TRUE(found == WholeParseOf(file));
    }
}

// What the fuzzer found: the key with an escaped "\-", a value name with
// control bytes before its '=', the value three times in other types, and a
// string left open at the end.
TEST_F(RegKeySearchTest, AgreesWithTheWholeParseOnAHandMadeKey) {
    // No line marks this as a 64-bit prefix, and the key is in small letters. The unfinished
    // "[Broken" line and the open string after it must not disturb the values already read.
    const std::string file(
        "WINE REGISTRY Version 2\n[software\\\\activision\\\\soldier of fortune ii \\- double helix]\n\"in,00,00,00\n"
        "\"InstallPath\"\x13\x13\x13\x13\x13\x13\x13\x13\x13\x13=\"C:\\\\G\"\n/\"InstallPath\"=dword:2\nZBroken\n"
        "\"xstallpath\"=hex(\x12):43,00,3a,00,00,00\n\"InstallPath\"=\"C:\\\\G\"\n\"InstallPa$th\"=dword:2\n"
        "[Broken\n\"x\"=\"unterminated\n");
    const auto found = Read(file);
    EXPECT_TRUE(found == WholeParseOf(file));
    // The key is asked for in mixed letter case though the file has it in small letters. The last
    // InstallPath line is a string again, so it replaces the number given before it.
    EXPECT_EQ(found.Find("Software\\Activision\\Soldier of Fortune II - Double Helix", "InstallPath"), "C:\\G");
}

TEST_F(RegKeySearchTest, AFileThatCannotBeReadHoldsNothingForTheNext) {
    // A file that can't be read gives no result at all, which differs from a readable file without
    // the keys: that one gives a result whose key list is empty.
    EXPECT_EQ(reader_.Read(folder_ / "missing.reg"), std::nullopt);
    // Linux lets a folder be opened for reading and fails at the read itself, so this takes
    // another path to failure than the missing file does.
    std::filesystem::create_directories(folder_ / "folder.reg");
    EXPECT_EQ(reader_.Read(folder_ / "folder.reg"), std::nullopt);
    // A large file first, then a small one: nothing of the first shows through.
    Read(kHeader + OtherKeys(5000) + kGameLines);
    // The same reader has just read a file that held the game's key, so a single key here would
    // have to come from that earlier file.
    EXPECT_TRUE(Read(kHeader + OtherKeys(2)).keys.empty());
}

TEST(RegKeySearch, AKeyItCannotFindByItsBytesIsAFault) {
    // The last name holds a closing bracket here and is empty in the next line. Both are refused
    // when the search is built, before any file is read, and as a logic error: the fault lies in
    // the keys asked for, not in a prefix.
    EXPECT_THROW(RegKeySearch(KeySet{"software\\odd]name"}), std::logic_error);
    EXPECT_THROW(RegKeySearch(KeySet{"software\\"}), std::logic_error);
}

}  // namespace
}  // namespace sof2
