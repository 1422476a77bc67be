// SPDX-License-Identifier: LGPL-2.1-or-later
// A bare Qt program: one window with a four-menu menu bar and a black area,
// ended once it has drawn its first frame. The yardstick for start-up.
#include "PeakMemory.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QTimer>

class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == window_) {
            QTimer::singleShot(0, [] { QApplication::quit(); });
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget* window_;
};

int run(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    for (const char* title : {"&File", "&MemCards", "&Settings", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Entry"));
    auto* area = new QWidget;
    QPalette p = area->palette();
    p.setColor(QPalette::Window, Qt::black);
    area->setPalette(p);
    area->setAutoFillBackground(true);
    area->setFixedSize(321, 202);
    window.setCentralWidget(area);
    window.move(346, 235);
    FirstFrame watch(&window);
    app.installEventFilter(&watch);
    window.show();
    return app.exec();
}

int main(int argc, char** argv)
{
    const int code = run(argc, argv);
    printPeakMemory();
    return code;
}
