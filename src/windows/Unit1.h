// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/TMainMenu.h"
#include "kit/kinds/TMenuItem.h"
#include "kit/kinds/TShape.h"
#include "kit/model/TForm.h"

namespace quelt {

// The main window: the black display area and the menu bar.
class TForm1 : public TForm {
public:
    // The constructor body calls build() with this class's name and its click methods; owner goes
    // on to TForm.
    explicit TForm1(Application* owner);

    // The second argument is the name by which code reaches the control.
    QUELT_MEMBER(TMainMenu, MainMenu1);
    QUELT_MEMBER(TMenuItem, File);
    QUELT_MEMBER(TMenuItem, Memcards);
    QUELT_MEMBER(TMenuItem, Settings1);
    QUELT_MEMBER(TMenuItem, Help2);
    QUELT_MEMBER(TMenuItem, HelpTopics1);
    QUELT_MEMBER(TMenuItem, About);
    QUELT_MEMBER(TMenuItem, N1);
    QUELT_MEMBER(TMenuItem, Graphics1);
    QUELT_MEMBER(TMenuItem, N2);
    QUELT_MEMBER(TMenuItem, Controllers1);
    QUELT_MEMBER(TMenuItem, N3);
    QUELT_MEMBER(TMenuItem, Sound1);
    QUELT_MEMBER(TMenuItem, N4);
    QUELT_MEMBER(TMenuItem, MotionVideo1);
    QUELT_MEMBER(TMenuItem, Manager1);
    QUELT_MEMBER(TMenuItem, Reset1);
    QUELT_MEMBER(TMenuItem, N6);
    QUELT_MEMBER(TMenuItem, Exit1);
    // The one member that is no part of the menu.
    QUELT_MEMBER(TShape, Shape1);

    // The definitions leave Sender unnamed, so each command does the same whichever control raises
    // it.
    void AboutClick(Control* Sender);
    void HelpTopics1Click(Control* Sender);
    void Graphics1Click(Control* Sender);
    // The only command here that opens no dialog.
    void Exit1Click(Control* Sender);
    void Manager1Click(Control* Sender);
    void Sound1Click(Control* Sender);
    void MotionVideo1Click(Control* Sender);
    void Reset1Click(Control* Sender);
};

// Defined as null in Unit1.cpp; constructing a TForm1 does not by itself set it.
extern TForm1* Form1;

} // namespace quelt
