// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "wine/wine_reg_text.h"

namespace sof2 {
namespace {

// Checks the parser and writer of Wine's registry text without touching a disk. Text goes through
// ParseWineRegistry into a WineRegistryText, whose Find gives a string value or none; Set and
// FormatWineRegistry go the other way, and one test joins both into a round trip. Damaged input is
// expected to cost only the lines it affects, except that a text without the right header yields
// no keys. Values are UTF-8 here, not bytes of the game's code page.
constexpr char kGameKey[] = "Software\\Activision\\Soldier of Fortune II - Double Helix";

// A 32-bit prefix's system.reg as Wine writes it, cut down.
constexpr char kWin32File[] =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "#arch=win32\n"
    "\n"
    "[Software\\\\Activision\\\\Soldier of Fortune II - Double Helix] 1700000000\n"
    "#time=1da2c4e5f6a7b8c\n"
    "\"EXEString\"=\"C:\\\\Games\\\\SOF2\\\\SoF2MP.exe\"\n"
    "\"InstallPath\"=\"C:\\\\Games\\\\SOF2\"\n"
    "\"Version\"=dword:00000001\n"
    "\n"
    "[Software\\\\Wine\\\\Drives] 1700000001\n"
    "#time=1da2c4e5f6a7b8d\n"
    "\"c:\"=\"hd\"\n";

// Wraps valueLines in one section of a file with a valid header. key is not escaped, so a
// backslash in it must be passed doubled.
std::string File(const std::string& key, const std::string& valueLines) {
    return "WINE REGISTRY Version 2\n\n[" + key + "] 1700000000\n#time=1da\n" + valueLines + "\n";
}

TEST(WineRegText, ReadsTheValuesOfWinesOwnFile) {
    const auto registry = ParseWineRegistry(kWin32File);
    EXPECT_FALSE(registry.win64);
    EXPECT_EQ(registry.Find(kGameKey, "InstallPath"), "C:\\Games\\SOF2");
    EXPECT_EQ(registry.Find(kGameKey, "EXEString"), "C:\\Games\\SOF2\\SoF2MP.exe");
    EXPECT_EQ(registry.Find("Software\\Wine\\Drives", "c:"), "hd");
    EXPECT_EQ(registry.Find(kGameKey, "Missing"), std::nullopt);
    // This key is there only as a part of a longer path. Its subkey's values are not taken for its
    // own.
    EXPECT_EQ(registry.Find("Software\\Activision", "InstallPath"), std::nullopt);
}

TEST(WineRegText, NamesMatchWithoutRegardToCaseAndEmptyPathParts) {
    const auto registry = ParseWineRegistry(kWin32File);
    EXPECT_EQ(registry.Find("SOFTWARE\\activision\\SOLDIER OF FORTUNE II - DOUBLE HELIX", "installpath"),
              "C:\\Games\\SOF2");
    // Leading, doubled and trailing backslashes make empty parts, which are dropped before the
    // paths are compared.
    EXPECT_EQ(registry.Find("\\Software\\\\Activision\\Soldier of Fortune II - Double Helix\\", "INSTALLPATH"),
              "C:\\Games\\SOF2");
}

TEST(WineRegText, The32BitViewOfAKeyUnderSoftware) {
    // The first part is matched in any letter case but comes out spelled "Software"; the rest
    // keeps its own spelling.
    EXPECT_EQ(Wow64KeyPath("SOFTWARE\\GOG.com\\Games\\1"), "Software\\Wow6432Node\\GOG.com\\Games\\1");
    EXPECT_EQ(Wow64KeyPath("\\software\\\\Quorvane\\"), "Software\\Wow6432Node\\Quorvane");
    // Software counts only as the first part of the path, and, as the next line shows, only as a
    // whole part.
    EXPECT_EQ(Wow64KeyPath("System\\Software\\x"), std::nullopt);
    EXPECT_EQ(Wow64KeyPath("Softwares\\x"), std::nullopt);
}

TEST(WineRegText, MarksWin64Prefixes) {
    // The mark is taken from the #arch line even when no key follows it.
    EXPECT_TRUE(ParseWineRegistry("WINE REGISTRY Version 2\n#arch=win64\n").win64);
    EXPECT_FALSE(ParseWineRegistry("WINE REGISTRY Version 2\n#arch=win32\n").win64);
}

TEST(WineRegText, OnlyStringValuesCountAndEscapesAreDecoded) {
    struct Case {
        const char* what;
        std::string valueLines;
        // None where the line holds no string or is malformed. Such a line must not yield a part
        // of its text.
        std::optional<std::string> text;
    };
    // An octal escape takes at most three digits, so \1012 is 'A' (octal 101) and then '2'. A hex
    // escape takes at most four, so \x00e9e is U+00E9 and then 'e'. The pair d83d, de00 joins to
    // U+1F600, while half a pair becomes U+FFFD. hex(1) bytes are taken in twos, low byte first:
    // 41,00,42 gives 'A', and the odd last byte is dropped.
    const Case cases[] = {
        {"plain", R"("v"="C:\\Games")", "C:\\Games"},
        {"quote and backslash", R"("v"="say \"hi\" \\o/")", "say \"hi\" \\o/"},
        {"control escapes", R"("v"="a\nb\rc\td\ae\0f")", std::string("a\nb\rc\td\ae\0f", 11)},
        {"octal escape", R"("v"="\101\1012")", "AA2"},
        {"short hex escape", R"("v"="caf\xe9!")", "caf\xC3\xA9!"},
        {"four-digit hex escape before a hex letter", R"("v"="\x00e9e")",
         "\xC3\xA9"
         "e"},
        {"surrogate pair", R"("v"="\xd83d\xde00")", "\xF0\x9F\x98\x80"},
        {"lone surrogate", R"("v"="\xd83dx")", "\xEF\xBF\xBDx"},
        {"raw UTF-8 passes", "\"v\"=\"Spi\xC3\xA9l\"", "Spi\xC3\xA9l"},
        {"str: is a string too", R"("v"=str:"text")", "text"},
        {"default value", R"(@="default")", std::nullopt},
        {"expandable string", R"("v"=str(2):"%ProgramFiles%")", std::nullopt},
        {"multi-string", R"("v"=str(7):"a\0b\0")", std::nullopt},
        {"number", R"("v"=dword:00000001)", std::nullopt},
        {"binary", R"("v"=hex:43,00,3a,00)", std::nullopt},
        {"hex(1) is a string in UTF-16LE", R"("v"=hex(1):43,00,3a,00,5c,00)", "C:\\"},
        {"hex(1) without terminator", R"("v"=hex(1):41,00,42)", "A"},
        {"hex(1) continued over lines", "\"v\"=hex(1):43,00,3a,00,\\\n  5c,00,47,00", "C:\\G"},
        {"hex(2) is not a string", R"("v"=hex(2):43,00,00,00)", std::nullopt},
        {"hex(4) is not a string", R"("v"=hex(4):01,00,00,00)", std::nullopt},
        {"unterminated string", R"("v"="C:\\Gam)", std::nullopt},
        {"escape at the end of the line", R"("v"="C:\)", std::nullopt},
        {"text after the closing quote", R"("v"="a" junk)", std::nullopt},
        {"no equals sign", R"("v" "a")", std::nullopt},
        {"bad hex byte", R"("v"=hex(1):4g,00)", std::nullopt},
        {"bad hex type", R"("v"=hex(z):41,00)", std::nullopt},
        {"continuation at the end of the file", "\"v\"=hex(1):41,00,\\", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row is looked up as "v", so the row with the @ value expects none: that value has
        // another name.
        EXPECT_EQ(ParseWineRegistry(File("K", c.valueLines)).Find("K", "v"), c.text);
    }
}

TEST(WineRegText, DefaultValueHasTheEmptyName) {
    EXPECT_EQ(ParseWineRegistry(File("K", R"(@="default")")).Find("K", ""), "default");
}

TEST(WineRegText, LaterValueOfAnotherTypeHidesAnEarlierString) {
    // "v" and "V" are one name, so the number takes the string's place. Keeping the string would
    // bring back a value that the file has since replaced.
    const auto registry = ParseWineRegistry(File("K", "\"v\"=\"text\"\n\"V\"=dword:00000002"));
    EXPECT_EQ(registry.Find("K", "v"), std::nullopt);
    EXPECT_TRUE(registry.keys.empty()) << "a key left without strings is dropped, as writing it back would";
    // Only "w" is left, so the key stays. The keys map is indexed by the path in lower case, hence
    // "k".
    EXPECT_EQ(
        ParseWineRegistry(File("K", "\"v\"=\"text\"\n\"w\"=\"2\"\n\"V\"=dword:00000002")).keys.at("k").values.size(),
        1u);
}

TEST(WineRegText, SectionsOfTheSameKeyMerge) {
    // File opens [K] and the text adds [k], the same key in another letter case. The second
    // section must add to the first, not replace it.
    const auto registry = ParseWineRegistry(File("K", "\"a\"=\"1\"\n\n[k] 1\n\"b\"=\"2\""));
    EXPECT_EQ(registry.Find("K", "a"), "1");
    EXPECT_EQ(registry.Find("K", "b"), "2");
}

TEST(WineRegText, GarbledLinesAreSkippedAndTheRestIsRead) {
    // "[unclosed" ends the section before it, so "b" is not added to K; the later [K] opens that
    // key again for "c".
    const auto registry =
        ParseWineRegistry(File("K", "\x01\xFF garbage\n\"a\"=\n=\"x\"\n[unclosed\n\"b\"=\"lost\"\n[K]\n\"c\"=\"3\""));
    EXPECT_EQ(registry.Find("K", "a"), std::nullopt);
    EXPECT_EQ(registry.Find("K", "b"), std::nullopt) << "a value under an unreadable key name belongs to no key";
    EXPECT_EQ(registry.Find("K", "c"), "3");
}

TEST(WineRegText, WithoutTheHeaderNothingIsRead) {
    // The last text has the right words but version 1, so the version must match too.
    for (const char* text : {"", "\n", "REGEDIT4\n[K]\n\"v\"=\"x\"\n", "WINE REGISTRY Version 1\n[K]\n\"v\"=\"x\"\n"})
        EXPECT_TRUE(ParseWineRegistry(text).keys.empty()) << text;
}

TEST(WineRegText, EveryTruncationGivesTheWholeValueOrNone) {
    const std::string file = kWin32File;
    std::size_t whole = 0;
    // Runs up to and including the full size, so the uncut file is tried as well.
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
        const auto value = ParseWineRegistry(std::string_view(file).substr(0, cut)).Find(kGameKey, "InstallPath");
        if (!value) continue;
        EXPECT_EQ(*value, "C:\\Games\\SOF2") << "cut at " << cut;
        ++whole;
    }
    // The line is 31 characters long in the file: 13 for the quoted name, 1 for the equals sign,
    // 17 for the quoted value. Cuts from its start plus 31 up to the file's size keep the value,
    // which is size - start - 31 + 1 of them.
    EXPECT_EQ(whole, file.size() - file.find("\"InstallPath\"") - 30) << "every cut after the closing quote keeps it";
}

TEST(WineRegText, FormattedValuesReadBackUnchanged) {
    WineRegistryText registry;
    // The length is given because the text holds a NUL, which would otherwise end it: 14
    // characters counting that NUL.
    const std::string awkward = std::string("q\"b\\s[]\x01\n\t\0end", 14) + "\xC3\xA9";
    registry.Set("/home/player/.wine\\SOFTWARE\\Quorvane", "MadeBackUp", "Yes");
    // The ']' inside the name must not be taken for the end of the section header when the text is
    // read back.
    registry.Set("Odd [key]\\Sub", "na\"me", awkward);
    registry.Set("Odd [key]\\Sub", "", "default");

    const auto back = ParseWineRegistry(FormatWineRegistry(registry));
    EXPECT_EQ(back.Find("/home/player/.wine\\SOFTWARE\\Quorvane", "MadeBackUp"), "Yes");
    EXPECT_EQ(back.Find("Odd [key]\\Sub", "na\"me"), awkward);
    EXPECT_EQ(back.Find("Odd [key]\\Sub", ""), "default");
    EXPECT_EQ(back.keys.at("odd [key]\\sub").path, "Odd [key]\\Sub") << "key names keep their letter case";
}

}  // namespace
}  // namespace sof2
