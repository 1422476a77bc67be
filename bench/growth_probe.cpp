// SPDX-License-Identifier: LGPL-2.1-or-later
// One kind's window of N controls side by side (bench/KindRows): built and
// shown to its first frame, a full Tab cycle through it once shown, or the
// first opening of its menu bar's first menu to that menu's first frame. Only
// that part is collected when run under callgrind with --collect-atstart=no;
// run alone, it prints the part's processor time.
// Usage: quelt_growth_probe show|tab|open KIND COUNT
#include "Benchmarks.h"
#include "KindRows.h"

#include "kit/input/FocusChain.h"
#include "kit/kinds/TMainMenu.h"
#include "kit/kinds/TMenuItem.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace {

double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string phase = argc > 1 ? argv[1] : "";
    const int count = argc > 3 ? std::atoi(argv[3]) : 0;
    if ((phase != "show" && phase != "tab" && phase != "open") || count <= 0) {
        std::fprintf(stderr, "usage: quelt_growth_probe show|tab|open KIND COUNT\n");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quelt::Application app(argv[0]);
    using namespace quelt::bench;
    const KindRows rows = kindRows(argv[2], count, phase == "tab");
    quelt::probe::Descriptions source(app, {{"TGrowth", rows.text}});
    std::unique_ptr<quelt::probe::ProbeForm> form;
    double start = 0;
    const auto begin = [&] {
        start = processorSeconds();
        CALLGRIND_TOGGLE_COLLECT;
    };
    if (phase == "show")
        begin();
    form = std::make_unique<quelt::probe::ProbeForm>(&app, rows.declares);
    form->Show();
    waitForFirstFrame(*form);
    if (phase == "tab") {
        quelt::Control* first = quelt::focus::firstTabStopIn(*form);
        if (!first) {
            std::fprintf(stderr, "the window has no Tab stop\n");
            return 1;
        }
        first->takeFocus();
        const std::size_t stops = tabStops(*form);
        settle();
        begin();
        pressTabs(stops);
    }
    if (phase == "open") {
        QMenuBar* bar = form->menuBar();
        auto* title = bar && !form->mainMenu()->childControls().empty()
                          ? dynamic_cast<quelt::TMenuItem*>(form->mainMenu()->childControls().front())
                          : nullptr;
        QMenu* menu = title ? title->existingSubMenu() : nullptr;
        if (!menu) {
            std::fprintf(stderr, "the window has no menu to open\n");
            return 1;
        }
        settle();
        begin();
        // As a click on the title opens it.
        bar->setActiveAction(title->action());
        waitForFirstFrame(*menu);
    }
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("%s %s %d: %.3f ms\n", phase.c_str(), argv[2], count, (processorSeconds() - start) * 1e3);
    form->Hide();
    return 0;
}
