// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <utility>
#include <vector>

#include "forms/accessible.h"
#include "forms/palettes.h"
#include "support/scripted_dialogs.h"
#include "support/win32_input.h"
#include "support/windows_to_read.h"
#include "text/wide_text.h"
#include "win32/win32_shell.h"

namespace sof2 {
namespace {

using Read = std::vector<std::pair<LONG, std::string>>;

constexpr LONG kButton = ROLE_SYSTEM_PUSHBUTTON, kText = ROLE_SYSTEM_STATICTEXT;

// Names the object itself rather than one of its children. The focus test also takes it as a ready
// VT_I4 variant and overwrites lVal with a child's id.
VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The string belongs to the caller and is freed here once converted. A call can succeed and still
// give no string, so null is tested as well as the result. The placeholder makes a missing name
// readable in a failed comparison.
std::string NameOf(IAccessible* object, VARIANT child) {
    BSTR name = nullptr;
    if (FAILED(object->get_accName(child, &name)) || !name) return "(no name)";
    const std::string text = WideToUtf8(name);
    SysFreeString(name);
    return text;
}

// A role may also come as a string, and lVal would then mean nothing, so any type but VT_I4 counts
// as a failure. The -1 matches none of the expected roles.
LONG RoleOf(IAccessible* object, VARIANT child) {
    VARIANT role;
    VariantInit(&role);
    if (FAILED(object->get_accRole(child, &role)) || role.vt != VT_I4) return -1;
    return role.lVal;
}

// A window's object as a screen reader asks for it.
IAccessible* ObjectOf(HWND window, LONG which) {
    IAccessible* object = nullptr;
    // The object arrives with a reference that the caller has to release. On failure the code goes
    // to stderr, since the null returned does not tell the reason.
    const HRESULT got = AccessibleObjectFromWindow(window, static_cast<DWORD>(which), __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&object));
    if (FAILED(got))
        std::fprintf(stderr, "AccessibleObjectFromWindow %ld: %08lx\n", which, static_cast<unsigned long>(got));
    return SUCCEEDED(got) ? object : nullptr;
}

// Its children as AccessibleChildren gives them, in their order: a simple
// element by its id, a box by its own object.
Read Walk(IAccessible* client) {
    LONG count = 0;
    client->get_accChildCount(&count);
    // Value-initialised variants are VT_EMPTY, so entries that AccessibleChildren does not fill
    // hold nothing to release.
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(client, 0, count, children.data(), &obtained)))
        return {{-1, "AccessibleChildren failed"}};
    Read read;
    // Goes by the number obtained, which may be less than the count. A missing child then makes
    // the list shorter, and the comparison in the test fails.
    for (VARIANT& child : std::span(children.data(), static_cast<std::size_t>(obtained))) {
        if (child.vt == VT_I4) {
            // A simple element has no object of its own, so the parent is asked with the child's
            // id.
            read.emplace_back(RoleOf(client, child), NameOf(client, child));
        } else if (child.vt == VT_DISPATCH && child.pdispVal) {
            IAccessible* box = nullptr;
            // Adds a reference of its own, released below, apart from the one the variant holds.
            // If the interface is refused, box stays null and the entry reads "(no object)".
            child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&box));
            read.emplace_back(box ? RoleOf(box, Self()) : -1, box ? NameOf(box, Self()) : "(no object)");
            if (box) box->Release();
        } else {
            read.emplace_back(-1, "(unexpected child)");
        }
        // Drops the IDispatch reference that AccessibleChildren handed over. For a plain id it
        // only resets the variant.
        VariantClear(&child);
    }
    return read;
}

// The order matters beyond this list: a control's place, counted from 1, is also its child id.
// Eight entries come before the swatches, so the first swatch has id 9. The edit box bears the
// same name as the label before it and differs by its role.
Read MainRead() {
    Read read{{kText, "colors: click to add"},
              {kText, "mp name / message"},
              {ROLE_SYSTEM_TEXT, "mp name / message"},
              {kButton, "set mp name"},
              {kButton, "clear"},
              {kButton, "bind message"},
              {kButton, "view all binded messages"},
              {kText, "symbols: click to add"}};
    for (const ColourEntry& swatch : ColourPalette()) read.emplace_back(kButton, EntryName(swatch));
    // Gives names such as the glyph followed by ", code 28", with the number in decimal.
    for (const SymbolEntry& symbol : SymbolPalette())
        read.emplace_back(kButton, symbol.glyph + ", code " + std::to_string(symbol.code));
    read.emplace_back(kButton, "minimise");
    read.emplace_back(kButton, "exit");
    return read;
}

class AccessibilityTest : public ::testing::Test {
protected:
    // Each successful CoInitializeEx needs its CoUninitialize. The tests keep shell and interfaces
    // local to their bodies, so these are gone before TearDown ends COM.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(AccessibilityTest, EveryWindowGivesItsControlsInReadingOrder) {
    test::ScriptedDialogs dialogs;
    Win32Shell shell(dialogs);
    // Gives the windows the contents that the table below expects, such as one global message and
    // a name with a ringed 1. The order of calls matters, as the windows are read only afterwards.
    test::FillToRead(shell, shell.program());
    const std::string question = "SOF2 is installed more than once. Which installation shall be used?";
    // A list bears the text of the caption above it, so "global message: 1" appears once as a text
    // and once as a list.
    const struct {
        WindowId window;
        Read read;
    } cases[] = {
        {WindowId::Main, MainRead()},
        {WindowId::ViewBinds,
         {{kText, "global message: 1"},
          {kText, "team message: 0"},
          {ROLE_SYSTEM_LIST, "global message: 1"},
          {ROLE_SYSTEM_LIST, "team message: 0"},
          {kText, "keys that change the name: 0"},
          {ROLE_SYSTEM_LIST, "keys that change the name: 0"},
          {kButton, "remove picked message"},
          {kButton, "close"}}},
        {WindowId::BindValues, {{ROLE_SYSTEM_TEXT, "key names"}, {kButton, "minimise"}, {kButton, "close"}}},
        {WindowId::Preview,
         {{kText, "free-for-all"},
          {kText, "Bob[digit 1 in a ring]"},
          {kText, "team games"},
          {kText, "Bob[digit 1 in a ring]"},
          {kText, "as a name: 8 of 35 bytes"},
          {kButton, "close"}}},
        {WindowId::Chooser,
         {{kText, question}, {ROLE_SYSTEM_LIST, question}, {kButton, "use this one"}, {kButton, "close"}}},
        {WindowId::LoadUp, {{kText, "status: searching for SOF2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shell.program().layout(c.window).name);
        HWND handle = shell.window(c.window).handle();
        // The window's own object is the system's. Wine 8 makes one but
        // answers neither its name nor its role (E_NOTIMPL); the client
        // object below gives the title there too.
        IAccessible* window = ObjectOf(handle, OBJID_WINDOW);
        ASSERT_NE(window, nullptr);
        BSTR title = nullptr;
        // Only E_NOTIMPL skips the checks. Any other failure leaves title null, which is compared
        // as an empty string and so fails against the window's title.
        if (window->get_accName(Self(), &title) != E_NOTIMPL) {
            EXPECT_EQ(RoleOf(window, Self()), ROLE_SYSTEM_WINDOW);
            EXPECT_EQ(WideToUtf8(title ? title : L""), WindowTitle(c.window));
        }
        // Null is allowed here, so the call serves both paths.
        SysFreeString(title);
        window->Release();
        IAccessible* client = ObjectOf(handle, OBJID_CLIENT);
        ASSERT_NE(client, nullptr);
        EXPECT_EQ(NameOf(client, Self()), WindowTitle(c.window));
        // Compares roles, names and order in one go, so an extra, missing or moved control fails
        // too.
        EXPECT_EQ(Walk(client), c.read);
        client->Release();
    }
}

// A screen reader presses a drawn button as a click would, finds it on the
// screen, and follows the keyboard focus onto it.
TEST_F(AccessibilityTest, ADrawnButtonPressesAndTakesTheFocus) {
    test::ScriptedDialogs dialogs;
    Win32Shell shell(dialogs);
    shell.program().ShowMain();
    HWND main = shell.window(WindowId::Main).handle();
    IAccessible* client = ObjectOf(main, OBJID_CLIENT);
    ASSERT_NE(client, nullptr);
    VARIANT clear = Self(), red = Self();
    // Ids count from 1 in the order of MainRead: clear is the fifth entry. The swatches start at 9
    // and nine of them, three rows of three, come before red, which gives 18.
    clear.lVal = 5;
    red.lVal = 9 + 9;  // after the eight texts and buttons, the fourth row's first swatch
    // The ids are only positions. Checking the names first stops the test before it presses some
    // other control after a change of order.
    ASSERT_EQ(NameOf(client, clear), "clear");
    ASSERT_EQ(NameOf(client, red), "^1: the game draws it red");
    BSTR action = nullptr;
    ASSERT_EQ(client->get_accDefaultAction(clear, &action), S_OK);
    EXPECT_STREQ(action, L"Press");
    SysFreeString(action);
    // Empties the box of its initial text, so what stands there after the next press came from red
    // alone.
    EXPECT_EQ(client->accDoDefaultAction(clear), S_OK);
    EXPECT_EQ(shell.NameBoxText(), "");
    EXPECT_EQ(client->accDoDefaultAction(red), S_OK);
    EXPECT_EQ(shell.NameBoxText(), "^1");

    LONG left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(client->accLocation(&left, &top, &width, &height, red), S_OK);
    const POINT twips = test::On(shell.window(WindowId::Main), "Label14");
    // An inch is 1440 twips and 96 pixels, so 15 twips make a pixel and 1500 twips become 100.
    // This holds for a window at 96 DPI.
    POINT swatch{twips.x * 96 / 1440, twips.y * 96 / 1440};
    // accLocation and accHitTest work in screen coordinates, while the label's point is relative
    // to the window.
    ClientToScreen(main, &swatch);
    EXPECT_TRUE(swatch.x >= left && swatch.x < left + width && swatch.y >= top && swatch.y < top + height);
    VARIANT hit;
    // The way back from a point to a control. A drawn button has no object of its own, so the
    // answer must be a VT_I4 id and not an interface.
    ASSERT_EQ(client->accHitTest(swatch.x, swatch.y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, red.lVal);

    // The colours are one Tab stop, at their first; red is three rows down.
    for (int i = 0; i < 5; ++i) shell.program().KeyPressed(WindowId::Main, Key::Tab);
    // Each Down moves one row, that is three ids: 9, 12, 15, 18.
    for (int i = 0; i < 3; ++i) shell.program().KeyPressed(WindowId::Main, Key::Down);
    VARIANT focus;
    ASSERT_EQ(client->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, red.lVal);
    VARIANT state;
    // The window names the focused child and the child reports its own state. Both have to agree.
    ASSERT_EQ(client->get_accState(red, &state), S_OK);
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_FOCUSED);
    client->Release();
}

}  // namespace
}  // namespace sof2
