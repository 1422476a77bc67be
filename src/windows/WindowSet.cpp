#include "windows/WindowSet.h"

#include "ui/Application.h"
#include "ui/SessionEndWatcher.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"

namespace quelt {

void buildWindowSet(Application& app)
{
    app.buildWindow(Form1);
    app.buildWindow(Form2);
    app.buildWindow(Form3);
    app.buildWindow(Form4);
    app.buildWindow(Form5);
    app.buildWindow(Form6);
    app.buildWindow(Form7);
    app.buildWindow(Form8);
}

int runProgram(Application& app)
{
    app.watchSessionEnd();
    int exitCode = 0;
    try {
        buildWindowSet(app);
        app.run();
    } catch (const std::exception& e) {
        // Shown, and reported to whatever started the program.
        app.showException(e);
        exitCode = 1;
    } catch (...) {
        app.showFailure(QStringLiteral("An unexpected failure occurred"));
        exitCode = 1;
    }
    app.cleanUp();
    SessionEndWatcher::endingInOrder();
    return exitCode;
}

} // namespace quelt
