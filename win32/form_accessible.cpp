// SPDX-License-Identifier: MIT
#include "win32/form_accessible.h"

#include <algorithm>
#include <string>
#include <vector>

#include "forms/accessible.h"
#include "forms/focus.h"
#include "text/wide_text.h"
#include "win32/form_window.h"

namespace sof2 {
namespace {

// The string is allocated for the caller, who frees it with SysFreeString. A failed allocation
// leaves null in out.
HRESULT Text(const std::string& text, BSTR* out) {
    *out = SysAllocString(Utf8ToWide(text).c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

// S_FALSE with a null string tells the client that the property has no value, which is not an
// error.
HRESULT NoText(BSTR* out) {
    *out = nullptr;
    return S_FALSE;
}

VARIANT Long(LONG value) {
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

LONG SystemRole(Role role) {
    switch (role) {
    case Role::Window: return ROLE_SYSTEM_WINDOW;
    case Role::Button: return ROLE_SYSTEM_PUSHBUTTON;
    case Role::TextBox: return ROLE_SYSTEM_TEXT;
    case Role::List: return ROLE_SYSTEM_LIST;
    case Role::StaticText: return ROLE_SYSTEM_STATICTEXT;
    }
    // Reached only by a value outside the cases above.
    return ROLE_SYSTEM_CLIENT;
}

// A box's own object, as its WM_GETOBJECT gives it.
HRESULT BoxObject(HWND box, IDispatch** object) {
    return AccessibleObjectFromWindow(box, static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
                                      reinterpret_cast<void**>(object));
}

// The right and bottom edges lie outside, as RECT counts them, so a point on the border of two
// touching areas belongs to one of them.
bool Within(const RECT& area, LONG x, LONG y) {
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

}  // namespace

// A control's id is its position in AccessibleControls plus one, because 0 is CHILDID_SELF, the
// window. The search compares addresses, so control must be the layout's own element and not a
// copy. Find turns the id back by the same order.
LONG AccessibleChildId(const FormLayout& layout, const Control& control) {
    const auto controls = AccessibleControls(layout);
    return static_cast<LONG>(std::ranges::find(controls, &control) - controls.begin()) + 1;
}

// A successful answer carries a reference that the caller must release; a refused one sets the
// pointer to null, as COM requires.
HRESULT AccessibleObject::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() { return ++references_; }

// The object deletes itself with the last reference, so it must live on the heap. The count is
// returned from a local, since the member is gone by then.
ULONG AccessibleObject::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

// No type information is offered, so the three IDispatch calls below refuse, and clients have to
// call the IAccessible methods directly.
HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}
HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

// The common check of the methods that take a child. True with a null control means the window
// itself; false means that form_ is null, the id is not a VT_I4, or it is out of range. With three
// controls the ids 1 to 3 give controls[0] to controls[2], and 4 fails. After true, form_ may be
// used without another check.
bool FormAccessible::Find(VARIANT child, const Control*& control) const {
    if (!form_ || child.vt != VT_I4) return false;
    control = nullptr;
    if (child.lVal == CHILDID_SELF) return true;
    const auto controls = AccessibleControls(form_->layout());
    if (child.lVal < 1 || static_cast<std::size_t>(child.lVal) > controls.size()) return false;
    control = controls[static_cast<std::size_t>(child.lVal) - 1];
    return true;
}

// The parent of this client object is the object of the same window's frame, not that of another
// window.
HRESULT FormAccessible::get_accParent(IDispatch** parent) {
    if (!form_) return E_FAIL;
    return AccessibleObjectFromWindow(form_->handle(), static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(parent));
}

HRESULT FormAccessible::get_accChildCount(LONG* count) {
    if (!form_) return E_FAIL;
    *count = static_cast<LONG>(AccessibleControls(form_->layout()).size());
    return S_OK;
}

// A drawn control is a simple element, which has no object of its own.
HRESULT FormAccessible::get_accChild(VARIANT child, IDispatch** object) {
    *object = nullptr;
    const Control* control = nullptr;
    // The window is not its own child, so CHILDID_SELF is refused here although Find accepts it.
    if (!Find(child, control) || !control) return E_INVALIDARG;
    if (!IsBox(*control)) return S_FALSE;
    // A box is a window of its own, found by the control's name, and answers for itself.
    return BoxObject(form_->Child(control->name), object);
}

HRESULT FormAccessible::get_accName(VARIANT child, BSTR* name) {
    const Control* control = nullptr;
    if (!Find(child, control)) return E_INVALIDARG;
    if (!control) return Text(WindowTitle(form_->layout().id), name);
    return Text(AccessibleName(form_->layout(), *control), name);
}

HRESULT FormAccessible::get_accValue(VARIANT, BSTR* value) { return NoText(value); }
HRESULT FormAccessible::get_accDescription(VARIANT, BSTR* description) { return NoText(description); }

HRESULT FormAccessible::get_accRole(VARIANT child, VARIANT* role) {
    const Control* control = nullptr;
    if (!Find(child, control)) return E_INVALIDARG;
    *role = Long(control ? SystemRole(RoleOf(*control)) : ROLE_SYSTEM_CLIENT);
    return S_OK;
}

HRESULT FormAccessible::get_accState(VARIANT child, VARIANT* state) {
    const Control* control = nullptr;
    if (!Find(child, control)) return E_INVALIDARG;
    // Visibility is the window's; a single control is not asked for its own.
    LONG flags = IsWindowVisible(form_->handle()) ? 0 : STATE_SYSTEM_INVISIBLE;
    if (control && TakesFocus(*control)) {
        flags |= STATE_SYSTEM_FOCUSABLE;
        HWND focus = GetFocus();
        // A box holds the keyboard focus as a window. A drawn control has no window, so the form
        // must hold the focus and name this control as its focused one.
        const bool focused = IsBox(*control) ? focus == form_->Child(control->name)
                                             : focus == form_->handle() && form_->focusedControl() == control;
        if (focused) flags |= STATE_SYSTEM_FOCUSED;
    } else if (control) {
        // A control that takes no focus is reported as read-only; the window itself gets neither
        // flag.
        flags |= STATE_SYSTEM_READONLY;
    }
    *state = Long(flags);
    return S_OK;
}

HRESULT FormAccessible::get_accHelp(VARIANT, BSTR* help) { return NoText(help); }
HRESULT FormAccessible::get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) {
    *topic = 0;
    return NoText(file);
}
HRESULT FormAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) { return NoText(shortcut); }

// The answer has three shapes: an id when the form itself has the focus (CHILDID_SELF if no
// control is marked), a box's object when a child window has it, and an empty variant with S_FALSE
// when the focus is elsewhere.
HRESULT FormAccessible::get_accFocus(VARIANT* child) {
    VariantInit(child);
    if (!form_) return E_FAIL;
    HWND focus = GetFocus();
    if (focus == form_->handle()) {
        const Control* control = form_->focusedControl();
        *child = Long(control ? AccessibleChildId(form_->layout(), *control) : CHILDID_SELF);
        return S_OK;
    }
    if (!focus || !IsChild(form_->handle(), focus)) return S_FALSE;
    child->vt = VT_DISPATCH;
    return BoxObject(focus, &child->pdispVal);
}

// No selection is reported for the form: the variant stays empty.
HRESULT FormAccessible::get_accSelection(VARIANT* children) {
    VariantInit(children);
    return S_FALSE;
}

HRESULT FormAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    const Control* control = nullptr;
    if (!Find(child, control)) return E_INVALIDARG;
    // The same test as in accDoDefaultAction, so that an action is named exactly where one can be
    // carried out.
    if (!control || RoleOf(*control) != Role::Button) return NoText(action);
    return Text("Press", action);
}

HRESULT FormAccessible::accSelect(LONG, VARIANT) { return DISP_E_MEMBERNOTFOUND; }

// Clients expect screen coordinates, with a width and a height in place of the right and bottom
// edges. The three kinds of target get there in different ways.
HRESULT FormAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    const Control* control = nullptr;
    if (!Find(child, control)) return E_INVALIDARG;
    RECT area;
    if (!control) {
        GetClientRect(form_->handle(), &area);
        // The client area starts at 0, 0 of the window; mapping its two corners to the null window
        // turns them into screen coordinates.
        MapWindowPoints(form_->handle(), nullptr, reinterpret_cast<POINT*>(&area), 2);
    } else if (IsBox(*control)) {
        GetWindowRect(form_->Child(control->name), &area);
    } else {
        area = form_->ScreenArea(*control);
    }
    *left = area.left;
    *top = area.top;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
}

HRESULT FormAccessible::accNavigate(LONG, VARIANT, VARIANT* end) {
    VariantInit(end);
    return DISP_E_MEMBERNOTFOUND;
}

// Outside the window the answer is S_FALSE and an empty variant. Inside it, the first control in
// AccessibleControls order that holds the point wins, and a point on none of them gives the window
// itself.
HRESULT FormAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
    VariantInit(child);
    if (!form_) return E_FAIL;
    RECT window;
    GetWindowRect(form_->handle(), &window);
    if (!Within(window, x, y)) return S_FALSE;
    for (const Control* control : AccessibleControls(form_->layout())) {
        if (IsBox(*control)) {
            HWND box = form_->Child(control->name);
            RECT area;
            GetWindowRect(box, &area);
            if (!Within(area, x, y)) continue;
            // A box is returned as an object, not as an id, so that the client can go on asking it
            // about its own contents.
            child->vt = VT_DISPATCH;
            return BoxObject(box, &child->pdispVal);
        }
        if (Within(form_->ScreenArea(*control), x, y)) {
            *child = Long(AccessibleChildId(form_->layout(), *control));
            return S_OK;
        }
    }
    *child = Long(CHILDID_SELF);
    return S_OK;
}

HRESULT FormAccessible::accDoDefaultAction(VARIANT child) {
    const Control* control = nullptr;
    if (!Find(child, control)) return E_INVALIDARG;
    if (!control || RoleOf(*control) != Role::Button) return DISP_E_MEMBERNOTFOUND;
    // Goes through the form, which carries out the control's action; the answer does not tell how
    // that action ended.
    form_->Activate(*control);
    return S_OK;
}

// Names come from the layout and the form has no value, so neither can be set from outside.
HRESULT FormAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT FormAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

// Wraps the system's own object for the box. Null when the system supplies none, so the caller
// must be ready for that. The reference obtained here is handed to the new object and not released
// in this function.
NamedBoxAccessible* NamedBoxAccessible::Make(HWND box, FormWindow& form, const Control& control) {
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(box, static_cast<LONG>(OBJID_CLIENT), __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&system))) ||
        !system)
        return nullptr;
    return new NamedBoxAccessible(system, form, control);
}

// Replaces the name of the box itself only. Children, such as the rows of a list, and calls made
// when form_ is null get the system's answer.
HRESULT NamedBoxAccessible::get_accName(VARIANT child, BSTR* name) {
    if (!form_ || child.vt != VT_I4 || child.lVal != CHILDID_SELF) return system_->get_accName(child, name);
    return Text(AccessibleName(form_->layout(), control_), name);
}

// The rest is the system's.
HRESULT NamedBoxAccessible::get_accParent(IDispatch** parent) { return system_->get_accParent(parent); }
// Children are counted by the system, so the ids here are the system's and have nothing to do with
// AccessibleChildId.
HRESULT NamedBoxAccessible::get_accChildCount(LONG* count) { return system_->get_accChildCount(count); }
HRESULT NamedBoxAccessible::get_accChild(VARIANT child, IDispatch** object) {
    return system_->get_accChild(child, object);
}
HRESULT NamedBoxAccessible::get_accValue(VARIANT child, BSTR* value) { return system_->get_accValue(child, value); }
HRESULT NamedBoxAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return system_->get_accDescription(child, description);
}
// What the box is, as the window knows it: a system may take a list box for
// a plain client area.
HRESULT NamedBoxAccessible::get_accRole(VARIANT child, VARIANT* role) {
    // Needs control_ but not form_, unlike the name. The rows of a list keep the role the system
    // gives them.
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return system_->get_accRole(child, role);
    *role = Long(SystemRole(RoleOf(control_)));
    return S_OK;
}
// State, focus and selection change as the user works in the box, and the system's object reads
// them from the control; its result codes are passed back unchanged.
HRESULT NamedBoxAccessible::get_accState(VARIANT child, VARIANT* state) { return system_->get_accState(child, state); }
HRESULT NamedBoxAccessible::get_accHelp(VARIANT child, BSTR* help) { return system_->get_accHelp(child, help); }
HRESULT NamedBoxAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
    return system_->get_accHelpTopic(file, child, topic);
}
HRESULT NamedBoxAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return system_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT NamedBoxAccessible::get_accFocus(VARIANT* child) { return system_->get_accFocus(child); }
HRESULT NamedBoxAccessible::get_accSelection(VARIANT* children) { return system_->get_accSelection(children); }
HRESULT NamedBoxAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return system_->get_accDefaultAction(child, action);
}
HRESULT NamedBoxAccessible::accSelect(LONG flags, VARIANT child) { return system_->accSelect(flags, child); }
HRESULT NamedBoxAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    return system_->accLocation(left, top, width, height, child);
}
HRESULT NamedBoxAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    return system_->accNavigate(direction, start, end);
}
// The point is looked up among the box's own children; FormAccessible::accHitTest leads a client
// here by returning the box's object.
HRESULT NamedBoxAccessible::accHitTest(LONG x, LONG y, VARIANT* child) { return system_->accHitTest(x, y, child); }
HRESULT NamedBoxAccessible::accDoDefaultAction(VARIANT child) { return system_->accDoDefaultAction(child); }
// Unlike the form, a box leaves it to the system whether a name or a value may be set.
HRESULT NamedBoxAccessible::put_accName(VARIANT child, BSTR name) { return system_->put_accName(child, name); }
HRESULT NamedBoxAccessible::put_accValue(VARIANT child, BSTR value) { return system_->put_accValue(child, value); }

}  // namespace sof2
