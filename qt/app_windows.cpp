// SPDX-License-Identifier: MIT
#include "qt/app_windows.h"

#include <QCoreApplication>

#include "qt/frame.h"
#include "qt/name_composer.h"
#include "qt/palettes.h"
#include "qt/window_layouts.h"

namespace sof2 {
namespace {

// Calls the hook as it stands when the event comes, so hooks may be set late.
std::function<void()> Later(const std::function<void()>& hook) {
    // The hook is captured by reference, so it must outlive the returned function, as a member of
    // the same AppWindows does. A copy would freeze it as it was at wiring time. An empty hook
    // makes the event do nothing.
    return [&hook] {
        if (hook) hook();
    };
}

}  // namespace

// The windows are built from their layouts before handlers are bound to them. Those handlers keep
// this, so the object must stay where it is.
AppWindows::AppWindows()
    : endProgram([] { QCoreApplication::exit(0); }),
      loadUp_(LoadUpLayout()),
      main_(MainLayout()),
      viewBinds_(ViewBindsLayout()),
      bindValues_(BindValuesLayout()) {
    WireFrames();
    WirePalettes();
}

// Each name joins a control's name and its event, so it has to match the layout's table.
void AppWindows::WireFrames() {
    loadUp_.Bind("Image1_MouseDown", Later(splashPressed));

    main_.Bind("Label9_MouseDown", [this] { DragWindow(main_); });
    main_.Bind("Label40_Click", [this] { Minimise(main_); });
    main_.Bind("Label42_Click", [this] { Exit(); });
    main_.Bind("setmp_Click", Later(setMpNameClicked));
    main_.Bind("Label4_Click", Later(bindMessageClicked));
    main_.Bind("Label38_Click", Later(viewBindsClicked));

    viewBinds_.Bind("Label5_MouseDown", [this] { DragWindow(viewBinds_); });
    viewBinds_.Bind("Label10_MouseDown", [this] { DragWindow(viewBinds_); });
    // Hiding keeps the window and what its lists hold for the next showing.
    viewBinds_.Bind("Label2_Click", [this] { viewBinds_.hide(); });

    bindValues_.Bind("Label10_MouseDown", [this] { DragWindow(bindValues_); });
    bindValues_.Bind("Label2_Click", [this] { bindValues_.hide(); });
    bindValues_.Bind("Label3_Click", [this] { Minimise(bindValues_); });
}

void AppWindows::WirePalettes() {
    for (const auto& entry : ColourPalette()) {
        // Captured by value below, as this string is gone by the time of a click.
        const QString code = QString::fromStdString(entry.code);
        main_.Bind(entry.label + "_Click", [this, code] { InsertAtCaret(*mpname(), code); });
    }
    for (const auto& entry : SymbolPalette()) {
        // A symbol goes in as a single UTF-16 unit, a colour code as a whole string.
        const QString code(QChar(static_cast<char16_t>(entry.code)));
        main_.Bind(entry.image + "_Click", [this, code] { InsertAtCaret(*mpname(), code); });
    }
    main_.Bind("Label7_Click", [this] { mpname()->setText(QString()); });
}

void AppWindows::SetStatus(const QString& text) { loadUp_.SetCaption("stat", text); }

QString AppWindows::Status() const { return loadUp_.Caption("stat"); }

QLineEdit* AppWindows::mpname() const { return main_.Child<QLineEdit>("mpname"); }

QListWidget* AppWindows::mes() const { return viewBinds_.Child<QListWidget>("mes"); }

QListWidget* AppWindows::tmes() const { return viewBinds_.Child<QListWidget>("tmes"); }

// Each count is held by two captions, which must be set together to agree.
void AppWindows::SetCounts(const QString& global, const QString& team) {
    viewBinds_.SetCaption("p1", global);
    viewBinds_.SetCaption("p2", global);
    viewBinds_.SetCaption("p3", team);
    viewBinds_.SetCaption("p4", team);
}

void AppWindows::ShowMain() {
    // The flag limits this to the first call, so a bindvalues window hidden since then stays
    // hidden.
    if (!mainLoaded_) {
        mainLoaded_ = true;
        bindValues_.show();
    }
    main_.show();
}

void AppWindows::ShowViewBinds() { viewBinds_.show(); }

void AppWindows::Exit() {
    if (bindValues_.isVisible()) SlideOut(bindValues_);
    if (viewBinds_.isVisible()) SlideOut(viewBinds_);
    SlideOut(main_);
    // Comes last, so the windows have slid out before the event loop is told to stop. Unlike the
    // hooks behind Later it is called without a test, so it must hold a function.
    endProgram();
}

}  // namespace sof2
