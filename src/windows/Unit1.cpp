#include "windows/Unit1.h"

#include "ui/Application.h"
#include "ui/kinds/TMainMenu.h"
#include "ui/kinds/TMenuItem.h"
#include "ui/kinds/TShape.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"

namespace quelt {

TForm1* Form1 = nullptr;

TForm1::TForm1(Application* owner) : TForm(owner)
{
    build("TForm1",
          {member("MainMenu1", MainMenu1),
           member("File", File),
           member("Memcards", Memcards),
           member("Settings1", Settings1),
           member("Help2", Help2),
           member("HelpTopics1", HelpTopics1),
           member("About", About),
           member("N1", N1),
           member("Graphics1", Graphics1),
           member("N2", N2),
           member("Controllers1", Controllers1),
           member("N3", N3),
           member("Sound1", Sound1),
           member("N4", N4),
           member("MotionVideo1", MotionVideo1),
           member("Manager1", Manager1),
           member("Reset1", Reset1),
           member("N6", N6),
           member("Exit1", Exit1),
           member("Shape1", Shape1)},
          {handler("AboutClick", &TForm1::AboutClick), handler("HelpTopics1Click", &TForm1::HelpTopics1Click),
           handler("Graphics1Click", &TForm1::Graphics1Click), handler("Exit1Click", &TForm1::Exit1Click),
           handler("Manager1Click", &TForm1::Manager1Click), handler("Sound1Click", &TForm1::Sound1Click),
           handler("MotionVideo1Click", &TForm1::MotionVideo1Click), handler("Reset1Click", &TForm1::Reset1Click)});
}

// Each command shows its dialog's one instance modally and ignores the result.
void TForm1::AboutClick(Control*) { Form2->ShowModal(); }
void TForm1::HelpTopics1Click(Control*) { Form3->ShowModal(); }
void TForm1::Graphics1Click(Control*) { Form4->ShowModal(); }
void TForm1::Manager1Click(Control*) { Form5->ShowModal(); }
void TForm1::Sound1Click(Control*) { Form6->ShowModal(); }
void TForm1::MotionVideo1Click(Control*) { Form7->ShowModal(); }
void TForm1::Reset1Click(Control*) { Form8->ShowModal(); }

void TForm1::Exit1Click(Control*) { owner()->exitProcess(0); }

} // namespace quelt
