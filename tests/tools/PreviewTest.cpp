// SPDX-License-Identifier: LGPL-2.1-or-later
// The preview as quelt-show builds it: each of the program's eight windows
// looks as the program shows it, pixel for pixel; the bench's Tab cycle
// takes every Tab stop and one press more; a broken description is refused
// with its line and column; and a watched file is built again on a change,
// in the window's place, with a window saying why while it does not check.
#include "preview/Preview.h"
#include "kit/app/Application.h"
#include "kit/kinds/TLabel.h"
#include "kit/model/TForm.h"
#include "support/Helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <regex>

namespace quelt::preview {
namespace {

using test::app;

std::string descriptionOf(const std::string& className)
{
    return std::string(QUELT_DESCRIPTIONS_DIR) + "/" + className + ".dfm";
}

// Runs `look` on the program's window `n` (1 to 8) as the program shows it:
// the main window after the start, a dialog in its modal showing.
void inTheProgram(int n, const std::function<void(TForm&)>& look)
{
    test::startProgram();
    TForm& form = *app().windows().at(std::size_t(n - 1));
    if (n == 1)
        look(form);
    else
        test::showModal(form, [&] { look(form); });
    test::endProgram();
}

// The preview's window, loaded and shown until it is active.
probe::ProbeForm& shown(Preview& preview)
{
    EXPECT_TRUE(preview.load()) << preview.error();
    probe::ProbeForm* form = preview.window();
    if (!form)
        throw std::runtime_error(preview.error());
    form->Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    return *form;
}

class PreviewOfWindow : public testing::TestWithParam<int> {};

TEST_P(PreviewOfWindow, LooksAsTheProgramShowsIt)
{
    QImage expected;
    std::string className;
    inTheProgram(GetParam(), [&](TForm& form) {
        className = form.className();
        expected = test::look(form.clientArea());
    });
    Preview preview(app(), descriptionOf(className));
    probe::ProbeForm& form = shown(preview);
    EXPECT_EQ(form.className(), className);
    const QImage image = test::look(form.clientArea());
    EXPECT_EQ(image.size(), expected.size());
    EXPECT_TRUE(image == expected) << className << ": the preview differs from the program's window";
    test::saveImage(image, QString::fromStdString("preview-" + className));
}

TEST_P(PreviewOfWindow, BenchPressesTabOnceForEachTabStopAndOnceMore)
{
    // The program's window counts its Tab stops itself: Tab until the focus is back.
    int stops = -1;
    std::string className;
    inTheProgram(GetParam(), [&](TForm& form) {
        className = form.className();
        Control* start = test::focused();
        if (!start) {
            stops = 0;
            return;
        }
        for (int presses = 1; presses <= 100 && stops < 0; ++presses) {
            test::press(Qt::Key_Tab);
            if (test::focused() == start)
                stops = presses;
        }
    });
    ASSERT_GE(stops, 0) << className << ": Tab never came back";

    Preview preview(app(), descriptionOf(className));
    ASSERT_TRUE(preview.load()) << preview.error();
    const Figures figures = bench(preview);
    EXPECT_EQ(figures.presses, stops ? stops + 1 : 0) << className;
    EXPECT_GT(figures.peakKib, 0);
    const std::string line = figuresLine(figures);
    EXPECT_TRUE(std::regex_match(line, std::regex("parse_ms=[0-9.]+ build_ms=[0-9.]+ show_ms=[0-9.]+ "
                                                  "tab_cycle_ms=[0-9.]+ presses=[0-9]+ peak_kib=[0-9]+")))
        << line;
}

INSTANTIATE_TEST_SUITE_P(EachWindow, PreviewOfWindow, testing::Range(1, 9),
                         [](const testing::TestParamInfo<int>& info) { return "TForm" + std::to_string(info.param); });

// A description of a class that is none of the program's windows; `button`
// names its one button.
std::string sketch(const std::string& button)
{
    return probe::formHeader("Sketch", "TSketch", "  ClientWidth = 240\n  ClientHeight = 90\n") + "  object " + button +
           ": TButton\n    Left = 8\n    Top = 8\n    OnClick = " + button +
           "Click\n  end\n  object Hint: TLabel\n    Left = 8\n    Top = 40\n    Caption = 'A & B'\n  end\nend\n";
}

const std::string kBroken = "object Sketch: TSketch\n  object Button1: TButton\n    Left = 'x'\n  end\nend\n";

// As editors save: a new file renamed over the old one.
void replaceByRename(const QString& path, const std::string& text)
{
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
    ASSERT_TRUE(file.commit());
}

// As other editors save: the same file, truncated and written again.
void rewriteInPlace(const QString& path, const std::string& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), qint64(text.size()));
}

class PreviewOfFile : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Sketch.dfm"));
    std::string file = path.toStdString();
};

TEST_F(PreviewOfFile, BuildsAClassOfItsOwnWithHandlersThatDoNothingAndEndsWhenClosed)
{
    rewriteInPlace(path, sketch("Go"));
    Preview preview(app(), file);
    probe::ProbeForm& form = shown(preview);
    EXPECT_EQ(form.className(), "TSketch");
    ASSERT_TRUE(form.get("Go"));
    EXPECT_EQ(test::focusedName(), QStringLiteral("Go"));
    test::press(Qt::Key_Space);
    EXPECT_EQ(form.calls, std::vector<std::string>{"GoClick:Go"});
    EXPECT_FALSE(test::errorDisplay());
    // Closing it ends the preview.
    ASSERT_TRUE(form.isMainWindow());
    form.close();
    EXPECT_TRUE(QTest::qWaitFor([] { return app().terminated(); }));
}

TEST_F(PreviewOfFile, RefusesWhatDoesNotCheckWithItsLineAndColumn)
{
    const std::string syntax = "object Sketch: TSketch\n  Caption = 'a\nend\n";
    const std::string unknownKind = "object Sketch: TSketch\n  object Thing1: TThing\n  end\nend\n";
    struct Case {
        std::string text, message;
    };
    for (const Case& c : {Case{kBroken, file + ":3:5: Button1.Left must be a whole number, not 'x'"},
                          Case{syntax, file + ":2:15: unterminated string"}, Case{unknownKind, file + ":2:3: "}}) {
        SCOPED_TRACE(c.text);
        rewriteInPlace(path, c.text);
        try {
            checkedDeclares(file, readFile(file));
            ADD_FAILURE() << "accepted";
        } catch (const Refusal& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
        Preview preview(app(), file);
        EXPECT_FALSE(preview.load());
        EXPECT_FALSE(preview.window()) << "a window is left without watching";
        EXPECT_EQ(preview.error().rfind(c.message, 0), 0u) << preview.error();
    }
    EXPECT_THROW(readFile(dir.path().toStdString()), Refusal);
    EXPECT_THROW(readFile(file + ".missing"), Refusal);
}

// Run from the file's folder and named as it is typed there, as `quelt-show
// --watch Sketch.dfm` is; the error window's picture is then the same in every run.
class PreviewOfFileHere : public PreviewOfFile {
protected:
    void SetUp() override { ASSERT_TRUE(QDir::setCurrent(dir.path())); }
    void TearDown() override { QDir::setCurrent(before); }
    QString before = QDir::currentPath();
    std::string typed = QFileInfo(path).fileName().toStdString();
};

TEST_F(PreviewOfFileHere, WatchBuildsAgainInThePlaceAndSaysWhyWhileItDoesNotCheck)
{
    rewriteInPlace(path, sketch("Button1"));
    Preview preview(app(), typed);
    preview.watch();
    shown(preview).move(150, 110);
    const QPoint place = preview.window()->pos();
    const auto shows = [&](const char* name) {
        return QTest::qWaitFor([&] {
            return preview.window() && !preview.showsError() && preview.window()->get(name) &&
                   preview.window()->isVisible();
        });
    };

    replaceByRename(path, sketch("Button2"));
    ASSERT_TRUE(shows("Button2")) << preview.error();
    EXPECT_FALSE(preview.window()->get("Button1"));
    EXPECT_EQ(preview.window()->pos(), place);
    EXPECT_TRUE(preview.window()->isMainWindow());

    const int loads = preview.loads();
    replaceByRename(path, kBroken);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.showsError(); }));
    probe::ProbeForm* error = preview.window();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(error->isMainWindow()) << "closing it ends the preview";
    EXPECT_EQ(error->pos(), place);
    ASSERT_TRUE(error->get<TLabel>("Message"));
    EXPECT_EQ(error->get<TLabel>("Message")->caption().toStdString(),
              typed + ":3:5: Button1.Left must be a whole number, not 'x'");
    EXPECT_EQ(preview.loads(), loads + 1);
    test::saveScreenshot(error, QStringLiteral("preview-error"));

    // Removed, the file cannot be read; made anew, only its folder sees it come.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.error().find("cannot read") != std::string::npos; }))
        << preview.error();
    rewriteInPlace(path, sketch("Button3"));
    ASSERT_TRUE(shows("Button3")) << preview.error();
    // Written in place, the new file is watched itself.
    rewriteInPlace(path, sketch("Button4"));
    ASSERT_TRUE(shows("Button4")) << preview.error();
    EXPECT_EQ(preview.window()->pos(), place);
}

} // namespace
} // namespace quelt::preview
