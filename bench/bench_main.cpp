// SPDX-License-Identifier: LGPL-2.1-or-later
// Parsing, building and first frames of the windows, against hand-written Qt
// code and Qt's form loader, and how the costs grow with the number of
// controls. Figures only: nothing here passes or fails.
#include "Benchmarks.h"
#include "Figures.h"

#include "kit/app/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The offscreen platform says so at every showing; nothing else is kept quiet.
    static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message != QLatin1String("This plugin does not support raise()"))
            standard(type, context, message);
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quelt::Application app(argv[0]);
    benchmark::Initialize(&argc, argv);
    quelt::bench::registerWindowBenchmarks(app);
    quelt::bench::registerGrowthBenchmarks(app);
    quelt::bench::Figures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    std::printf("\n");
    quelt::bench::printWindowFigures(figures);
    quelt::bench::printGrowthFigures(figures);
    benchmark::Shutdown();
    return 0;
}
