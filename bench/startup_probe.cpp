// SPDX-License-Identifier: LGPL-2.1-or-later
// The program's own start-up, ended once the main window has drawn its first
// frame; measured against bare_qt_probe.
#include "PeakMemory.h"

#include "kit/app/Application.h"
#include "windows/Unit1.h"
#include "windows/WindowSet.h"

#include <QTimer>

namespace {

class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == quelt::Form1) {
            // The frame is drawn once this paint event returns.
            QTimer::singleShot(0, [] { quelt::Form1->close(); });
            qApp->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

int main(int, char** argv)
{
    // Ended as the program's executable ends.
    auto* app = new quelt::Application(argv[0]);
    FirstFrame watch;
    app->installEventFilter(&watch);
    quelt::runProgramToItsEnd(app, [] { printPeakMemory(); });
}
