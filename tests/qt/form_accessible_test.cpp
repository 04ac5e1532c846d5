// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "forms/accessible.h"
#include "forms/palettes.h"
#include "qt/qt_shell.h"
#include "support/case_name.h"
#include "support/qt_click.h"
#include "support/qt_gtest.h"
#include "support/scripted_dialogs.h"
#include "support/windows_to_read.h"

namespace sof2 {
namespace {

using Read = std::vector<std::pair<QAccessible::Role, QString>>;

constexpr auto kButton = QAccessible::Button, kText = QAccessible::StaticText;

// The window's children as a screen reader walks them, in their order; a
// child that does not know its place is read as such.
Read Walk(QAccessibleInterface* window) {
    // Both tests rely on this order: the index of an entry here is the index of the child in the
    // window.
    Read read;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        // The null test comes first because the other two use the child. A misplaced child still
        // gets an entry, so the ones after it keep their positions and a mismatch points at the
        // right place.
        if (!child || window->indexOfChild(child) != i || child->parent() != window)
            read.emplace_back(QAccessible::NoRole, QStringLiteral("(child %1 out of place)").arg(i));
        else
            read.emplace_back(child->role(), child->text(QAccessible::Name));
    }
    return read;
}

// Main reads its captions and buttons, then each swatch by its colour and
// code and each symbol by what it shows and its code, then its frame.
Read MainRead() {
    // Eight fixed entries come first, at indexes 0 to 7, which puts the first swatch at index 8.
    // The focus test below counts on that number.
    Read read{{kText, QStringLiteral("colors: click to add")},
              {kText, QStringLiteral("mp name / message")},
              {QAccessible::EditableText, QStringLiteral("mp name / message")},
              {kButton, QStringLiteral("set mp name")},
              {kButton, QStringLiteral("clear")},
              {kButton, QStringLiteral("bind message")},
              {kButton, QStringLiteral("view all binded messages")},
              {kText, QStringLiteral("symbols: click to add")}};
    for (const ColourEntry& swatch : ColourPalette())
        read.emplace_back(kButton, QString::fromStdString(EntryName(swatch)));
    // The call to arg binds tighter than the plus, so only the ", code %1" part is filled in and a
    // percent sign in a glyph stays as it is.
    for (const SymbolEntry& symbol : SymbolPalette())
        read.emplace_back(kButton, QString::fromStdString(symbol.glyph) + QStringLiteral(", code %1").arg(symbol.code));
    read.emplace_back(kButton, QStringLiteral("minimise"));
    read.emplace_back(kButton, QStringLiteral("exit"));
    return read;
}

struct ReadCase {
    const char* what;
    WindowId window;
    Read read;
};

// GoogleTest finds this through the namespace of ReadCase, so a failure shows the short name of
// the case and not its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.what; }

std::vector<ReadCase> ReadCases() {
    const QString question = QStringLiteral("SOF2 is installed more than once. Which installation shall be used?");
    // The counts, the name and the byte figure have to agree with what FillToRead puts into the
    // program before the window is read. Change the two together.
    return {
        {"main", WindowId::Main, MainRead()},
        {"viewbinds", WindowId::ViewBinds,
         Read{{kText, QStringLiteral("global message: 1")},
              {kText, QStringLiteral("team message: 0")},
              {QAccessible::List, QStringLiteral("global message: 1")},
              {QAccessible::List, QStringLiteral("team message: 0")},
              {kText, QStringLiteral("keys that change the name: 0")},
              {QAccessible::List, QStringLiteral("keys that change the name: 0")},
              {kButton, QStringLiteral("remove picked message")},
              {kButton, QStringLiteral("close")}}},
        {"bindvalues", WindowId::BindValues,
         Read{{QAccessible::EditableText, QStringLiteral("key names")},
              {kButton, QStringLiteral("minimise")},
              {kButton, QStringLiteral("close")}}},
        {"preview", WindowId::Preview,
         Read{{kText, QStringLiteral("free-for-all")},
              {kText, QStringLiteral("Bob[digit 1 in a ring]")},
              {kText, QStringLiteral("team games")},
              {kText, QStringLiteral("Bob[digit 1 in a ring]")},
              {kText, QStringLiteral("as a name: 8 of 35 bytes")},
              {kButton, QStringLiteral("close")}}},
        {"chooser", WindowId::Chooser,
         Read{{kText, question},
              {QAccessible::List, question},
              {kButton, QStringLiteral("use this one")},
              {kButton, QStringLiteral("close")}}},
        {"splash", WindowId::LoadUp, Read{{kText, QStringLiteral("status: searching for SOF2")}}},
    };
}

class QtAccessibilityReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(QtAccessibilityReadTest, EveryWindowGivesItsControlsInReadingOrder) {
    const ReadCase& c = GetParam();
    // The shell is built on the dialogs, so they are declared first and destroyed last.
    test::ScriptedDialogs dialogs;
    QtShell shell(dialogs);
    // The program is filled before the window is looked up and shown, so the reader meets the
    // finished state.
    test::FillToRead(shell, shell.program());
    FormWindow& form = shell.window(c.window);
    form.show();
    // Qt keeps this interface in its own cache, so the test must not delete it.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&form);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->role(), QAccessible::Window);
    EXPECT_EQ(reader->text(QAccessible::Name), QString::fromStdString(WindowTitle(c.window)));
    EXPECT_EQ(Walk(reader), c.read);
}

// GoogleTest calls ReadCases while it registers the tests, before any test body has made a shell.
// The names it gets from CaseName must differ from each other.
INSTANTIATE_TEST_SUITE_P(Windows, QtAccessibilityReadTest, ::testing::ValuesIn(ReadCases()),
                         [](const auto& param) { return test::CaseName(param.param.what); });

// A screen reader presses a button as a click would, and follows the
// keyboard focus onto a drawn control.
TEST(QtAccessibilityTest, ADrawnButtonPressesAndTakesTheFocus) {
    test::ScriptedDialogs dialogs;
    QtShell shell(dialogs);
    FormWindow& main = shell.window(WindowId::Main);
    main.show();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&main);
    ASSERT_TRUE(reader);
    QAccessibleInterface* red = nullptr;
    QAccessibleInterface* clear = nullptr;
    for (int i = 0; i < reader->childCount(); ++i) {
        const QString name = reader->child(i)->text(QAccessible::Name);
        if (name == QStringLiteral("^1: the game draws it red")) red = reader->child(i);
        if (name == QStringLiteral("clear")) clear = reader->child(i);
    }
    // Both children are found by their spoken names, so a changed caption stops the test here,
    // before a null pointer is used.
    ASSERT_TRUE(red && clear);
    // The reader gives rectangles in screen coordinates, so the window's pixel is mapped to the
    // screen before the two are compared.
    EXPECT_TRUE(red->rect().contains(main.mapToGlobal(test::PixelOn(main, "Label14"))));
    QAccessibleActionInterface* press = clear->actionInterface();
    ASSERT_TRUE(press);
    EXPECT_EQ(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Clear is pressed first to empty the box, so the "^1" expected after the swatch can only be
    // what the swatch added.
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(shell.nameBox()->text(), QString());
    red->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(shell.nameBox()->text(), QStringLiteral("^1"));

    // The swatch put the focus in the name box; five steps on is the first swatch.
    for (int i = 0; i < 5; ++i) shell.program().KeyPressed(WindowId::Main, Key::Tab);
    // By the order in MainRead, the steps from the name box are set mp name, clear, bind message,
    // view all and then the swatch. The symbols caption between them is static text and takes no
    // step.
    EXPECT_EQ(reader->focusChild(), reader->child(8));  // the first swatch
    EXPECT_TRUE(reader->child(8)->state().focusable);
}

}  // namespace
}  // namespace sof2
