// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <functional>

#include "qt/form_window.h"

namespace sof2 {

// The program's four windows, loaded once for the whole run, with their
// frame controls and palettes wired. The file operations and the start-up
// plug in through the hooks below.
class AppWindows {
public:
    AppWindows();

    FormWindow& loadUp() { return loadUp_; }
    FormWindow& main() { return main_; }
    FormWindow& viewBinds() { return viewBinds_; }
    FormWindow& bindValues() { return bindValues_; }

    // LoadUp: the status text under the splash ("stat").
    void SetStatus(const QString& text);
    QString Status() const;
    // LoadUp: a press on the splash (Image1_MouseDown); the not-found flag is
    // the caller's.
    std::function<void()> splashPressed;

    // main: the name box, and ConfigDir, held from start-up on ("sli").
    QLineEdit* mpname() const;
    QString sli;
    // main: clicks on "set mp name", "bind message" and "view all binded messages".
    std::function<void()> setMpNameClicked;
    std::function<void()> bindMessageClicked;
    std::function<void()> viewBindsClicked;

    // viewbinds: global and team messages, and their count captions.
    QListWidget* mes() const;
    QListWidget* tmes() const;
    void SetCounts(const QString& global, const QString& team);

    // Shows main, and the first time also bindvalues just before it.
    void ShowMain();
    void ShowViewBinds();

    // The "X" of main: slides out bindvalues and viewbinds where shown, then
    // main, then ends the program through endProgram.
    void Exit();
    std::function<void()> endProgram;

private:
    void WireFrames();
    void WirePalettes();

    FormWindow loadUp_;
    FormWindow main_;
    FormWindow viewBinds_;
    FormWindow bindValues_;
    bool mainLoaded_ = false;
};

}  // namespace sof2
