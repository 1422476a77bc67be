// SPDX-License-Identifier: LGPL-2.1-or-later
// Saves a screenshot of the X display, or of one window, as a PNG file (or
// as a PPM file, which a test reads without an image library).
//   quelt-xshot OUT.png|OUT.ppm [WINDOW-ID]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUT.png|OUT.ppm [WINDOW-ID]\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "no screen\n");
        return 1;
    }
    const WId window = argc == 3 ? WId(std::strtoull(argv[2], nullptr, 0)) : 0;
    const QPixmap shot = screen->grabWindow(window);
    const QString path = QString::fromLocal8Bit(argv[1]);
    const char* format = path.endsWith(QStringLiteral(".ppm")) ? "PPM" : "PNG";
    if (shot.isNull() || !shot.save(path, format)) {
        std::fprintf(stderr, "could not save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
