// SPDX-License-Identifier: LGPL-2.1-or-later
// The control kinds, each built from a small description: defaults, looks
// (pixel checks), clicks, keys and the stacking of windowed controls.
#include "probe/ProbeForm.h"
#include "support/HeapInUse.h"
#include "support/Helpers.h"
#include "support/Pixels.h"

#include "kit/kinds/TBitBtn.h"
#include "kit/kinds/TButton.h"
#include "kit/kinds/TCheckBox.h"
#include "kit/kinds/TEdit.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TLabel.h"
#include "kit/kinds/TMenuItem.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TRadioButton.h"
#include "kit/kinds/TRadioGroup.h"
#include "kit/kinds/TTabSheet.h"
#include "kit/model/Exception.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string_view>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// QImage::pixel() returns the alpha byte along with the colour, so each constant carries a full
// 0xFF alpha. That lets the tests compare pixels with == and no masking.
constexpr QRgb kFace = 0xFFC0C0C0, kShadow = 0xFF808080, kLight = 0xFFFFFFFF, kBlack = 0xFF000000, kRed = 0xFFFF0000,
               kLime = 0xFF00FF00, kBlue = 0xFF0000FF;

// One object of a description; `body` holds its settings and children.
std::string obj(const std::string& name, const std::string& kind, const std::string& body = {})
{
    // The closing "end" follows the body directly, so a body has to finish with its own line
    // break. The result finishes with one too, so objects can be joined with + or nested as
    // another object's body: obj("C0", "TLabel") gives "object C0: TLabel", then "end".
    return "object " + name + ": " + kind + "\n" + body + "end\n";
}

// Every object named in a description but the window: the probe's members.
std::vector<std::string> objectNames(const std::string& body)
{
    // The search runs over the plain text, so nested objects are found at any depth, in the order
    // they are written. A quoted caption that contained "object x:" would be taken for an object
    // as well. The window's own header is not part of the body, so its name does not get in.
    std::vector<std::string> names;
    static const QRegularExpression re(QStringLiteral("object (\\w+):"));
    for (const auto& m : re.globalMatch(QString::fromStdString(body)))
        names.push_back(m.captured(1).toStdString());
    return names;
}

// Puts the objects into a window description and constructs the probe from it without showing it.
// Tests use it directly when they check what holds before the first showing, or when something
// else does the showing. A description that cannot be read makes the constructor throw an
// Exception, which passes through to the caller.
std::unique_ptr<ProbeForm> build(const std::string& body, std::vector<std::string> handlers = {},
                                 const std::string& formSettings = "  ClientWidth = 400\n  ClientHeight = 300\n")
{
    // The header leaves the window's object open, so the "end" after the body closes it. The local
    // holding the descriptions lives until the function returns, which covers the whole
    // construction of the form.
    Descriptions d(app(), {{"TProbe", formHeader("Probe", "TProbe", formSettings) + body + "end\n"}});
    return std::unique_ptr<ProbeForm>(new ProbeForm(&app(), {"TProbe", objectNames(body), std::move(handlers)}));
}

// Builds, shows and waits until the window is active, because key presses and focus checks depend
// on an active window. The wait is checked with EXPECT, not ASSERT, since a fatal googletest check
// cannot be used in a function that returns a value.
std::unique_ptr<ProbeForm> shown(const std::string& body, std::vector<std::string> handlers = {})
{
    auto form = build(body, std::move(handlers));
    form->Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    settle();
    return form;
}

// The client area as the user sees it.
QImage shot(ProbeForm& form) { return look(form.clientArea()); }

// A picture setting's value: the bitmap file of `image` after its 4-byte little-endian length.
std::string glyphData(const QImage& image)
{
    // The bitmap is written to memory first because its length has to stand in front of it. A file
    // of 70 bytes (0x46) would give a setting that begins with 46000000, followed by the file's
    // own bytes in hexadecimal.
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    const auto n = std::uint32_t(file.size());
    QByteArray bytes;
    // Shifts out the lowest byte first, so the length comes out little-endian whatever the byte
    // order of the machine.
    for (int i = 0; i < 4; ++i)
        bytes.append(char((n >> (8 * i)) & 0xFF));
    bytes.append(file);
    return "Glyph.Data = {" + bytes.toHex().toUpper().toStdString() + "}\n";
}

// A 9 x 7 glyph: lime background (its bottom-left pixel), a red ring one
// pixel in, lime again in the middle.
QImage testGlyph()
{
    // The ring covers columns 1 to 7 and rows 1 to 5, which leaves one lime pixel on each side and
    // a lime area of 5 x 3 within. That inner area does not touch the outer background, so it
    // shows whether transparency goes by colour or by connected area.
    QImage image(9, 7, QImage::Format_RGB888);
    image.fill(QColor(kLime));
    // Each pass sets one pixel of the top row and one of the bottom row. The second loop does the
    // same for the two sides and paints the corners again in the same red.
    for (int x = 1; x <= 7; ++x)
        image.setPixelColor(x, 1, QColor(kRed)), image.setPixelColor(x, 5, QColor(kRed));
    for (int y = 1; y <= 5; ++y)
        image.setPixelColor(1, y, QColor(kRed)), image.setPixelColor(7, y, QColor(kRed));
    return image;
}

// ---------------------------------------------------------------------------
// Defaults

struct DefaultCase {
    // One row of the table of defaults: the kind to build with an empty body and what the finished
    // control must then report.
    const char* kind;
    QRect bounds;
    bool tabStop;
    // Left empty for kinds that have no caption or text; the loop then skips the text check.
    std::function<QString(Control*)> text; // what the control shows as its caption or text
    QRgb colour = kFace;                   // the parent's, but for edit fields
};

// Builds one control of each listed kind in a single window and compares them with the table. The
// checks after the loop cover settings that exist for one kind alone.
TEST(KindsDefaults, ADescriptionWithoutSettingsGivesTheKindsDefaults)
{
    // One getter serves the push buttons, the radio button and the check box, since each of these
    // widgets is a QAbstractButton. The cast has to be dynamic because it starts from Control, the
    // interface the table works with.
    const auto buttonText = [](Control* c) { return dynamic_cast<QAbstractButton*>(c)->text(); };
    // The position in this table is part of the object's name: row i becomes object Ci. The checks
    // after the loop fetch C3 as the button, C4 as the bitmap button, C6 as the radio group and so
    // on, so a row inserted in the middle means renumbering them.
    const std::vector<DefaultCase> cases{
        {"TLabel", {0, 0, 65, 17}, false, [](Control* c) { return static_cast<TLabel*>(c)->caption(); }},
        {"TBevel", {0, 0, 50, 50}, false, nullptr},
        {"TShape", {0, 0, 65, 65}, false, nullptr},
        {"TButton", {0, 0, 75, 25}, true, buttonText},
        {"TBitBtn", {0, 0, 75, 25}, true, buttonText},
        {"TGroupBox", {0, 0, 185, 105}, false, [](Control* c) { return static_cast<TGroupBox*>(c)->caption(); }},
        {"TRadioGroup", {0, 0, 185, 105}, false, [](Control* c) { return static_cast<TGroupBox*>(c)->caption(); }},
        {"TRadioButton", {0, 0, 113, 17}, false, buttonText},
        {"TCheckBox", {0, 0, 97, 17}, true, buttonText},
        // An edit field's height follows the font: 13-pixel lines make it 21.
        {"TEdit", {0, 0, 121, 21}, true, [](Control* c) { return static_cast<TEdit*>(c)->text(); }, kLight},
        {"TPageControl", {0, 0, 289, 193}, true, nullptr},
    };
    std::string body;
    for (std::size_t i = 0; i < cases.size(); ++i)
        body += obj("C" + std::to_string(i), cases[i].kind);
    auto form = shown(body);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const DefaultCase& c = cases[i];
        SCOPED_TRACE(c.kind);
        Control* control = form->get("C" + std::to_string(i));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->bounds(), c.bounds);
        // Labels, bevels and shapes are drawn by their parent and have no widget to ask, so the
        // widget's geometry and state are compared for windowed kinds alone.
        if (control->isWindowed()) {
            EXPECT_EQ(control->widget()->geometry(), c.bounds);
            EXPECT_TRUE(control->widget()->isVisible());
            EXPECT_TRUE(control->widget()->isEnabled());
        }
        EXPECT_EQ(control->tabStop(), c.tabStop);
        EXPECT_TRUE(control->visibleSetting());
        if (c.text) {
            EXPECT_EQ(c.text(control), QString()) << "never the control's name";
        }
        EXPECT_EQ(control->colour(), QColor(c.colour));
        EXPECT_EQ(control->controlFont(), form->controlFont()) << "the parent's font";
    }
    auto* button = form->get<TButton>("C3");
    EXPECT_EQ(button->modalResult(), 0);
    EXPECT_FALSE(button->isDefaultButton());
    EXPECT_FALSE(button->isCancelButton());
    EXPECT_TRUE(form->get<TBitBtn>("C4")->glyph().isNull());
    EXPECT_TRUE(form->get<TRadioGroup>("C6")->buttons().empty());
    // An index of -1 stands for "no button checked", which is also the answer of a group without
    // buttons.
    EXPECT_EQ(form->get<TRadioGroup>("C6")->itemIndex(), -1);
    EXPECT_FALSE(form->get<TRadioButton>("C7")->isChecked());
    EXPECT_EQ(form->get<TCheckBox>("C8")->checkState(), Qt::Unchecked);
    auto* edit = form->get<TEdit>("C9");
    EXPECT_FALSE(edit->isReadOnly());
    // 32767 is the limit a plain QLineEdit starts with, so the value shows that a missing
    // MaxLength setting leaves Qt's default in place.
    EXPECT_EQ(edit->maxLength(), 32767) << "no limit of its own";
    EXPECT_EQ(form->get<TPageControl>("C10")->count(), 0);
    EXPECT_FALSE(form->get<TLabel>("C0")->transparent());
}

// A single page becomes the active one without an ActivePage setting. The window is shown first so
// that the page and the page area have their laid-out sizes when they are compared.
TEST(KindsDefaults, APageWithoutSettingsHasNoCaptionAndFillsThePageArea)
{
    auto form = shown(obj("Pages", "TPageControl", obj("Page1", "TTabSheet")));
    auto* pages = form->get<TPageControl>("Pages");
    auto* page = form->get<TTabSheet>("Page1");
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->tabText(0), QString());
    EXPECT_EQ(page->caption(), QString());
    EXPECT_EQ(pages->activePage(), page);
    EXPECT_FALSE(page->tabStop());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->size(), pages->pageArea()->size()) << "the page fills the page area";
}

// ---------------------------------------------------------------------------
// TLabel

TEST(KindsLabel, AnAmpersandMarksTheMnemonicAndIsNotShownTwoShowOne)
{
    // Each pair is drawn alike: with "&" as a mnemonic mark, and as plain text.
    const std::string body = obj("Marked", "TLabel", "Left = 8\nTop = 8\nCaption = 'A&&B'\n") +
                             obj("Plain", "TLabel", "Left = 8\nTop = 40\nCaption = 'A&B'\nShowAccelChar = False\n") +
                             obj("Mnemonic", "TLabel", "Left = 8\nTop = 72\nCaption = '&Fish'\n") +
                             obj("NoMark", "TLabel", "Left = 8\nTop = 104\nCaption = 'Fish'\nShowAccelChar = False\n");
    // The four labels have the default size of 65 x 17 and stand 32 pixels apart, so each can be
    // cut out at the same size without catching part of its neighbour.
    auto form = shown(body);
    const QImage image = shot(*form);
    const QSize size(65, 17);
    EXPECT_EQ(image.copy(QRect(QPoint(8, 8), size)), image.copy(QRect(QPoint(8, 40), size))) << "'&&' shows one '&'";
    // Guards the comparison above: two areas with no text in them would be equal as well.
    EXPECT_GT(countOf(image, QRect(QPoint(8, 8), size), kBlack), 0);

    // "&Fish" is "Fish" with its F underlined: the same ink, plus a line under the F.
    const QImage marked = image.copy(QRect(QPoint(8, 72), size)), plain = image.copy(QRect(QPoint(8, 104), size));
    // The advance width of the F bounds the underline. Each cut-out starts at the label's left
    // edge, so the letter takes up columns 0 to fWidth - 1.
    const int fWidth = QFontMetrics(form->controlFont()).horizontalAdvance(QStringLiteral("F"));
    QRect extra;
    int missing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Text is drawn in pure black without smoothing here, so an exact comparison is enough
            // to tell ink from background.
            const bool m = marked.pixel(x, y) == kBlack, p = plain.pixel(x, y) == kBlack;
            // Counts ink that the plain text has and the marked text lacks. The underline may add
            // pixels but must not remove or move one, so this has to stay at zero.
            missing += p && !m;
            if (m && !p)
                extra |= QRect(x, y, 1, 1);
        }
    EXPECT_EQ(missing, 0);
    ASSERT_FALSE(extra.isNull()) << "the mnemonic is underlined";
    EXPECT_GT(extra.top(), boxOf(plain, plain.rect(), kBlack).bottom()) << "under the text";
    EXPECT_LE(extra.right(), fWidth) << "only the F is underlined: the '&' is not drawn";
    // Equal right edges show that the mark takes no room: an ampersand that was measured but not
    // drawn would push the letters to the right.
    EXPECT_EQ(boxOf(marked, marked.rect(), kBlack).right(), boxOf(plain, plain.rect(), kBlack).right());
    EXPECT_EQ(form->get<TLabel>("Mnemonic")->mnemonicCaption(), QStringLiteral("&Fish"));
    EXPECT_EQ(form->get<TLabel>("Plain")->mnemonicCaption(), QString()) << "no mnemonic without ShowAccelChar";
}

// The same label lies on a lime shape in both cases. Its own colour is red, so the colour around
// the letters tells whether the label filled its bounds or let the shape through.
TEST(KindsLabel, AnOpaqueLabelFillsItsBoundsBeforeItsTextATransparentOneDoesNot)
{
    struct Case {
        const char* transparent;
        QRgb around; // what shows around the text inside the bounds
    };
    for (const Case& c : {Case{"False", kRed}, Case{"True", kLime}}) {
        SCOPED_TRACE(std::string("Transparent = ") + c.transparent);
        const std::string body =
            obj("Under", "TShape",
                "Left = 0\nTop = 0\nWidth = 200\nHeight = 100\nBrush.Color = clLime\nPen.Style = psClear\n") +
            obj("Label1", "TLabel",
                std::string(
                    "Left = 20\nTop = 20\nWidth = 120\nHeight = 30\nAutoSize = False\nCaption = 'Text'\nColor = clRed\n"
                    "Transparent = ") +
                    c.transparent + "\n");
        auto form = shown(body);
        const QImage image = shot(*form);
        const QRect bounds(20, 20, 120, 30);
        // The two counts together must make up the whole label, 120 x 30 = 3600 pixels. A pixel of
        // a third colour, such as the window's grey or a smoothed edge, would make the sum too
        // small.
        const int text = countOf(image, bounds, kBlack), around = countOf(image, bounds, c.around);
        EXPECT_GT(text, 10) << "the text is drawn over the fill";
        EXPECT_EQ(text + around, bounds.width() * bounds.height()) << "only the text and " << hex(c.around);
        // The area is the shape less its last column and row, which a shape without a pen leaves
        // unpainted. Red found over this larger area must equal the red counted inside the label,
        // so none has spilled out; for the transparent label both are zero.
        EXPECT_EQ(countOf(image, QRect(0, 0, 199, 99), kRed), c.around == kRed ? around : 0)
            << "nothing outside the bounds";
        // Column 19 is the last one left of the label, and column 140 the first one right of it
        // (20 + 120), checked on the label's first and last row.
        EXPECT_EQ(image.pixel(19, 20), kLime);
        EXPECT_EQ(image.pixel(140, 49), kLime);
    }
}

// A drawn control that is not visible is not painted, whether hidden by its
// description or afterwards; shown again, it paints.
TEST(KindsDrawn, AnInvisibleDrawnControlIsNotPainted)
{
    struct Case {
        const char* kind;
        const char* red; // its settings that paint red over the lime beneath
    };
    // A bevel has no settings here that would paint it red. The test therefore counts how much
    // lime is left rather than how much red appears, and that works for the three kinds alike.
    for (const Case& c : {Case{"TLabel", "Color = clRed\nCaption = 'Text'\nAutoSize = False\n"},
                          Case{"TShape", "Brush.Color = clRed\nPen.Color = clRed\n"}, Case{"TBevel", ""}}) {
        SCOPED_TRACE(c.kind);
        auto form =
            shown(obj("Under", "TShape",
                      "Left = 0\nTop = 0\nWidth = 200\nHeight = 100\nBrush.Color = clLime\nPen.Style = psClear\n") +
                  obj("Hidden", c.kind,
                      std::string("Left = 20\nTop = 20\nWidth = 120\nHeight = 30\nVisible = False\n") + c.red));
        const QRect bounds(20, 20, 120, 30);
        const int all = bounds.width() * bounds.height();
        // With nothing painted on top, each of the 3600 pixels must still be the lime of the shape
        // beneath.
        EXPECT_EQ(countOf(shot(*form), bounds, kLime), all) << "hidden by its description, it was painted";
        // The same control is switched on and off again after the build, so the area under it has
        // to be repainted both when it appears and when it goes.
        form->get("Hidden")->setVisibleSetting(true);
        settle();
        EXPECT_LT(countOf(shot(*form), bounds, kLime), all) << "shown, it paints";
        form->get("Hidden")->setVisibleSetting(false);
        settle();
        EXPECT_EQ(countOf(shot(*form), bounds, kLime), all) << "hidden again, it was painted";
    }
}

// A drawn control is painted on its parent, beneath the windowed children, so its place in the
// description cannot lift it above them. The test runs this for eight windowed kinds, which must
// each cover their whole bounds.
TEST(KindsLabel, ALabelUnderAWindowedSiblingIsHiddenWhereTheyOverlap)
{
    // The label comes later in the description and is still beneath.
    for (const char* kind :
         {"TButton", "TBitBtn", "TCheckBox", "TRadioButton", "TEdit", "TGroupBox", "TRadioGroup", "TPageControl"}) {
        SCOPED_TRACE(kind);
        const std::string body = obj("Windowed", kind, "Left = 40\nTop = 40\nWidth = 80\nHeight = 40\n") +
                                 obj("Label1", "TLabel",
                                     "Left = 20\nTop = 20\nWidth = 160\nHeight = 100\nAutoSize = False\n"
                                     "Caption = 'Under'\nColor = clRed\n");
        auto form = shown(body);
        const QImage image = shot(*form);
        // The real geometry is asked for because it can differ from the description: an edit field
        // adjusts its height to the font, so the 40 pixels given here become 21.
        const QRect over = form->get("Windowed")->widget()->geometry();
        EXPECT_EQ(countOf(image, over, kRed), 0) << "the label shows through the windowed control";
        // The label spans 20 to 179 across and 20 to 119 down, and the windowed control starts at
        // 40, 40. Pixel 30, 30 thus lies on the label alone, and so does the pixel diagonally past
        // the control's lower right corner.
        EXPECT_EQ(image.pixel(30, 30), kRed) << "outside the overlap the label shows";
        EXPECT_EQ(image.pixel(over.right() + 1, over.bottom() + 1), kRed);
    }
}

TEST(KindsLabel, AutoSizeFitsTheBoundsWhenTheCaptionChangesAfterTheBuild)
{
    struct Case {
        const char* settings;
        bool fits;
    };
    // The case without a setting expects the same as AutoSize = True, which pins down that fitting
    // is on by default.
    for (const Case& c : {Case{"", true}, Case{"AutoSize = True\n", true}, Case{"AutoSize = False\n", false}}) {
        SCOPED_TRACE(c.settings);
        auto form = shown(obj(
            "Label1", "TLabel",
            std::string("Left = 10\nTop = 10\nWidth = 200\nHeight = 40\nCaption = 'A'\nColor = clRed\n") + c.settings));
        auto* label = form->get<TLabel>("Label1");
        EXPECT_EQ(label->bounds(), QRect(10, 10, 200, 40)) << "the stored bounds stay at the build";
        // The new caption holds a mnemonic mark. The expected width is measured without it, so a
        // label that counted the '&' would come out too wide.
        label->setCaption(QStringLiteral("&Longer text"));
        settle();
        const QFontMetrics metrics(label->controlFont());
        const QSize fitted(metrics.horizontalAdvance(QStringLiteral("Longer text")), metrics.height());
        EXPECT_EQ(label->measuredSize(), fitted);
        EXPECT_EQ(label->bounds(), c.fits ? QRect(QPoint(10, 10), fitted) : QRect(10, 10, 200, 40));
        // What the label no longer covers is the window's colour again.
        const QImage image = shot(*form);
        // This is the last pixel of the original 200 x 40 bounds. A label that shrank must have
        // given it back to the window, while one of fixed size still covers it.
        EXPECT_EQ(image.pixel(10 + 199, 10 + 39), c.fits ? kFace : kRed);
        EXPECT_EQ(image.pixel(10 + fitted.width() - 1, 10 + fitted.height() - 1), kRed);
        // The first column right of the fitted width, which catches a label that is one pixel too
        // wide. The check before it catches one that is too narrow.
        EXPECT_EQ(image.pixel(10 + fitted.width(), 10), c.fits ? kFace : kRed);
    }
}

// ---------------------------------------------------------------------------
// TBevel and TShape

TEST(KindsBevel, ABoxDrawsOnlyItsOnePixelOutline)
{
    struct Case {
        const char* style;
        QRgb topLeft, bottomRight;
    };
    // No style and bsLowered expect the same colours, so lowered is the default. Raised swaps the
    // shadow and the light.
    for (const Case& c : {Case{"", kShadow, kLight}, Case{"Style = bsLowered\n", kShadow, kLight},
                          Case{"Style = bsRaised\n", kLight, kShadow}}) {
        SCOPED_TRACE(c.style);
        // Something coloured beneath shows inside the outline.
        auto form =
            shown(obj("Under", "TShape",
                      "Left = 0\nTop = 0\nWidth = 100\nHeight = 80\nBrush.Color = clRed\nPen.Style = psClear\n") +
                  obj("Bevel1", "TBevel",
                      std::string("Left = 10\nTop = 5\nWidth = 60\nHeight = 40\nShape = bsBox\n") + c.style));
        const QImage image = shot(*form);
        // Inclusive edges of the box: 10 + 60 - 1 = 69 on the right and 5 + 40 - 1 = 44 at the
        // bottom.
        const int l = 10, t = 5, r = 69, b = 44;
        EXPECT_EQ(countOther(image, QRect(l, t, 1, b - t + 1), c.topLeft, "left column"), 0);
        // The width r - l leaves out column 69, because the top right corner belongs to the right
        // column and has its colour. In the same way the bottom left corner belongs to the left
        // column, so the bottom row is checked from l + 1.
        EXPECT_EQ(countOther(image, QRect(l, t, r - l, 1), c.topLeft, "top row but its last pixel"), 0);
        EXPECT_EQ(countOther(image, QRect(r, t, 1, b - t + 1), c.bottomRight, "right column"), 0);
        EXPECT_EQ(countOther(image, QRect(l + 1, b, r - l, 1), c.bottomRight, "bottom row but its first pixel"), 0);
        // The 58 x 38 pixels within the outline must still show the red shape: a box has no fill
        // of its own.
        EXPECT_EQ(countOther(image, QRect(l + 1, t + 1, r - l - 1, b - t - 1), kRed, "inside"), 0);
        EXPECT_EQ(image.pixel(l - 1, t), kRed);
        EXPECT_EQ(image.pixel(r + 1, b), kRed);
        EXPECT_EQ(image.pixel(r, b + 1), kRed);
    }
}

// Without a pen, the 20 x 15 shape fills 19 x 14 pixels: columns 10 to 28 and rows 10 to 23.
// Column 29 and row 24 keep the window's colour. Other tests leave out the last column and row of
// their shapes for this reason.
TEST(KindsShape, ARectangleWithoutPenFillsItsBoundsLessTheLastColumnAndRow)
{
    auto form = shown(obj("Shape1", "TShape",
                          "Left = 10\nTop = 10\nWidth = 20\nHeight = 15\nBrush.Color = clRed\nPen.Style = psClear\n"));
    const QImage image = shot(*form);
    EXPECT_EQ(countOther(image, QRect(10, 10, 19, 14), kRed, "fill"), 0);
    EXPECT_EQ(countOther(image, QRect(29, 10, 1, 15), kFace, "last column"), 0);
    EXPECT_EQ(countOther(image, QRect(10, 24, 20, 1), kFace, "last row"), 0);
}

// ---------------------------------------------------------------------------
// TButton and TBitBtn

const std::string kTwoButtons =
    obj("One", "TButton", "Left = 8\nTop = 8\nCaption = '&One'\nOnClick = OneClick\n") +
    obj("Two", "TButton", "Left = 100\nTop = 8\nCaption = 'Two'\nModalResult = 7\nOnClick = TwoClick\n") +
    obj("Edit1", "TEdit", "Left = 8\nTop = 50\n") +
    obj("Check1", "TCheckBox", "Left = 8\nTop = 80\nCaption = 'Check'\n");

TEST(KindsButton, TheModalResultIsSetBeforeOnClickRuns)
{
    auto form = shown(kTwoButtons, {"OneClick", "TwoClick"});
    // Starts at a value that neither button sets, so a handler that did not run can be told from
    // one that saw a result of 0.
    int seen = -1;
    form->actions["TwoClick"] = [&] { seen = form->ModalResult(); };
    click(form->get<QWidget>("Two"));
    EXPECT_EQ(seen, 7);
    // The probe records a call as the handler's name, a colon and the sender's name. Comparing the
    // whole list also shows that the click ran the handler once.
    EXPECT_EQ(form->calls, std::vector<std::string>{"TwoClick:Two"});
}

// Neither button is marked as the default in its description, so the default look can come from
// the focus alone. When the focus is in the edit field or on the check box, no button has it.
TEST(KindsButton, ItIsDrawnAsTheDefaultButtonExactlyWhileItHasTheFocus)
{
    auto form = shown(kTwoButtons, {"OneClick", "TwoClick"});
    auto* one = form->get<TButton>("One");
    auto* two = form->get<TButton>("Two");
    struct Step {
        const char* focus;
        bool oneDefault, twoDefault;
    };
    // The steps follow the Tab order of the four controls and end where they began. The first
    // needs no key press, because the window opens with its first Tab stop focused; each later one
    // is a single Tab away.
    for (const Step& s : {Step{"One", true, false}, Step{"Two", false, true}, Step{"Edit1", false, false},
                          Step{"Check1", false, false}, Step{"One", true, false}}) {
        SCOPED_TRACE(s.focus);
        if (focusedName() != QString::fromUtf8(s.focus)) {
            // Through the keyboard, as the user moves it.
            for (int i = 0; i < 4 && focusedName() != QString::fromUtf8(s.focus); ++i)
                press(Qt::Key_Tab);
        }
        ASSERT_EQ(focusedName().toStdString(), s.focus);
        EXPECT_EQ(one->isDefault(), s.oneDefault);
        EXPECT_EQ(two->isDefault(), s.twoDefault);
        // The focus change asks for a repaint, which has to be done before the picture is taken.
        settle();
        // The default look puts a black frame around the bevel; a plain
        // button's bevel reaches its edges: white at the top left, black at
        // the bottom right, grey inside that.
        const QImage image = shot(*form);
        for (auto [button, isDefault] : {std::pair{one, s.oneDefault}, std::pair{two, s.twoDefault}}) {
            const QRect g = button->geometry();
            SCOPED_TRACE(button->name().toStdString());
            EXPECT_EQ(image.pixel(g.topLeft()), isDefault ? kBlack : kLight);
            // One pixel in from the corner, the default look starts its bevel with white, since
            // the black frame took the outer pixel. The plain look is already at the grey face
            // there.
            EXPECT_EQ(image.pixel(g.left() + 1, g.top() + 1), isDefault ? kLight : kFace);
            if (!isDefault) {
                EXPECT_EQ(image.pixel(g.bottomRight()), kBlack);
                EXPECT_EQ(image.pixel(g.right() - 1, g.bottom() - 1), kShadow);
            }
        }
    }
}

TEST(KindsButton, EnterAndSpaceClickItOnlyWhileItIsFocused)
{
    struct Case {
        const char* focus;
        Qt::Key key;
        std::vector<std::string> calls;
    };
    // Return in the edit field or on the check box expects no call, as no button here is a default
    // button that would answer for the window. Space on the check box goes to the box itself,
    // which has no handler to record.
    for (const Case& c : {Case{"One", Qt::Key_Return, {"OneClick:One"}}, Case{"One", Qt::Key_Space, {"OneClick:One"}},
                          Case{"Two", Qt::Key_Enter, {"TwoClick:Two"}}, Case{"Two", Qt::Key_Space, {"TwoClick:Two"}},
                          Case{"Edit1", Qt::Key_Return, {}}, Case{"Edit1", Qt::Key_Space, {}},
                          Case{"Check1", Qt::Key_Return, {}}, Case{"Check1", Qt::Key_Space, {}}}) {
        SCOPED_TRACE(std::string(c.focus) + " " + QKeySequence(c.key).toString().toStdString());
        // A new window for each case keeps the list of calls free of those from the case before.
        auto form = shown(kTwoButtons, {"OneClick", "TwoClick"});
        form->get(c.focus)->takeFocus();
        press(c.key);
        settle();
        EXPECT_EQ(form->calls, c.calls);
        EXPECT_EQ(focusedName().toStdString(), c.focus);
    }
}

TEST(KindsButton, ItsMnemonicClicksItAndLeavesTheFocusWhereItWas)
{
    auto form = shown(kTwoButtons, {"OneClick", "TwoClick"});
    form->get("Check1")->takeFocus();
    // The check box does not take text, so the bare letter works as the mnemonic too, and two
    // presses give two calls. An edit field behaves differently: it keeps the bare letter and
    // leaves the mnemonic to Alt.
    press(Qt::Key_O, Qt::AltModifier);
    press(Qt::Key_O);
    EXPECT_EQ(form->calls, (std::vector<std::string>{"OneClick:One", "OneClick:One"}));
    EXPECT_EQ(focusedName(), QStringLiteral("Check1"));
}

TEST(KindsBitBtn, TheGlyphComesFromTheDataAndItsBottomLeftColourIsTransparent)
{
    // The other button comes first and so gets the focus when the window opens. The bitmap button
    // is then drawn plain, without the black default frame.
    auto form = shown(obj("Other", "TButton", "Left = 100\nTop = 8\nCaption = 'Other'\n") +
                      obj("Bit", "TBitBtn", "Left = 8\nTop = 8\nWidth = 49\nHeight = 49\n" + glyphData(testGlyph())));
    auto* bit = form->get<TBitBtn>("Bit");
    // Converted to 32 bits with alpha so that pixel() gives exact values for both the transparency
    // and the colours.
    const QImage glyph = bit->glyph().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(glyph.size(), QSize(9, 7));
    EXPECT_EQ(qAlpha(glyph.pixel(0, 6)), 0);
    EXPECT_EQ(qAlpha(glyph.pixel(4, 3)), 0) << "inside the ring as well";
    EXPECT_EQ(glyph.pixel(1, 1), kRed);

    // On the button: the ring in red, centred, the button face where the glyph is lime.
    const QImage image = look(bit);
    const QRect ring = boxOf(image, image.rect(), kRed);
    ASSERT_EQ(ring.size(), QSize(7, 5));
    // The ring has two full rows of 7 and three rows with one pixel on each side: 14 + 6 = 20. A
    // scaled or smoothed glyph would give a different number.
    EXPECT_EQ(countOf(image, image.rect(), kRed), 7 * 2 + 3 * 2);
    // The red box is the ring, not the glyph. Stepping back one pixel each way restores the lime
    // margin and gives the place of the full 9 x 7 picture.
    const QRect at(ring.topLeft() - QPoint(1, 1), QSize(9, 7));
    // Compares the space on the left with the space on the right. A glyph 9 wide on a button 49
    // wide leaves 40 pixels, so 20 on each side; one pixel of difference is accepted for rounding.
    EXPECT_LE(std::abs(at.left() - (49 - 1 - at.right())), 1) << "centred across";
    EXPECT_LE(std::abs(at.top() - (49 - 1 - at.bottom())), 1) << "centred down";
    EXPECT_EQ(countOf(image, image.rect(), kLime), 0) << "no background pixel shows";
    EXPECT_EQ(image.pixel(at.topLeft()), kFace);
    EXPECT_EQ(image.pixel(at.center()), kFace);
}

TEST(KindsBitBtn, WithSeveralGlyphsTheFirstIsShown)
{
    // Two glyphs of 9 pixels side by side. The first is the ring, the second has a blue line in
    // columns 10 to 16, so any blue in the result means that part of the second glyph was taken.
    QImage strip(18, 7, QImage::Format_RGB888);
    strip.fill(QColor(kLime));
    const QImage first = testGlyph();
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            strip.setPixelColor(x, y, first.pixelColor(x, y));
    for (int x = 10; x < 17; ++x)
        strip.setPixelColor(x, 3, QColor(kBlue));
    auto form = shown(obj("Bit", "TBitBtn", "Width = 49\nHeight = 49\nNumGlyphs = 2\n" + glyphData(strip)));
    const QImage glyph = form->get<TBitBtn>("Bit")->glyph().toImage().convertToFormat(QImage::Format_ARGB32);
    // The strip's 18 pixels divided by NumGlyphs = 2 give the width of one glyph.
    ASSERT_EQ(glyph.size(), QSize(9, 7));
    EXPECT_EQ(glyph.pixel(1, 1), kRed);
    EXPECT_EQ(countOf(glyph, glyph.rect(), kBlue), 0);
}

// Whether any of Qt's image plugins is mapped into this process (each test runs in a process of its own).
bool imagePluginsMapped()
{
    // On Linux this file lists every library mapped into the process with its path, and Qt keeps
    // its image plugins in a directory called imageformats. A plugin that was loaded therefore
    // shows up by its path.
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains("/imageformats/");
}

TEST(KindsBitBtn, NeitherAGlyphNorAMenuBarLoadsAnImagePlugin)
{
    // A red 2 x 2 bitmap file, written by hand: Qt's writer would load the plugins itself.
    QByteArray file;
    // Appends the lowest bytes of the value in little-endian order, which is how the bitmap format
    // stores its numbers.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.append(char((v >> (8 * i)) & 0xFF));
    };
    file.append("BM");
    // The file header after "BM": the total size, 54 + 16 = 70 bytes, a reserved zero, and the
    // offset of the pixels. That offset is 54, the 14 bytes of this header and the 40 of the next.
    put(54 + 16, 4), put(0, 4), put(54, 4);
    // The information header: its own size, width 2, height 2, one plane, 24 bits per pixel, no
    // compression, 16 bytes of pixels and the resolution both ways. The two zeros after it are the
    // colour counts, which complete the 40 bytes.
    put(40, 4), put(2, 4), put(2, 4), put(1, 2), put(24, 2), put(0, 4), put(16, 4), put(2835, 4), put(2835, 4);
    put(0, 4), put(0, 4);
    // Two pixels take 6 bytes, and two zero bytes fill the row up to a multiple of four, so both
    // rows make 16. Written lowest byte first, 0xFF0000 becomes 00 00 FF, which is red in the
    // format's blue, green, red order.
    for (int row = 0; row < 2; ++row)
        put(0xFF0000, 3), put(0xFF0000, 3), put(0, 2);
    QByteArray data;
    // The length in front of the file, as glyphData() writes it. That helper cannot be used here
    // because it saves its image through Qt's writer.
    for (int i = 0; i < 4; ++i)
        data.append(char((file.size() >> (8 * i)) & 0xFF));
    data.append(file);
    const std::string glyph = "Glyph.Data = {" + data.toHex().toUpper().toStdString() + "}\n";
    // Must come before the build: if a plugin were already mapped, the check afterwards could not
    // say who loaded it.
    ASSERT_FALSE(imagePluginsMapped()) << "loaded before the window is built";
    auto form = build(obj("Menu", "TMainMenu", obj("File", "TMenuItem", "Caption = '&File'\n")) +
                      obj("Bit", "TBitBtn", "Caption = 'OK'\n" + glyph));
    EXPECT_FALSE(imagePluginsMapped());
    // Shows that the glyph was really decoded. Without this, a build that skipped the picture
    // would pass the plugin check as well.
    EXPECT_FALSE(form->get<TBitBtn>("Bit")->icon().isNull());
}

// A shown and active window with a File menu holding one entry, Open.
void showFormWithFileMenu(std::unique_ptr<ProbeForm>& form)
{
    // The form is handed back through the parameter because the fatal checks below need a function
    // that returns void. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, since a failure in here
    // ends this function but not the test. The Menu setting names the menu object that the window
    // shows as its bar.
    form = build(obj("Menu", "TMainMenu",
                     obj("File", "TMenuItem", "Caption = '&File'\n" + obj("Open", "TMenuItem", "Caption = '&Open'\n"))),
                 {}, "  ClientWidth = 400\n  ClientHeight = 300\n  Menu = Menu\n");
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    settle();
    ASSERT_TRUE(form->menuBar());
}

// Qt links the focus window to the application's focus handling at each
// activation; the menu's window must not keep a link once it has closed.
TEST(KindsMenuItem, AMenuOpenedAndClosedLeavesNoFocusLinkOfItsWindowBehind)
{
    std::unique_ptr<ProbeForm> form;
    ASSERT_NO_FATAL_FAILURE(showFormWithFileMenu(form));
    auto* title = form->get<TMenuItem>("File");
    QMenuBar* bar = form->menuBar();
    // Both ways of closing are run twice, so that the second opening of each meets a menu that has
    // already been opened and closed.
    for (const char* way : {"the entry chosen", "Escape", "the entry chosen", "Escape"}) {
        SCOPED_TRACE(way);
        clickAt(bar, bar->actionGeometry(title->action()).center());
        settle();
        QMenu* menu = title->existingSubMenu();
        ASSERT_TRUE(menu && menu->isVisible());
        if (std::string_view(way) == "Escape") {
            // Two presses are needed to get back to the window: in Qt the first Escape closes the
            // menu but can leave its title active in the menu bar, and the second leaves the bar.
            press(Qt::Key_Escape);
            settle();
            press(Qt::Key_Escape);
        } else {
            clickAt(menu, menu->actionGeometry(form->get<TMenuItem>("Open")->action()).center());
        }
        settle();
        ASSERT_FALSE(menu->isVisible());
    }
    ASSERT_EQ(QGuiApplication::focusWindow(), form->windowHandle());
    // The menu object outlives its closing and still has a window handle, so the link can be
    // looked for on that window.
    QWindow* menuWindow = title->existingSubMenu()->windowHandle();
    ASSERT_TRUE(menuWindow);
    // Qt's own link, by the names Qt makes it with: disconnecting tells whether one is left.
    EXPECT_FALSE(QObject::disconnect(menuWindow, SIGNAL(focusObjectChanged(QObject*)), qApp,
                                     SLOT(_q_updateFocusObject(QObject*))));
    // The window that has the focus keeps its one.
    EXPECT_TRUE(QObject::disconnect(form->windowHandle(), SIGNAL(focusObjectChanged(QObject*)), qApp,
                                    SLOT(_q_updateFocusObject(QObject*))));
    // Asking by disconnecting has a side effect: the check above has just removed the link of the
    // form's window. It is made again here so that the focus handling works as before for the rest
    // of the test.
    QObject::connect(form->windowHandle(), SIGNAL(focusObjectChanged(QObject*)), qApp,
                     SLOT(_q_updateFocusObject(QObject*)));
}

// Choosing an entry closes the menu, and its window is made anew at the next
// opening: the platform must not keep anything of each closed one.
TEST(KindsMenuItem, ChoosingEntriesOverAndOverKeepsNoMemoryPerChoice)
{
    std::unique_ptr<ProbeForm> form;
    ASSERT_NO_FATAL_FAILURE(showFormWithFileMenu(form));
    auto* title = form->get<TMenuItem>("File");
    QMenuBar* bar = form->menuBar();
    // Opens the menu by its title and clicks its one entry. The lambda returns nothing, which
    // allows the fatal checks inside; each call is wrapped so that a failure stops the test
    // instead of repeating it a thousand times.
    auto choose = [&] {
        clickAt(bar, bar->actionGeometry(title->action()).center());
        settle();
        QMenu* menu = title->existingSubMenu();
        ASSERT_TRUE(menu && menu->isVisible());
        clickAt(menu, menu->actionGeometry(form->get<TMenuItem>("Open")->action()).center());
        settle();
        ASSERT_FALSE(menu->isVisible());
    };
    // The first choices fill Qt's pools and caches.
    for (int i = 0; i < 50; ++i)
        ASSERT_NO_FATAL_FAILURE(choose());
    // Many rounds spread a one-time allocation thin: 8000 bytes allocated once count as 8 bytes
    // per choice, while something kept at each closing stays at its full size in the average.
    constexpr int kChoices = 1000;
    // Taken as a double so that a heap which has shrunk gives a negative difference.
    const auto before = double(heapInUse());
    for (int i = 0; i < kChoices; ++i)
        ASSERT_NO_FATAL_FAILURE(choose());
    // The offscreen platform kept about 56 bytes for each closed menu window,
    // and the menu window a focus link of 88 bytes.
    EXPECT_LT((double(heapInUse()) - before) / kChoices, 16.0) << "bytes kept per choice";
}

TEST(KindsBitBtn, TheMenuBarsExtensionArrowIsQtsOwn)
{
    // A newly made style of Qt's own serves as the reference for what the application's style
    // returns.
    std::unique_ptr<QStyle> qt(QStyleFactory::create(QStringLiteral("Windows")));
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        QStyleOption option;
        option.direction = direction;
        const QIcon theirs = qt->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        const QIcon mine = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        // An icon without sizes would let the loop below pass without comparing anything.
        ASSERT_FALSE(theirs.availableSizes().isEmpty());
        EXPECT_EQ(mine.availableSizes(), theirs.availableSizes());
        for (const QSize& size : theirs.availableSizes())
            EXPECT_EQ(mine.pixmap(size).toImage(), theirs.pixmap(size).toImage()) << size.width();
        EXPECT_EQ(mine.pixmap(QSize(12, 12)).toImage(), theirs.pixmap(QSize(12, 12)).toImage()) << "between sizes";
    }
}

TEST(KindsBitBtn, BrokenPictureDataFailsTheBuild)
{
    struct Case {
        const char* data;
        const char* message;
    };
    // The cases fail one step later each time. Two bytes cannot hold the 4-byte length. FF000000
    // states 255 bytes, but one follows. 04000000 matches the four bytes after it, and these are
    // then not a bitmap.
    for (const Case& c : {Case{"{0100}", "the picture data is too short"},
                          Case{"{FF00000042}", "the picture data is shorter than its stated length"},
                          Case{"{0400000001020304}", "the picture data is not a bitmap"}}) {
        SCOPED_TRACE(c.data);
        // Stays in place if no exception comes, so a build that succeeds shows up in the
        // comparison as "(built)".
        std::string failure = "(built)";
        try {
            build(obj("Bit", "TBitBtn", std::string("Glyph.Data = ") + c.data + "\n"));
        } catch (const Exception& e) {
            failure = e.what();
        }
        // The line is counted from the start of the whole description, so it moves when
        // formHeader() or the default window settings gain or lose a line. The message leads from
        // the window's class through the position to the object and its setting.
        EXPECT_EQ(failure, std::string("TProbe: line 12, column 1: Bit.Glyph.Data: ") + c.message);
    }
}

TEST(KindsBitBtn, ACustomButtonWithoutModalResultOnlyTakesTheFocusWhenClicked)
{
    // The window is built but not shown, because the modal showing below does that itself. The
    // plain button comes first to hold the focus, so that the click can be seen to move it.
    auto form = build(obj("One", "TButton", "Left = 100\nTop = 8\nCaption = 'One'\n") +
                      obj("Bit", "TBitBtn",
                          "Left = 8\nTop = 8\nWidth = 49\nHeight = 49\nKind = bkCustom\n" + glyphData(testGlyph())));
    ASSERT_TRUE(form->get<TBitBtn>("Bit")->tabStop());
    bool focusedAfter = false, stillShown = false;
    int resultAfter = -1;
    // The function passed in runs while the window is shown modally. It stores what it sees in the
    // variables above, and these are checked once the showing is over.
    const int result = showModal(*form, [&] {
        EXPECT_EQ(focusedName(), QStringLiteral("One"));
        click(form->get<QWidget>("Bit"));
        settle();
        focusedAfter = focusedName() == QStringLiteral("Bit");
        resultAfter = form->ModalResult();
        stillShown = form->isVisible() && form->inModalShowing();
    });
    EXPECT_TRUE(focusedAfter);
    EXPECT_EQ(resultAfter, 0);
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(result, -1) << "the click did not end the showing";
}

// ---------------------------------------------------------------------------
// TGroupBox and TRadioGroup

TEST(KindsGroupBox, AnEtchedFrameWithTheCaptionOnTheTopEdgeOrUnbroken)
{
    for (const char* kind : {"TGroupBox", "TRadioGroup"})
        for (const char* caption : {"", "Caption"}) {
            SCOPED_TRACE(std::string(kind) + " '" + caption + "'");
            auto form =
                shown(obj("Group", kind,
                          std::string("Left = 10\nTop = 10\nWidth = 150\nHeight = 80\nCaption = '") + caption + "'\n"));
            const QImage image = shot(*form);
            // The frame runs through the middle of the caption's 13-pixel line.
            const int l = 10, r = 159, t = 10 + 5, b = 89;
            // The caption starts 8 pixels in from the left. Without one, the end is set to the
            // left edge, so no x counts as part of the gap and the whole top line must be
            // unbroken.
            const int captionEnd =
                *caption ? 10 + 8 + QFontMetrics(form->controlFont()).horizontalAdvance(QString::fromUtf8(caption)) : l;
            for (int x = l; x <= r; ++x) {
                const bool gap = x >= l + 8 && x < captionEnd;
                const QRgb top = image.pixel(x, t), below = image.pixel(x, t + 1);
                if (gap) {
                    EXPECT_TRUE(top != kShadow && below != kLight) << "the caption breaks the frame at x " << x;
                } else if (x < r) {
                    EXPECT_EQ(top, kShadow) << "top edge, x " << x;
                    // The highlight under the top line runs from column l + 1 to r - 2, because
                    // the shadows of the left and right edges stand in columns l and r - 1 on that
                    // row.
                    if (x >= l + 1 && x <= r - 2) {
                        EXPECT_EQ(below, kLight) << "top edge's highlight, x " << x;
                    }
                }
            }
            if (*caption) {
                EXPECT_GT(countOf(image, QRect(l + 8, 10, captionEnd - l - 8, 13), kBlack), 10)
                    << "the caption is drawn";
            }
            EXPECT_EQ(countOther(image, QRect(l, t + 1, 1, b - t - 1), kShadow, "left edge"), 0);
            // From row t + 2 to b - 2: the rows above belong to the top line and its highlight,
            // and row b - 1 is the shadow of the bottom edge.
            EXPECT_EQ(countOther(image, QRect(l + 1, t + 2, 1, b - t - 3), kLight, "left edge's highlight"), 0);
            EXPECT_EQ(countOther(image, QRect(l, b - 1, r - l, 1), kShadow, "bottom edge"), 0);
            EXPECT_EQ(countOther(image, QRect(l + 1, b, r - l, 1), kLight, "bottom edge's highlight"), 0);
            EXPECT_EQ(countOther(image, QRect(r - 1, t, 1, b - t), kShadow, "right edge"), 0);
            // The region starts below the 13 pixels of the caption's line and stays clear of the
            // frame's two-pixel edges, so it must be plain window colour with or without a
            // caption.
            EXPECT_EQ(countOther(image, QRect(l + 2, 10 + 13, r - l - 4, b - 10 - 15), kFace, "inside"), 0);
        }
}

TEST(KindsGroupBox, ItsInsideHidesDrawnControlsOfTheParentBeneath)
{
    for (const char* kind : {"TGroupBox", "TRadioGroup"}) {
        SCOPED_TRACE(kind);
        // The shape comes after the group in the description and covers it entirely. The group
        // still has to hide it, as a windowed control lies above the drawn ones of its parent and
        // paints its own background.
        auto form =
            shown(obj("Group", kind, "Left = 10\nTop = 10\nWidth = 150\nHeight = 80\n") +
                  obj("Under", "TShape",
                      "Left = 0\nTop = 0\nWidth = 300\nHeight = 200\nBrush.Color = clRed\nPen.Style = psClear\n"));
        const QImage image = shot(*form);
        EXPECT_EQ(countOf(image, QRect(10, 10, 150, 80), kRed), 0);
        EXPECT_EQ(image.pixel(9, 9), kRed);
        EXPECT_EQ(image.pixel(160, 90), kRed);
    }
}

TEST(KindsGroupBox, GroupsAreNeverTabStops)
{
    // Both groups ask for TabStop = True in their descriptions, and that must have no effect.
    auto form = shown(
        obj("First", "TButton", "Caption = 'First'\n") +
        obj("Group", "TGroupBox", "Top = 30\nTabStop = True\n" + obj("Inner", "TButton", "Left = 8\nTop = 16\n")) +
        obj("Radios", "TRadioGroup", "Left = 200\nTop = 30\nTabStop = True\nItems.Strings = (\n'a'\n'b')\n"));
    EXPECT_FALSE(form->get("Group")->tabStop());
    EXPECT_FALSE(form->get("Radios")->tabStop());
    EXPECT_EQ(form->get<QWidget>("Group")->focusPolicy(), Qt::NoFocus);
    std::vector<std::string> walk;
    // The window opens with the focus on First. Tab then goes to the button inside the group box,
    // passes over the radio group, which has no checked button to stop at, and wraps round to
    // First.
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Tab);
        walk.push_back(focusedName().toStdString());
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"Inner", "First", "Inner"})) << "the radio group has no checked button";
    click(form->get<QWidget>("Group"));
    EXPECT_EQ(focusedName(), QStringLiteral("Inner")) << "a click on the frame takes no focus";
}

TEST(KindsGroupBox, TheGroupsMnemonicFocusesItsFirstTabStopElseItsFirstFocusableControl)
{
    const std::string body =
        obj("Start", "TButton", "Left = 300\nTop = 250\nCaption = 'Start'\n") +
        obj("GA", "TGroupBox",
            "Caption = '&Alpha'\n" + obj("A1", "TRadioButton", "Left = 8\nTop = 16\n") +
                obj("A2", "TButton", "Left = 8\nTop = 40\n")) +
        obj("GB", "TGroupBox",
            "Left = 190\nTop = 0\nCaption = '&Beta'\n" + obj("B1", "TRadioButton", "Left = 8\nTop = 16\n") +
                obj("B2", "TRadioButton", "Left = 8\nTop = 40\n")) +
        obj("GC", "TGroupBox",
            "Left = 0\nTop = 110\nCaption = '&Gamma'\n" +
                obj("C1", "TButton", "Left = 8\nTop = 16\nEnabled = False\n")) +
        obj("RD", "TRadioGroup",
            "Left = 190\nTop = 110\nCaption = '&Delta'\nItems.Strings = (\n'x'\n'y')\nItemIndex = 1\n") +
        obj("RE", "TRadioGroup",
            "Left = 0\nTop = 220\nHeight = 70\nCaption = '&Epsilon'\nItems.Strings = (\n'x'\n'y')\n");
    auto form = shown(body);
    auto* delta = form->get<TRadioGroup>("RD");
    auto* epsilon = form->get<TRadioGroup>("RE");
    struct Case {
        Qt::Key key;
        Control* to;
    };
    // A goes to the button A2, because the unchecked radio button before it is no Tab stop. B has
    // no Tab stop at all and takes its first radio button. G holds only a disabled button, so the
    // focus stays on Start. D goes to its checked second item, and E, with nothing checked, to its
    // first.
    for (const Case& c :
         {Case{Qt::Key_A, form->get("A2")}, Case{Qt::Key_B, form->get("B1")}, Case{Qt::Key_G, form->get("Start")},
          Case{Qt::Key_D, delta->buttons()[1]}, Case{Qt::Key_E, epsilon->buttons()[0]}}) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        // Each case starts from the same place, so a mnemonic that moves nothing can be recognised
        // by the focus still being on Start.
        form->get("Start")->takeFocus();
        press(c.key, Qt::AltModifier);
        EXPECT_EQ(focused(), c.to);
    }
    EXPECT_FALSE(form->get<TRadioButton>("B1")->isChecked()) << "the focus alone checks nothing";
    EXPECT_EQ(epsilon->itemIndex(), -1);
}

TEST(KindsRadioGroup, ItemsMakeOneRadioButtonEachAndItemIndexChecksOne)
{
    struct Case {
        const char* itemIndex;
        int checked;
    };
    // The index counts from zero. With three items an index of 3 is past the end and checks
    // nothing, just like a missing setting.
    for (const Case& c :
         {Case{"", -1}, Case{"ItemIndex = 0\n", 0}, Case{"ItemIndex = 2\n", 2}, Case{"ItemIndex = 3\n", -1}}) {
        SCOPED_TRACE(c.itemIndex);
        auto form = shown(
            obj("Group", "TRadioGroup",
                std::string("Left = 10\nTop = 10\nCaption = 'Colour'\nItems.Strings = (\n'&Red'\n'Green'\n'Blue')\n") +
                    c.itemIndex));
        auto* group = form->get<TRadioGroup>("Group");
        ASSERT_EQ(group->buttons().size(), 3u);
        EXPECT_EQ(group->itemIndex(), c.checked);
        const char* captions[] = {"&Red", "Green", "Blue"};
        // Each button's top must be greater than the one before, so the items stand in a single
        // column in their written order.
        int previousTop = -1;
        for (int i = 0; i < 3; ++i) {
            TRadioButton* b = group->buttons()[std::size_t(i)];
            EXPECT_EQ(b->caption(), QString::fromUtf8(captions[i]));
            EXPECT_EQ(b->isChecked(), i == c.checked);
            EXPECT_EQ(b->tabStop(), i == c.checked);
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(group->rect().contains(b->geometry())) << "inside the frame";
            EXPECT_GE(b->geometry().top(), 13) << "below the caption";
            EXPECT_GT(b->geometry().top(), previousTop);
            previousTop = b->geometry().top();
        }
        // Every case ends with the same click on the second item, so it is tried with nothing
        // checked and with another item checked.
        click(group->buttons()[1]);
        EXPECT_EQ(group->itemIndex(), 1);
        EXPECT_EQ(focused(), group->buttons()[1]);
    }
}

TEST(KindsRadioGroup, WithoutItemsItGroupsNothing)
{
    // Radio buttons of the window lying over the empty radio group stay one group with the window's other radio button.
    auto form = shown(obj("Group", "TRadioGroup", "Left = 0\nTop = 0\nWidth = 185\nHeight = 105\nCaption = 'Empty'\n") +
                      obj("Over1", "TRadioButton", "Left = 10\nTop = 20\nCaption = 'Over 1'\nChecked = True\n") +
                      obj("Over2", "TRadioButton", "Left = 10\nTop = 50\nCaption = 'Over 2'\n") +
                      obj("Outside", "TRadioButton", "Left = 200\nTop = 20\nCaption = 'Outside'\n"));
    auto* over1 = form->get<TRadioButton>("Over1");
    auto* over2 = form->get<TRadioButton>("Over2");
    auto* outside = form->get<TRadioButton>("Outside");
    // Had the empty group taken in the buttons lying over it, this click would leave Over1
    // checked. The second click tests the other direction, from outside the frame to one over it.
    click(outside);
    EXPECT_TRUE(outside->isChecked());
    EXPECT_FALSE(over1->isChecked());
    click(over2);
    EXPECT_TRUE(over2->isChecked());
    EXPECT_FALSE(outside->isChecked());
    EXPECT_TRUE(form->get<TRadioGroup>("Group")->buttons().empty());
}

// ---------------------------------------------------------------------------
// TRadioButton and TCheckBox

const std::string kRadioGroups =
    obj("G1", "TGroupBox",
        obj("A1", "TRadioButton", "Left = 8\nTop = 16\nChecked = True\n") +
            obj("A2", "TRadioButton", "Left = 8\nTop = 40\n")) +
    obj("G2", "TGroupBox",
        "Left = 200\n" + obj("B1", "TRadioButton", "Left = 8\nTop = 16\nChecked = True\n") +
            obj("B2", "TRadioButton", "Left = 8\nTop = 40\n")) +
    obj("F1", "TRadioButton", "Left = 8\nTop = 120\nChecked = True\n") +
    obj("F2", "TRadioButton", "Left = 8\nTop = 150\n");

TEST(KindsRadioButton, CheckingOneUnchecksItsSiblingsOnly)
{
    auto form = shown(kRadioGroups);
    struct Case {
        const char* clicked;
        std::vector<std::string> checked;
    };
    // The clicks build on each other in one window. After A2 the lists still hold B1 and F1, which
    // shows that the two group boxes and the window itself each keep a set of their own.
    for (const Case& c : {Case{"A2", {"A2", "B1", "F1"}}, Case{"B2", {"A2", "B2", "F1"}},
                          Case{"F2", {"A2", "B2", "F2"}}, Case{"A1", {"A1", "B2", "F2"}}}) {
        SCOPED_TRACE(c.clicked);
        click(form->get<QWidget>(c.clicked));
        std::vector<std::string> checked;
        for (const char* name : {"A1", "A2", "B1", "B2", "F1", "F2"}) {
            auto* b = form->get<TRadioButton>(name);
            if (b->isChecked())
                checked.push_back(name);
            EXPECT_EQ(b->tabStop(), b->isChecked()) << name << ": a Tab stop exactly while checked";
        }
        EXPECT_EQ(checked, c.checked);
    }
}

TEST(KindsRadioButton, OfManyCheckedInOneParentTheLastStaysCheckedAndEachLaterCheckUnchecksOnlyTheOneBefore)
{
    std::string body;
    // Every button but R1 asks to be checked, so four settings compete within one parent and the
    // last one, R4, has to win.
    for (int i = 0; i < 5; ++i)
        body += obj("R" + std::to_string(i), "TRadioButton",
                    "Top = " + std::to_string(i * 20) + "\nChecked = " + (i == 1 ? "False" : "True") + "\n");
    auto form = build(body);
    // Joins the names of all checked buttons, so two checked at once would show up as, for
    // example, "R2R4".
    auto checked = [&] {
        std::string names;
        for (int i = 0; i < 5; ++i)
            if (form->get<TRadioButton>("R" + std::to_string(i))->isChecked())
                names += "R" + std::to_string(i);
        return names;
    };
    EXPECT_EQ(checked(), "R4");
    // Unchecked by the program, then another checked: nothing checked comes back.
    form->get<TRadioButton>("R4")->setChecked(false);
    form->get<TRadioButton>("R2")->setChecked(true);
    EXPECT_EQ(checked(), "R2");
    form->get<TRadioButton>("R0")->setChecked(true);
    EXPECT_EQ(checked(), "R0");
    EXPECT_TRUE(form->get("R0")->tabStop());
    EXPECT_FALSE(form->get("R2")->tabStop());
}

TEST(KindsRadioButton, TheOneACheckUnchecksIsToldAsQtTellsIt)
{
    auto form = shown(kRadioGroups);
    auto* a1 = form->get<TRadioButton>("A1");
    std::vector<bool> toggles;
    QObject::connect(a1, &QAbstractButton::toggled, [&](bool on) { toggles.push_back(on); });
    click(form->get<QWidget>("A2"));
    EXPECT_FALSE(a1->isChecked());
    EXPECT_TRUE(a1->isCheckable());
    EXPECT_FALSE(a1->tabStop());
    // Exactly one signal, with the value false: a button unchecked by its sibling reports it once,
    // like one unchecked in any other way.
    EXPECT_EQ(toggles, std::vector<bool>{false});
    // It can be checked again.
    click(a1);
    EXPECT_TRUE(a1->isChecked());
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));
}

TEST(KindsRadioButton, ATabStopExactlyWhileChecked)
{
    struct Case {
        const char* settings;
        bool checked;
    };
    // The expected Tab stop is the same as the checked state in each case, so a TabStop setting in
    // either direction gives way to Checked.
    for (const Case& c :
         {Case{"", false}, Case{"Checked = True\n", true}, Case{"TabStop = True\n", false},
          Case{"Checked = True\nTabStop = False\n", true}, Case{"TabStop = True\nChecked = False\n", false}}) {
        SCOPED_TRACE(c.settings);
        auto form = build(obj("R", "TRadioButton", c.settings) + obj("S", "TRadioButton", "Top = 30\n"));
        EXPECT_EQ(form->get<TRadioButton>("R")->isChecked(), c.checked);
        EXPECT_EQ(form->get("R")->tabStop(), c.checked);
        // Checking the sibling must move the Tab stop along with the check, even if the first
        // button's description asked for one.
        form->get<TRadioButton>("S")->setChecked(true);
        EXPECT_FALSE(form->get("R")->tabStop());
        EXPECT_TRUE(form->get("S")->tabStop());
    }
}

TEST(KindsRadioButton, AClickOnTheCheckedOneChangesNothing)
{
    auto form = shown(kRadioGroups);
    auto* a1 = form->get<TRadioButton>("A1");
    int toggles = 0;
    QObject::connect(a1, &QAbstractButton::toggled, [&] { ++toggles; });
    // Clicked once with the mouse and once from code. Neither may uncheck the button or send a
    // signal, since its parent would then be left with nothing checked.
    click(a1);
    a1->performClick();
    EXPECT_TRUE(a1->isChecked());
    EXPECT_FALSE(form->get<TRadioButton>("A2")->isChecked());
    EXPECT_TRUE(a1->tabStop());
    EXPECT_EQ(toggles, 0);
}

TEST(KindsCheckBox, AClickStepsThroughItsStates)
{
    struct Case {
        const char* settings;
        Qt::CheckState start;
        std::vector<Qt::CheckState> clicks;
    };
    using S = Qt::CheckState;
    // With AllowGrayed the order is unchecked, grayed, checked and round again; without it,
    // checked and unchecked take turns. A box that starts out grayed without AllowGrayed goes to
    // checked first and then joins that alternation.
    for (const Case& c :
         {Case{"", S::Unchecked, {S::Checked, S::Unchecked, S::Checked}},
          Case{"State = cbChecked\n", S::Checked, {S::Unchecked, S::Checked}},
          Case{"Checked = True\n", S::Checked, {S::Unchecked, S::Checked}},
          // Without AllowGrayed, grayed is never reached again.
          Case{"State = cbGrayed\n", S::PartiallyChecked, {S::Checked, S::Unchecked, S::Checked, S::Unchecked}},
          Case{"AllowGrayed = True\n",
               S::Unchecked,
               {S::PartiallyChecked, S::Checked, S::Unchecked, S::PartiallyChecked}},
          Case{"AllowGrayed = True\nState = cbChecked\n",
               S::Checked,
               {S::Unchecked, S::PartiallyChecked, S::Checked}}}) {
        SCOPED_TRACE(c.settings);
        auto form =
            shown(obj("Check", "TCheckBox", std::string("Left = 8\nTop = 8\nCaption = 'Check'\n") + c.settings));
        auto* check = form->get<TCheckBox>("Check");
        EXPECT_EQ(check->checkState(), c.start);
        std::vector<S> seen;
        // The mouse comes first because its click also gives the box the focus, which the Space of
        // the next step needs.
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            // The mouse and Space on the focused box alike.
            if (i % 2 == 0)
                click(check);
            else
                press(Qt::Key_Space);
            seen.push_back(check->checkState());
        }
        EXPECT_EQ(seen, c.clicks);
    }
}

// ---------------------------------------------------------------------------
// TEdit

TEST(KindsEdit, TextReadOnlyAndMaxLength)
{
    struct Case {
        const char* settings;
        const char* typed;
        const char* result;
    };
    // A MaxLength of 3 cuts six typed characters down to three, while 0 means no limit, not an
    // empty field.
    for (const Case& c : {Case{"Text = 'abc'\n", "xy", "abcxy"}, Case{"Text = 'abc'\nReadOnly = True\n", "xy", "abc"},
                          Case{"MaxLength = 3\n", "abcdef", "abc"}, Case{"MaxLength = 0\n", "abcdef", "abcdef"}}) {
        SCOPED_TRACE(c.settings);
        auto form = shown(obj("Edit1", "TEdit", std::string("Left = 8\nTop = 8\n") + c.settings));
        auto* edit = form->get<TEdit>("Edit1");
        ASSERT_EQ(focusedName(), QStringLiteral("Edit1"));
        // Puts the cursor behind the text and drops any selection. Otherwise the typed characters
        // could replace the text the field starts with instead of being added to it.
        edit->end(false);
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.result));
    }
}

TEST(KindsEdit, TheHeightFollowsTheFontUnlessAutoSizeIsOff)
{
    // Both ask for a height of 50, and the one that sizes itself is down to 21 before the window
    // is shown. A label differs here: it keeps its stored bounds until the caption changes.
    auto form = build(obj("Auto", "TEdit", "Height = 50\n") +
                      obj("Fixed", "TEdit", "Top = 60\nHeight = 50\nAutoSize = False\n"));
    EXPECT_EQ(form->get("Auto")->bounds(), QRect(0, 0, 121, 21));
    EXPECT_EQ(form->get<QWidget>("Auto")->height(), 21);
    EXPECT_EQ(form->get("Fixed")->bounds(), QRect(0, 60, 121, 50));
}

TEST(KindsEdit, ItTakesTypedCharactersEvenMnemonicLetters)
{
    auto form =
        shown(obj("Edit1", "TEdit") + obj("Alpha", "TButton", "Top = 40\nCaption = '&Alpha'\nOnClick = AlphaClick\n"),
              {"AlphaClick"});
    ASSERT_EQ(focusedName(), QStringLiteral("Edit1"));
    // The button's mnemonic is A, so each of these letters would click it if the field did not
    // take them first.
    type(QStringLiteral("aAa"));
    EXPECT_EQ(form->get<TEdit>("Edit1")->text(), QStringLiteral("aAa"));
    EXPECT_TRUE(form->calls.empty());
    press(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(form->calls, std::vector<std::string>{"AlphaClick:Alpha"}) << "with Alt it is the mnemonic";
    EXPECT_EQ(form->get<TEdit>("Edit1")->text(), QStringLiteral("aAa"));
}

// ---------------------------------------------------------------------------
// TPageControl and TTabSheet

const std::string kPages =
    obj("Before", "TButton", "Caption = 'Before'\n") +
    obj("Pages", "TPageControl",
        "Top = 40\nWidth = 300\nHeight = 150\nActivePage = Page2\nMultiLine = True\n" +
            obj("Page1", "TTabSheet",
                "Caption = 'First page'\nTabStop = True\n" + obj("Check1", "TCheckBox", "Caption = '&Kept'\n") +
                    obj("Edit1", "TEdit", "Top = 30\n")) +
            obj("Page2", "TTabSheet",
                "Caption = 'Second page'\nTabStop = True\n" + obj("Corner", "TButton", "Caption = 'Corner'\n")) +
            obj("Page3", "TTabSheet", "Caption = 'A third page'\n") +
            obj("Page4", "TTabSheet", "Caption = 'A fourth page'\n"));

TEST(KindsPageControl, OneRowOfTabsAndTheActivePageShownEvenWhenLater)
{
    // The description names Page2 as the active page before that page has been described, so the
    // name must be resolved after the pages have been read. MultiLine = True is set as well and
    // must not lead to a second row.
    auto form = shown(kPages);
    auto* pages = form->get<TPageControl>("Pages");
    ASSERT_EQ(pages->count(), 4);
    // Four long captions are wider than the control: still one row.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pages->tabRow()->tabRect(i).top(), pages->tabRow()->tabRect(0).top()) << i;
    EXPECT_EQ(pages->tabText(2), QStringLiteral("A third page"));
    EXPECT_EQ(pages->activePage(), form->get<TTabSheet>("Page2"));
    EXPECT_TRUE(form->get<QWidget>("Corner")->isVisible());
    // The check box is not visible because its page is hidden; nothing in its own description
    // hides it.
    EXPECT_FALSE(form->get<QWidget>("Check1")->isVisible());
    EXPECT_FALSE(form->get<QWidget>("Page1")->isVisible());
}

TEST(KindsPageControl, EveryTabTakesItsSizeOnceAllPagesAreInBeforeTheWindowShows)
{
    // Asked before the window first shows, which would lay the tab row out
    // anyway: each tab as wide as Qt's own row makes it, with few pages and
    // with many.
    for (int count : {3, 12}) {
        // Every other page has no caption, so both empty and captioned tabs are measured. With
        // twelve pages the tabs no longer have to fit into the 300 pixels of the control.
        SCOPED_TRACE(count);
        std::string pages;
        for (int i = 0; i < count; ++i)
            pages +=
                obj("P" + std::to_string(i), "TTabSheet", i % 2 ? "Caption = 'Page " + std::to_string(i) + "'\n" : "");
        auto form = build(obj("Pages", "TPageControl", "Width = 300\nHeight = 150\n" + pages));
        const PageTabRow* bar = form->get<TPageControl>("Pages")->tabRow();
        ASSERT_EQ(bar->count(), count);
        EXPECT_EQ(bar->focusPolicy(), Qt::StrongFocus);
        // A plain Qt tab bar with the same font and the same texts gives the expected sizes, so no
        // pixel numbers are fixed here. Expanding is switched off because it would stretch the
        // tabs to fill the width.
        QTabBar reference;
        reference.setFont(bar->font());
        reference.setExpanding(false);
        for (int i = 0; i < count; ++i)
            reference.addTab(bar->tabText(i));
        for (int i = 0; i < count; ++i) {
            EXPECT_GT(bar->tabRect(i).width(), 0) << i;
            EXPECT_EQ(bar->tabRect(i).width(), reference.tabRect(i).width()) << i;
        }
        EXPECT_EQ(bar->sizeHint().height(), reference.sizeHint().height());
    }
}

TEST(KindsPageControl, PageCoordinatesStartAtThePageAreaBelowTheTabs)
{
    auto form = shown(kPages);
    auto* pages = form->get<TPageControl>("Pages");
    auto* corner = form->get<TButton>("Corner");
    EXPECT_EQ(corner->bounds(), QRect(0, 0, 75, 25));
    // The button's stored position is 0, 0 within its page. Mapped to the page control it must
    // land on the page's own corner, which shows that positions are counted from the page and not
    // from the control around it.
    const QPoint at = corner->mapTo(pages, QPoint(0, 0));
    EXPECT_EQ(at, form->get<QWidget>("Page2")->mapTo(pages, QPoint(0, 0)));
    EXPECT_GT(at.y(), pages->tabRow()->geometry().bottom()) << "below the tab row";
    EXPECT_GE(at.x(), 0);
    EXPECT_LE(at.x(), 4) << "just inside the page control's edge";
    // Nothing of the page control's edge lies under the page.
    const QImage image = shot(*form);
    const QPoint window = corner->mapTo(form->surface(), QPoint(0, 0));
    const QRect page(form->get<QWidget>("Page2")->mapTo(form->surface(), QPoint(0, 0)),
                     form->get<QWidget>("Page2")->size());
    EXPECT_EQ(page.topLeft(), window);
    // Starts 80 pixels in to leave out the 75 pixel wide button at the page's left. The rest of
    // the page must be plain background, without a trace of the edge.
    EXPECT_EQ(
        countOther(image, QRect(page.left() + 80, page.top(), page.width() - 80, page.height()), kFace, "the page"), 0);
}

TEST(KindsPageControl, PagesAreNotTabStopsAndHiddenPagesHoldNoFocus)
{
    auto form = shown(kPages);
    EXPECT_FALSE(form->get("Page1")->tabStop());
    EXPECT_FALSE(form->get("Page2")->tabStop());
    std::vector<std::string> walk;
    // From Before, Tab goes to the tab row, which is reported under the page control's name, then
    // to the button on the active page and back round. The two controls on the hidden Page1 are
    // passed over.
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab);
        walk.push_back(focusedName().toStdString());
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"Pages", "Corner", "Before", "Pages"}));
    for (const char* name : {"Check1", "Edit1"})
        EXPECT_FALSE(form->get(name)->canTakeFocus()) << name;
    press(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("Pages")) << "the mnemonic on the hidden page does nothing";
    EXPECT_EQ(form->get<TCheckBox>("Check1")->checkState(), Qt::Unchecked);
}

TEST(KindsPageControl, SwitchingPagesKeepsTheControlsState)
{
    auto form = shown(kPages);
    auto* pages = form->get<TPageControl>("Pages");
    pages->setActivePage(form->get<TTabSheet>("Page1"));
    settle();
    click(form->get<QWidget>("Check1"));
    form->get("Edit1")->takeFocus();
    type(QStringLiteral("kept"));
    // Another page is brought to the front so that Page1 is hidden with its changed controls.
    // While it is hidden its edit field must refuse the focus, and on return it takes it again
    // with its text unchanged.
    pages->setActivePage(form->get<TTabSheet>("Page3"));
    settle();
    EXPECT_FALSE(form->get("Edit1")->canTakeFocus());
    pages->setActivePage(form->get<TTabSheet>("Page1"));
    settle();
    EXPECT_TRUE(form->get<TCheckBox>("Check1")->isChecked());
    EXPECT_EQ(form->get<TEdit>("Edit1")->text(), QStringLiteral("kept"));
    EXPECT_TRUE(form->get("Edit1")->canTakeFocus());
}

// ---------------------------------------------------------------------------
// Stacking

TEST(KindsStacking, ALaterWindowedSiblingLiesAboveAnEarlierOne)
{
    struct Case {
        bool checkBoxLater;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.checkBoxLater ? "check box later" : "check box earlier");
        // The check box lies across the radio group's top edge, where its frame runs.
        const std::string group = obj("Group", "TRadioGroup", "Left = 10\nTop = 10\nWidth = 185\nHeight = 105\n");
        // With its default height of 17 the check box covers rows 8 to 24. The group's top line
        // runs in row 15, so the frame crosses the box whenever the group lies above.
        const std::string check = obj("Check", "TCheckBox", "Left = 18\nTop = 8\nCaption = 'Over'\n");
        auto form = shown(c.checkBoxLater ? group + check : check + group);
        auto* box = form->get<TCheckBox>("Check");
        const QImage image = shot(*form);
        // The check box drawn by itself is the reference. The same area of the window equals it if
        // nothing lies over the box, and must differ if the group does.
        const QImage own = look(box);
        EXPECT_EQ(image.copy(box->geometry()) == own, c.checkBoxLater) << "the check box shows whole, frame hidden";
        EXPECT_EQ(form->surface()->childAt(box->geometry().center()),
                  c.checkBoxLater ? static_cast<QWidget*>(box) : form->get<QWidget>("Group"));
        // The click is sent to the window's surface and not to the check box, so it goes to
        // whichever control is on top at that point. Sent to the box directly, it would arrive
        // even when the box is covered.
        clickAt(form->surface(), box->geometry().center());
        EXPECT_EQ(box->isChecked(), c.checkBoxLater) << "the click reaches the control on top";
    }
}

TEST(KindsStacking, AControlInsideADisabledGroupBoxCannotTakeTheFocus)
{
    auto form =
        shown(obj("First", "TButton", "Caption = 'First'\n") +
                  obj("Group", "TGroupBox",
                      "Top = 40\nCaption = 'Group'\nEnabled = False\n" +
                          obj("Inner", "TButton", "Left = 8\nTop = 16\nCaption = '&Inner'\nOnClick = InnerClick\n") +
                          obj("InnerCheck", "TCheckBox", "Left = 8\nTop = 50\n")),
              {"InnerClick"});
    for (const char* name : {"Inner", "InnerCheck"})
        EXPECT_FALSE(form->get(name)->canTakeFocus()) << name;
    // The inner button and check box are enabled themselves but cannot be reached through the
    // disabled group, which leaves First as the one place for Tab to go.
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("First"));
    // The mouse and the mnemonic are both tried, since they reach the button by different ways.
    // Neither may run its handler or move the focus.
    click(form->get<QWidget>("Inner"));
    press(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("First"));
    EXPECT_TRUE(form->calls.empty());
    EXPECT_FALSE(form->get<TCheckBox>("InnerCheck")->isChecked());
}

} // namespace
