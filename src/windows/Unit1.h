#pragma once

#include "ui/TForm.h"

namespace quelt {

class TMainMenu;
class TMenuItem;
class TShape;

// The main window: the black display area and the menu bar.
class TForm1 : public TForm {
public:
    explicit TForm1(Application* owner);

    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File = nullptr;
    TMenuItem* Memcards = nullptr;
    TMenuItem* Settings1 = nullptr;
    TMenuItem* Help2 = nullptr;
    TMenuItem* HelpTopics1 = nullptr;
    TMenuItem* About = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* Graphics1 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* Controllers1 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* Sound1 = nullptr;
    TMenuItem* N4 = nullptr;
    TMenuItem* MotionVideo1 = nullptr;
    TMenuItem* Manager1 = nullptr;
    TMenuItem* Reset1 = nullptr;
    TMenuItem* N6 = nullptr;
    TMenuItem* Exit1 = nullptr;
    TShape* Shape1 = nullptr;

    void AboutClick(Control* Sender);
    void HelpTopics1Click(Control* Sender);
    void Graphics1Click(Control* Sender);
    void Exit1Click(Control* Sender);
    void Manager1Click(Control* Sender);
    void Sound1Click(Control* Sender);
    void MotionVideo1Click(Control* Sender);
    void Reset1Click(Control* Sender);
};

extern TForm1* Form1;

} // namespace quelt
