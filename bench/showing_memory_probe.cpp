// SPDX-License-Identifier: LGPL-2.1-or-later
// Resident memory over many showings of each dialog, beside what the heap
// holds and what the allocator took from the system: memory that grows per
// showing while the heap stays flat is the allocator's or outside the heap.
// Each dialog is shown by every path a user has to it: shown and hidden
// through the event loop without a modal loop, chosen in its menu (a click on
// the title, then on the entry) and by its menu entry's shortcut, the last two
// showing it modally and closing it from inside the modal loop.
// Usage: quelt_showing_memory_probe [showings]   (default 2000)
#include "PeakMemory.h"
#include "kit/app/Application.h"
#include "kit/input/ShortCut.h"
#include "kit/kinds/TMainMenu.h"
#include "kit/kinds/TMenuItem.h"
#include "kit/model/TForm.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"
#include "windows/WindowSet.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest/QTest>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

QtMessageHandler qtsHandler = nullptr;

// The offscreen platform says at every showing that it cannot raise a
// window, and at every menu that it cannot grab the keyboard.
void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        qtsHandler(type, context, message);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void clickAt(QWidget& widget, QPoint at)
{
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget.mapTo(widget.window(), at));
}

// Runs `open`, which shows `dialog` modally, and closes the dialog from
// inside its modal loop, as its close box would.
void modally(quelt::TForm& dialog, const std::function<void()>& open)
{
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, &dialog, [&] {
        if (dialog.inModalShowing() && QApplication::activeModalWidget() == &dialog) {
            closer.stop();
            dialog.Close();
        }
    });
    closer.start();
    open();
    settle();
    if (dialog.inModalShowing() || dialog.isVisible()) {
        std::fprintf(stderr, "%s was not closed\n", dialog.name().toUtf8().constData());
        std::exit(1);
    }
}

void throughMenu(quelt::TMenuItem& title, quelt::TMenuItem& entry)
{
    QMenuBar& bar = *quelt::Form1->menuBar();
    clickAt(bar, bar.actionGeometry(title.action()).center());
    settle();
    QMenu* menu = title.existingSubMenu();
    if (!menu || !menu->isVisible()) {
        std::fprintf(stderr, "the menu %s did not open\n", title.caption().toUtf8().constData());
        std::exit(1);
    }
    clickAt(*menu, menu->actionGeometry(entry.action()).center());
}

void byShortCut(const quelt::TMenuItem& entry)
{
    const auto keys = quelt::decodeShortCut(entry.shortCut());
    QTest::keyClick(quelt::Form1->windowHandle(), keys->key, keys->modifiers);
}

struct Path {
    const char* name;
    std::function<void()> showOnce;
};

void measure(quelt::TForm& dialog, const Path& path, int showings)
{
    // The first showings polish, cache glyphs and fill Qt's pools.
    for (int i = 0; i < 200; ++i)
        path.showOnce();
    const long rss0 = residentKiB();
    const struct mallinfo2 heap0 = mallinfo2();
    for (int i = 0; i < showings; ++i)
        path.showOnce();
    const long rss1 = residentKiB();
    const struct mallinfo2 heap1 = mallinfo2();
    std::printf("%s %s: per showing, resident %+.1f B, heap in use %+.1f B, heap from the system %+.1f B\n",
                dialog.name().toUtf8().constData(), path.name, double(rss1 - rss0) * 1024 / showings,
                (double(heap1.uordblks) - double(heap0.uordblks)) / showings,
                (double(heap1.arena + heap1.hblkhd) - double(heap0.arena + heap0.hblkhd)) / showings);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const int showings = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (showings <= 0) {
        std::fprintf(stderr, "the number of showings must be a positive whole number\n");
        return 1;
    }
    using namespace quelt;
    qtsHandler = qInstallMessageHandler(quietRaise);
    Application app(argv[0]);
    buildWindowSet(app);
    Form1->Show();
    if (!QTest::qWaitForWindowActive(Form1)) {
        std::fprintf(stderr, "the main window did not become active\n");
        return 1;
    }
    settle();
    // Each dialog with the entry that shows it.
    const struct {
        TForm* dialog;
        TMenuItem* title;
        TMenuItem* entry;
    } dialogs[] = {
        {Form2, Form1->Help2, Form1->About},         {Form3, Form1->Help2, Form1->HelpTopics1},
        {Form4, Form1->Settings1, Form1->Graphics1}, {Form5, Form1->Memcards, Form1->Manager1},
        {Form6, Form1->Settings1, Form1->Sound1},    {Form7, Form1->Settings1, Form1->MotionVideo1},
        {Form8, Form1->File, Form1->Reset1},
    };
    for (const auto& d : dialogs) {
        TForm& dialog = *d.dialog;
        measure(dialog,
                {"shown",
                 [&] {
                     dialog.Show();
                     settle();
                     dialog.hide();
                     settle();
                 }},
                showings);
        measure(dialog, {"by its menu", [&] { modally(dialog, [&] { throughMenu(*d.title, *d.entry); }); }}, showings);
        if (decodeShortCut(d.entry->shortCut()))
            measure(dialog, {"by its shortcut", [&] { modally(dialog, [&] { byShortCut(*d.entry); }); }}, showings);
    }
    // Nothing taken down: under heaptrack, what runs of different lengths
    // leave behind differs by what the showings kept.
    std::fflush(stdout);
    std::_Exit(0);
}
