// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windows/Unit1.h"

#include "kit/app/Application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"

namespace quelt {

// Menu clicks reach this window's methods, and all but the exit command open another window
// through its global pointer, which must be set by then. This pointer starts null, and the
// constructor does not set it.
TForm1* Form1 = nullptr;

TForm1::TForm1(Application* owner) : TForm(owner)
{
    // The list holds all eight click methods the class declares.
    build("TForm1", {QUELT_HANDLER(AboutClick), QUELT_HANDLER(HelpTopics1Click), QUELT_HANDLER(Graphics1Click),
                     QUELT_HANDLER(Exit1Click), QUELT_HANDLER(Manager1Click), QUELT_HANDLER(Sound1Click),
                     QUELT_HANDLER(MotionVideo1Click), QUELT_HANDLER(Reset1Click)});
}

// Each command shows its dialog's one instance modally and ignores the result.
void TForm1::AboutClick(Control*) { Form2->ShowModal(); }
// Form3 only tells the user that the help file cannot be found.
void TForm1::HelpTopics1Click(Control*) { Form3->ShowModal(); }
void TForm1::Graphics1Click(Control*) { Form4->ShowModal(); }
void TForm1::Manager1Click(Control*) { Form5->ShowModal(); }
void TForm1::Sound1Click(Control*) { Form6->ShowModal(); }
void TForm1::MotionVideo1Click(Control*) { Form7->ShowModal(); }
void TForm1::Reset1Click(Control*) { Form8->ShowModal(); }

// Ends through the owning application with status 0; no dialog asks first.
void TForm1::Exit1Click(Control*) { owner()->exitProcess(0); }

} // namespace quelt
