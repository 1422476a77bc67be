// SPDX-License-Identifier: LGPL-2.1-or-later
// The windows on a screen denser than the 96 pixels per inch they were laid
// out for. CTest runs this program with QT_SCALE_FACTOR set: the layout stays
// as stored in layout pixels, so it scales in proportion on the screen; every
// caption fits its control; the glyphs are drawn at the density. Every window
// and page is saved under build/screenshots.
#include "support/Helpers.h"

#include "description/KindTable.h"
#include "description/Parser.h"
#include "description/Validation.h"
#include "kit/app/Application.h"
#include "kit/kinds/TButton.h"
#include "kit/kinds/TCheckBox.h"
#include "kit/kinds/TGroupBox.h"
#include "kit/kinds/TLabel.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TRadioButton.h"
#include "kit/look/ClassicLook.h"
#include "kit/model/DescriptionSource.h"
#include "kit/model/FormBuilder.h"
#include "kit/model/TForm.h"
#include "windows/WindowSet.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace quelt;
using namespace quelt::test;

namespace {

double scaleFactor() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(); }

bool withEmbeddedFonts() { return !qEnvironmentVariableIsSet("QUELT_TEST_WITHOUT_EMBEDDED_FONTS"); }

// A prefix that tells the runs' screenshots apart: "scaled-2", "scaled-fallback-1.5".
QString shotName(const QString& what)
{
    return QStringLiteral("scaled-") + (withEmbeddedFonts() ? QString() : QStringLiteral("fallback-")) +
           QString::number(scaleFactor()) + u'-' + what;
}

desc::DescriptionObject descriptionOf(const TForm& form)
{
    desc::DescriptionObject root = desc::parseDescription(*ResourceDescriptionSource().find(form.className()));
    desc::validateDescription(root, form.className());
    return root;
}

using S = desc::SettingId;

// The layout scaling the window was built with, by the rule the builder follows.
BuildScale scaleOf(TForm& form)
{
    const desc::DescriptionObject root = descriptionOf(form);
    return layoutScale(form.controlFont(), int(desc::effectiveValue(root, S::TextHeight)->asInteger()),
                       desc::effectiveValue(root, S::Scaled)->asBoolean());
}

class Scaled : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        buildWindowSet(app());
        // Shown once, so that what the toolkit lays out when showing (the tab rows) is in place.
        for (TForm* form : app().windows()) {
            form->Show();
            settle();
            form->Hide();
        }
    }
    static void TearDownTestSuite() { endProgram(); }

    // Calls `visit` with every object of every window and its description.
    static void forEachObject(const std::function<void(TForm&, Control&, const desc::DescriptionObject&)>& visit)
    {
        for (TForm* form : app().windows()) {
            const desc::DescriptionObject root = descriptionOf(*form);
            std::function<void(const desc::DescriptionObject&)> walk = [&](const desc::DescriptionObject& o) {
                for (const desc::DescriptionObject& child : o.children) {
                    Control* control = form->findObject(QString::fromStdString(child.name));
                    EXPECT_TRUE(control) << child.name;
                    if (control)
                        visit(*form, *control, child);
                    walk(child);
                }
            };
            walk(root);
        }
    }
};

TEST_F(Scaled, TheScreenIsAsDenseAsTheScaleFactorSays)
{
    ASSERT_GT(scaleFactor(), 1.0) << "run by CTest with QT_SCALE_FACTOR";
    EXPECT_DOUBLE_EQ(qApp->devicePixelRatio(), scaleFactor());
    EXPECT_EQ(quelt::look::windowFontIsEmbedded(), withEmbeddedFonts());
    // The bitmap face would draw its 96-dpi glyphs here; a vector face stands in.
    EXPECT_EQ(quelt::look::windowFontDrawnByStandIn(), withEmbeddedFonts());
    EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(quelt::look::windowFont().family()))
        << quelt::look::windowFont().family().toStdString();
    if (withEmbeddedFonts()) {
        EXPECT_EQ(quelt::look::lineHeight(quelt::look::windowFont()), 13)
            << "the layouts are measured in the window font";
    }
}

// Stored positions and sizes stay as they are (in layout pixels, which the
// screen scales as a whole); without the window font the layout scales with
// the line height of the face that stands in.
TEST_F(Scaled, EveryControlKeepsItsStoredGeometry)
{
    int checked = 0;
    for (TForm* form : app().windows()) {
        SCOPED_TRACE(form->name().toStdString());
        const desc::DescriptionObject root = descriptionOf(*form);
        const BuildScale scale = scaleOf(*form);
        if (withEmbeddedFonts()) {
            EXPECT_EQ(scale.ratio, 1.0);
        }
        if (auto width = desc::effectiveValue(root, S::ClientWidth); root.find(S::ClientWidth)) {
            const auto height = desc::effectiveValue(root, S::ClientHeight);
            EXPECT_EQ(form->clientArea()->size(),
                      QSize(scale.scaled(int(width->asInteger())), scale.scaled(int(height->asInteger()))));
        }
    }
    forEachObject([&](TForm& form, Control& control, const desc::DescriptionObject& d) {
        const desc::KindInfo& kind = desc::kindOf(d);
        if (!kind.setting(S::Left))
            return; // menu objects; pages fill their page control's page area
        auto stored = [&](desc::SettingId id) { return int(desc::effectiveValue(d, id)->asInteger()); };
        const BuildScale scale = scaleOf(form);
        QRect expected = scale.scaled(QRect(stored(S::Left), stored(S::Top), stored(S::Width), stored(S::Height)));
        const auto autoSize = kind.setting(S::AutoSize) ? desc::effectiveValue(d, S::AutoSize) : std::nullopt;
        if (kind.id == desc::KindId::ComboBox || (kind.id == desc::KindId::Edit && autoSize->asBoolean()))
            expected.setHeight(scale.fieldHeight);
        EXPECT_EQ(control.bounds(), expected) << form.name().toStdString() << "." << control.name().toStdString();
        if (const QWidget* w = control.widget(); w && !w->isWindow()) {
            EXPECT_EQ(w->geometry(), control.bounds())
                << form.name().toStdString() << "." << control.name().toStdString();
        }
        ++checked;
    });
    EXPECT_GT(checked, 100) << "the windows' controls were not all reached";
}

// The main window's stored outer size is the screen's own pixels, whatever
// the layout does; its display area is then too small for its layout and scrolls.
TEST_F(Scaled, TheMainWindowKeepsItsOuterSizeInScreenPixels)
{
    for (TForm* form : app().windows()) {
        SCOPED_TRACE(form->name().toStdString());
        const desc::DescriptionObject root = descriptionOf(*form);
        ASSERT_TRUE(form->windowHandle() && form->windowHandle()->handle()) << "shown once at the start";
        // Places are checked on a real X server (e2e_dense_screen): the offscreen
        // platform's made-up frame rounds them.
        const QPlatformWindow& native = *form->windowHandle()->handle();
        if (!root.find(S::ClientWidth)) {
            // As large as at 96 pixels per inch: the outer size less the standard frame.
            const QSize outer(int(desc::effectiveValue(root, S::Width)->asInteger()),
                              int(desc::effectiveValue(root, S::Height)->asInteger()));
            const int menu = form->menuBar() ? form->menuBar()->height() : 0;
            EXPECT_EQ(native.geometry().size(), QSize(outer.width() - 8, outer.height() - 8 - 19 - 19 + menu));
            EXPECT_TRUE(form->clientArea()->horizontalScrollBar()->isVisibleTo(form));
            EXPECT_TRUE(form->clientArea()->verticalScrollBar()->isVisibleTo(form));
        }
    }
}

// A font of the controls in the window font's own face, where a vector face draws it.
QFont windowFace(QFont font)
{
    if (quelt::look::windowFontDrawnByStandIn())
        font.setFamily(QStringLiteral("MS Sans Serif"));
    return font;
}

// The tab row is as high as in the window font, so each page's controls keep their place.
TEST_F(Scaled, PagesLieWhereTheWindowFontPutsThem)
{
    int checked = 0;
    forEachObject([&](TForm& form, Control& control, const desc::DescriptionObject&) {
        auto* pages = dynamic_cast<TPageControl*>(&control);
        if (!pages)
            return;
        QTabBar reference;
        reference.setFont(windowFace(pages->tabRow()->font()));
        for (int i = 0; i < pages->count(); ++i)
            reference.addTab(pages->tabText(i));
        EXPECT_EQ(pages->tabRow()->sizeHint().height(), reference.sizeHint().height())
            << form.name().toStdString() << "." << control.name().toStdString();
        ++checked;
    });
    EXPECT_EQ(checked, 4) << "the four page controls";
}

// What a caption needs beside its control's text area, and whether it fits.
struct Fit {
    QString where;
    double needed = 0;
    double room = 0;
};

double textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).size(Qt::TextShowMnemonic, text).width();
}

Fit buttonFit(const QString& where, const QAbstractButton& b, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    option.icon = b.icon();
    option.iconSize = b.iconSize();
    double room = b.style()->subElementRect(contents, &option, &b).width();
    if (!b.icon().isNull())
        room -= b.iconSize().width() + 4; // the style's gap between glyph and text
    return {where, textWidth(b.font(), b.text()), room};
}

std::vector<Fit> captionFits(Control& control, const QString& where)
{
    if (auto* label = dynamic_cast<TLabel*>(&control)) {
        if (label->caption().isEmpty())
            return {};
        const QRectF room(QPointF(0, 0), label->bounds().size());
        const QRectF needed =
            QFontMetricsF(label->controlFont()).boundingRect(room, label->textFlags(), label->caption());
        return {{where, needed.width(), room.width()},
                {where + QStringLiteral(" (height)"), needed.height(), room.height()}};
    }
    if (auto* b = dynamic_cast<TCheckBox*>(&control))
        return {buttonFit(where, *b, QStyle::SE_CheckBoxContents)};
    if (auto* b = dynamic_cast<TRadioButton*>(&control))
        return {buttonFit(where, *b, QStyle::SE_RadioButtonContents)};
    if (auto* b = dynamic_cast<TButton*>(&control); b && !b->text().isEmpty())
        return {buttonFit(where, *b, QStyle::SE_PushButtonContents)};
    if (auto* g = dynamic_cast<TGroupBox*>(&control); g && !g->caption().isEmpty())
        // The caption starts 8 pixels in and must end inside the frame.
        return {{where, 8 + textWidth(g->controlFont(), g->caption()), double(g->width() - 2)}};
    if (auto* pages = dynamic_cast<TPageControl*>(&control)) {
        std::vector<Fit> fits;
        const PageTabRow* bar = pages->tabRow();
        for (int i = 0; i < bar->count(); ++i) {
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = bar->tabText(i);
            option.shape = QTabBar::RoundedNorth;
            const QString tab = where + QStringLiteral(" tab ") + QString::number(i);
            fits.push_back({tab, textWidth(bar->font(), option.text),
                            double(bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar).width())});
            // The whole row shows: no tab is pushed out of sight.
            fits.push_back({tab + QStringLiteral(" (row)"), double(bar->tabRect(i).right() + 1), double(bar->width())});
        }
        return fits;
    }
    return {};
}

TEST_F(Scaled, NoCaptionIsWiderThanItsControl)
{
    // The desktop's sans-serif is wider than the window font at the same line
    // height, so the layout does not grow and long captions overflow, at 96 dpi too.
    if (!withEmbeddedFonts())
        GTEST_SKIP() << "the captions fit in the window font only";
    int checked = 0;
    forEachObject([&](TForm& form, Control& control, const desc::DescriptionObject&) {
        for (const Fit& fit : captionFits(control, form.name() + u'.' + control.name())) {
            EXPECT_LE(fit.needed, fit.room) << fit.where.toStdString();
            ++checked;
        }
    });
    EXPECT_GT(checked, 80) << "the captions were not all reached";
}

// The text's ink: how many device pixel rows of `image` inside `r` hold a
// pixel far from `background`.
int inkHeight(const QImage& image, const QRect& r, QColor background)
{
    int top = -1, bottom = -1;
    for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                192) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    return top < 0 ? 0 : bottom - top + 1;
}

// The same text in the window font as a 96-dpi screen shows it.
int inkHeightAt96Dpi(const TLabel& label)
{
    QImage image(label.bounds().size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    image.fill(label.colour());
    {
        QPainter p(&image);
        p.setFont(windowFace(label.controlFont()));
        p.setPen(label.fontColour());
        p.drawText(image.rect(), label.textFlags(), label.caption());
    }
    return inkHeight(image, image.rect(), label.colour());
}

// Each window, and each page of the paged ones, as a user sees it; its glyphs
// as tall as the density makes them, not left at their 96-dpi size.
TEST_F(Scaled, ScreenshotsOfEveryWindowAndPage)
{
    const double factor = scaleFactor();
    int labels = 0;
    for (TForm* form : app().windows()) {
        SCOPED_TRACE(form->name().toStdString());
        form->Show();
        settle();
        std::vector<TPageControl*> paged;
        for (Control* c : form->objects())
            if (auto* pages = dynamic_cast<TPageControl*>(c))
                paged.push_back(pages);
        const int shots = paged.empty() ? 1 : paged.front()->count();
        for (int page = 0; page < shots; ++page) {
            if (!paged.empty())
                paged.front()->setCurrentIndex(page);
            settle();
            const QImage image = test::look(form);
            EXPECT_EQ(image.size(), QSize(std::lround(form->width() * factor), std::lround(form->height() * factor)));
            saveScreenshot(
                form, shotName(form->name() +
                               (paged.empty() ? QString() : QStringLiteral("-page-") + QString::number(page + 1))));
            for (Control* c : form->objects()) {
                auto* label = dynamic_cast<TLabel*>(c);
                QWidget* host = label && label->parentControl() ? label->parentControl()->childHost() : nullptr;
                if (!label || label->caption().trimmed().isEmpty() || !host || !host->isVisible())
                    continue;
                const QRect onForm(host->mapTo(form, label->bounds().topLeft()), label->bounds().size());
                const QRect device(std::lround(onForm.x() * factor), std::lround(onForm.y() * factor),
                                   std::lround(onForm.width() * factor), std::lround(onForm.height() * factor));
                const int at96 = inkHeightAt96Dpi(*label);
                EXPECT_GE(inkHeight(image, device, label->colour()), 0.85 * at96 * factor)
                    << label->name().toStdString() << " '" << label->caption().toStdString() << "'";
                ++labels;
            }
        }
        form->Hide();
    }
    EXPECT_GT(labels, 20) << "the labels were not all reached";
}

} // namespace
