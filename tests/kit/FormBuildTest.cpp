// SPDX-License-Identifier: LGPL-2.1-or-later
// Building a window from its description: the order of the steps, the
// defaults, sizes, references, members and handlers, and every way a build fails.
#include "probe/ProbeForm.h"
#include "support/Helpers.h"

#include "kit/kinds/TMainMenu.h"
#include "kit/kinds/TMenuItem.h"
#include "kit/kinds/TShape.h"
#include "kit/look/ClassicLook.h"
#include "kit/model/Exception.h"

#include <QAction>
#include <QFontDatabase>
#include <QMenuBar>
#include <QScrollArea>

#include <cmath>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// Builds windows from description text and checks their geometry, colours, menus, bindings and
// failure messages. buildProbe() supplies the text under the class name the probe declares,
// constructs the window and hands it over, so the window outlives the Descriptions object it was
// built from. failureOf() takes the same path and turns the kit's exception into its message,
// which the fault table compares word for word. Tests that need a missing description or a member
// of a fixed type construct their form directly.
std::unique_ptr<ProbeForm> buildProbe(const std::string& text, ProbeForm::Declares declared = {})
{
    Descriptions d(app(), {{declared.className, text}});
    return std::make_unique<ProbeForm>(&app(), declared);
}

// Gives the message of a failed build, or "(built)" when the build succeeds, so an unexpected
// success shows up as a plain mismatch of texts. Only the kit's Exception is caught; another type
// leaves the function and fails the test by itself.
std::string failureOf(const std::string& text, ProbeForm::Declares declared = {})
{
    try {
        buildProbe(text, std::move(declared));
    } catch (const Exception& e) {
        return e.what();
    }
    return "(built)";
}

// The expected client area follows from a 4-pixel frame on each side and a 19-pixel caption: 320 -
// 8 = 312 across and 240 - 8 - 19 = 213 down.
TEST(FormBuild, AWindowWithoutSettingsTakesTheFormDefaults)
{
    auto form = buildProbe("object Probe: TProbe\nend\n");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_EQ(form->borderStyle(), TForm::BorderStyle::Sizeable);
    EXPECT_TRUE(form->borderIcons().systemMenu);
    EXPECT_TRUE(form->borderIcons().minimize);
    EXPECT_TRUE(form->borderIcons().maximize);
    EXPECT_FALSE(form->borderIcons().help);
    EXPECT_TRUE(form->autoScroll());
    EXPECT_EQ(form->windowTitle(), QString());
    // 320 x 240 outer, less a sizeable frame and a caption.
    EXPECT_EQ(form->clientArea()->size(), QSize(312, 213));
    EXPECT_EQ(form->colour(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(form->controlFont().pixelSize(), 11);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowContextHelpButtonHint);
}

// A window's widgets polish when it first shows; the build drops their
// polish requests, and no other widget's.
TEST(FormBuild, AWindowPolishesWhenFirstShownAndLeavesOtherWidgetsRequestsAlone)
{
    QWidget other; // Qt posts its polish request now
    ASSERT_FALSE(other.testAttribute(Qt::WA_WState_Polished));
    auto form = buildProbe(formHeader("Probe", "TProbe") + "  object Button1: TButton\n  end\nend\n",
                           {"TProbe", {"Button1"}, {}});
    // Delivers only the polish requests still queued, for every receiver. The plain widget must
    // therefore become polished here, while the button, whose request the build dropped, must not.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    EXPECT_TRUE(other.testAttribute(Qt::WA_WState_Polished)) << "another widget's request was dropped";
    QWidget* button = form->get("Button1")->widget();
    EXPECT_FALSE(button->testAttribute(Qt::WA_WState_Polished)) << "the hidden window polished at the first event";
    // Showing the window has to make up for the dropped requests, or its controls would appear
    // unpolished.
    form->Show();
    EXPECT_TRUE(button->testAttribute(Qt::WA_WState_Polished));
}

TEST(FormBuild, AStoredClientSizeIsTheClientAreaExactly)
{
    auto form = buildProbe(
        formHeader("Probe", "TProbe",
                   "  Left = 415\n  Top = 335\n  BorderStyle = bsDialog\n  BorderIcons = [biSystemMenu, biHelp]\n"
                   "  Caption = 'A && B'\n  ClientWidth = 187\n  ClientHeight = 59\n") +
        "end\n");
    // A stored client size is taken as it is; no frame or caption is subtracted from it.
    EXPECT_EQ(form->clientArea()->size(), QSize(187, 59));
    // A widget's own size leaves out the window frame, so without a menu bar it equals the client
    // area.
    EXPECT_EQ(form->size(), QSize(187, 59));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "a dialog frame is not resizable";
    EXPECT_EQ(form->pos(), QPoint(415, 335));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("A && B")) << "a window caption shows '&' unchanged";
    EXPECT_TRUE(form->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(FormBuild, TheClientAreaShowsTheWindowColour)
{
    struct Case {
        const char* settings;
        // Opaque, as the rendered pixels are. A colour stored as a number keeps red in its lowest
        // byte: 8421376 is 0x808000, so red is 0x00 and green and blue are 0x80, which gives
        // 0xFF008080.
        QRgb colour;
    };
    // The scheme's window colour, a colour of the window's own, the same stored as a number.
    for (const Case& c :
         {Case{"", 0xFFC0C0C0}, Case{"  Color = clYellow\n", 0xFFFFFF00}, Case{"  Color = 8421376\n", 0xFF008080}}) {
        SCOPED_TRACE(c.settings);
        // Without controls the surface is empty: the client area shows through.
        auto form = buildProbe(
            formHeader("Probe", "TProbe", std::string("  ClientWidth = 60\n  ClientHeight = 40\n") + c.settings) +
            "end\n");
        const QImage image = test::look(form->clientArea());
        ASSERT_EQ(image.size(), QSize(60, 40));
        // Counting the wrong pixels gives one failure with a total instead of up to 60 * 40 = 2400
        // separate ones.
        int other = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                other += image.pixel(x, y) != c.colour;
        EXPECT_EQ(other, 0);
    }
}

TEST(FormBuild, BorderIconsMapOntoTheTitleBar)
{
    // One style and icon set with the title bar it should give. The rows show that the style can
    // overrule the icons: with all three icons set, bsSingle keeps minimize but loses maximize,
    // and bsDialog loses both. Help appears only in the row that lists biHelp.
    struct Case {
        const char* style;
        const char* icons;
        bool minimize, maximize, help, resizable;
    };
    for (const Case& c : {Case{"bsSizeable", "[biSystemMenu, biMinimize, biMaximize]", true, true, false, true},
                          Case{"bsSingle", "[biSystemMenu, biHelp]", false, false, true, false},
                          Case{"bsSingle", "[biSystemMenu, biMinimize, biMaximize]", true, false, false, false},
                          Case{"bsDialog", "[biSystemMenu, biMinimize, biMaximize]", false, false, false, false}}) {
        SCOPED_TRACE(std::string(c.style) + " " + c.icons);
        auto form = buildProbe(formHeader("Probe", "TProbe",
                                          std::string("  BorderStyle = ") + c.style + "\n  BorderIcons = " + c.icons +
                                              "\n  ClientWidth = 100\n  ClientHeight = 50\n") +
                               "end\n");
        EXPECT_EQ(bool(form->windowFlags() & Qt::WindowMinimizeButtonHint), c.minimize);
        EXPECT_EQ(bool(form->windowFlags() & Qt::WindowMaximizeButtonHint), c.maximize);
        EXPECT_EQ(bool(form->windowFlags() & Qt::WindowContextHelpButtonHint), c.help);
        EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
        // A window that cannot be resized has its minimum size equal to its maximum size, so a
        // difference between them stands for a resizable frame.
        EXPECT_EQ(form->minimumSize() != form->maximumSize(), c.resizable);
    }
}

TEST(FormBuild, ReferencesResolveToLaterObjectsAndMembersBindByName)
{
    // Menu names MainMenu1 before the text reaches that object, so the reference can be resolved
    // only once the later objects exist. The outer size is chosen to give round results: 329 - 8 =
    // 321 across and 248 - 8 - 19 - 19 = 202 down.
    const std::string text = formHeader("Probe", "TProbe", "  Menu = MainMenu1\n  Width = 329\n  Height = 248\n") +
                             "  object Shape1: TShape\n    Left = 1\n    Width = 320\n    Height = 202\n  end\n"
                             "  object MainMenu1: TMainMenu\n    object File: TMenuItem\n      Caption = '&File'\n"
                             "      object Exit1: TMenuItem\n        Caption = '&Exit'\n        ShortCut = 16499\n"
                             "        OnClick = Exit1Click\n      end\n    end\n  end\nend\n";
    auto form = buildProbe(text, {"TProbe", {"Shape1", "MainMenu1", "File", "Exit1"}, {"Exit1Click"}});
    ASSERT_NE(form->get<TMainMenu>("MainMenu1"), nullptr);
    EXPECT_EQ(form->mainMenu(), form->get<TMainMenu>("MainMenu1"));
    // Only File sits directly in the main menu; Exit1 is nested under it and must not reach the
    // bar.
    EXPECT_EQ(form->menuBar()->actions().size(), 1);
    // Top is left out of the text and comes back as 0.
    EXPECT_EQ(form->get<TShape>("Shape1")->bounds(), QRect(1, 0, 320, 202));
    // A stored outer size loses a 4-pixel frame, a 19-pixel caption and a 19-pixel menu bar.
    EXPECT_EQ(form->clientArea()->size(), QSize(321, 202));
    // Triggers the item directly, without opening the menu. The one recorded entry pairs the
    // handler's name with the item's, so it shows both that OnClick was bound by name and that it
    // ran once.
    form->get<TMenuItem>("Exit1")->choose();
    EXPECT_EQ(form->calls, std::vector<std::string>{"Exit1Click:Exit1"});
}

TEST(FormBuild, ASettingLeftOutTakesTheKindsDefault)
{
    auto form =
        buildProbe(formHeader("Probe", "TProbe") + "  object Shape1: TShape\n  end\nend\n", {"TProbe", {"Shape1"}, {}});
    // The object is stored without a single setting, so the values read below can come only from
    // the defaults of its kind.
    const TShape* shape = form->get<TShape>("Shape1");
    EXPECT_EQ(shape->bounds(), QRect(0, 0, 65, 65));
    EXPECT_EQ(shape->brushColour(), QColor(Qt::white));
    EXPECT_EQ(shape->penColour(), QColor(Qt::black));
    EXPECT_FALSE(shape->penClear());
    EXPECT_TRUE(shape->visibleSetting());
}

TEST(FormBuild, AMissingDescriptionIsAResourceNotFound)
{
    // No description is supplied at all, so the lookup by class name has to fail before anything
    // is built.
    Descriptions d(app(), {});
    try {
        ProbeForm form(&app(), {"TForm5", {}, {}});
        FAIL();
    } catch (const EResNotFound& e) {
        EXPECT_STREQ(e.what(), "Resource TForm5 not found");
    }
}

struct BuildFault {
    const char* body;
    std::vector<std::string> members;
    std::vector<std::string> handlers;
    const char* message;
};

class FormBuildFaults : public testing::TestWithParam<BuildFault> {};

TEST_P(FormBuildFaults, FailTheBuildWithAClearMessage)
{
    const BuildFault& c = GetParam();
    const std::string text = "object Probe: TProbe\n" + std::string(c.body) + "end\n";
    EXPECT_EQ(failureOf(text, {"TProbe", c.members, c.handlers}), c.message);
}

// Members are checked in both directions: an object without a declared member fails, and so does a
// declared member without an object. The second message has no line or column, since no place in
// the text belongs to it. For the unterminated string, column 18 is the end of the line, just past
// the 17 characters of "  Caption = 'open".
INSTANTIATE_TEST_SUITE_P(
    Table, FormBuildFaults,
    testing::Values(
        BuildFault{
            "  object S: TWidget\n  end\n", {"S"}, {}, "TProbe: line 2, column 3: unknown kind TWidget of object S"},
        BuildFault{
            "  Colour = clRed\n", {}, {}, "TProbe: line 2, column 3: Probe: unknown setting Colour of kind TForm"},
        BuildFault{"  object S: TShape\n  end\n", {}, {}, "TProbe: line 2, column 3: TProbe declares no member S"},
        BuildFault{"", {"Shape1"}, {}, "TProbe: the description holds no object for the member Shape1"},
        BuildFault{"  object M: TMainMenu\n    object I: TMenuItem\n      OnClick = IClick\n    end\n  end\n",
                   {"M", "I"},
                   {},
                   "TProbe: line 4, column 7: I.OnClick names the handler IClick, which TProbe does not declare"},
        BuildFault{"  object M: TMainMenu\n    object I: TMenuItem\n      ShortCut = 255\n    end\n  end\n",
                   {"M", "I"},
                   {},
                   "TProbe: line 4, column 7: I.ShortCut: the code 255 names no key"},
        BuildFault{"  Caption = 'open\n", {}, {}, "TProbe: line 2, column 18: unterminated string"},
        BuildFault{"  Menu = Nothing\n",
                   {},
                   {},
                   "TProbe: line 2, column 3: Probe.Menu names Nothing, which the description does not hold"}));

TEST(FormBuild, AMemberOfAnotherKindFailsTheBuild)
{
    // Declares Shape1 as a TMenuItem while the description makes it a TShape. The build runs in
    // the constructor's body, after the members are initialised. The expected message speaks of
    // TProbe because that is the name passed to build(), not the name of this C++ type.
    struct TypedProbe : TForm {
        QUELT_MEMBER(TMenuItem, Shape1);
        explicit TypedProbe(Application* owner) : TForm(owner) { build("TProbe"); }
    };
    Descriptions d(app(), {{"TProbe", "object Probe: TProbe\n  object Shape1: TShape\n  end\nend\n"}});
    try {
        TypedProbe form(&app());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "TProbe: line 2, column 3: the member Shape1 of TProbe cannot hold a TShape");
    }
}

} // namespace

namespace {

// A window whose font does not give the 13-pixel line it was laid out for
// scales positions, sizes and its client size by the ratio of the lines.
TEST(FormBuild, LayoutScalesWithTheLineHeightOfTheWindowFont)
{
    // A scalable face at twice the size: the window font's bitmap face has one size only.
    // The vector face the program embeds, whatever the machine has installed.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    // A font that cannot be loaded gives -1; stopping here keeps the later checks from measuring
    // some fallback face.
    ASSERT_GE(id, 0) << "the embedded vector face is missing";
    const QString face = QFontDatabase::applicationFontFamilies(id).value(0);
    ASSERT_TRUE(QFontDatabase::isSmoothlyScalable(face));
    // The two texts differ only in Scaled, so a difference between the two windows comes from that
    // setting. The button has no size and the edit field no width, which makes their defaults, 75
    // by 25 and 121, take part in the scaling too.
    const auto text = [&](bool scaled) {
        return "object Probe: TProbe\n  Font.Name = '" + face.toStdString() +
               "'\n  Font.Height = -22\n  ClientWidth = 100\n"
               "  ClientHeight = 50\n  Scaled = " +
               std::string(scaled ? "True" : "False") +
               "\n  Left = 30\n  Top = 40\n"
               "  object Button1: TButton\n    Left = 10\n    Top = 10\n  end\n"
               "  object Edit1: TEdit\n    Left = 10\n    Top = 40\n    Height = 21\n  end\nend\n";
    };
    // Measured at 22 pixels to match the Font.Height of -22 in the description. The expected sizes
    // follow from this measured line and not from fixed numbers, because the line height depends
    // on how the font is rendered.
    const int line = look::lineHeight(look::fontFor(face, 22));
    // With a line of exactly 13 the ratio would be 1, and the test would pass without any scaling.
    ASSERT_NE(line, 13);
    const double ratio = line / 13.0;
    // Rounds each value to the nearest pixel by itself. With a line of 25, for example, the ratio
    // is about 1.923, so 75 becomes 144 and 25 becomes 48.
    auto s = [&](int v) { return int(std::lround(v * ratio)); };

    auto scaled = buildProbe(text(true), {"TProbe", {"Button1", "Edit1"}, {}});
    EXPECT_EQ(scaled->clientArea()->size(), QSize(s(100), s(50)));
    // Position and size are rounded separately, and the default size is scaled like a stored one.
    EXPECT_EQ(scaled->get("Button1")->bounds(), QRect(s(10), s(10), s(75), s(25)));
    // The height is the line plus 8 and not the stored 21 times the ratio: for a line of 25 that
    // is 33, where scaling would give 40.
    EXPECT_EQ(scaled->get("Edit1")->bounds(), QRect(s(10), s(40), s(121), line + 8))
        << "an edit field's height follows the font";
    EXPECT_EQ(scaled->pos(), QPoint(30, 40)) << "the screen position is never scaled";

    // The same large font with Scaled off must leave the stored numbers alone, which shows that
    // the font by itself does not trigger the scaling.
    auto unscaled = buildProbe(text(false), {"TProbe", {"Button1", "Edit1"}, {}});
    EXPECT_EQ(unscaled->clientArea()->size(), QSize(100, 50));
    EXPECT_EQ(unscaled->get("Button1")->bounds(), QRect(10, 10, 75, 25));
}

} // namespace
