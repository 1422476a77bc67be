// SPDX-License-Identifier: LGPL-2.1-or-later
// In every dialog with a page control, a click on anything that cannot take
// the focus (a label, a frame, a disabled control, an empty part of a page)
// leaves the focus on OK and changes nothing; Qt would give it to the tabs.
#include "support/SettingsDialogs.h"

#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TTabSheet.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::test;

namespace {

struct Spot {
    std::string what;
    TTabSheet* page;
    QWidget* widget; // the point is in its coordinates
    QPoint at;
};

// A point on `c` that lies on no other control, or nothing when it has none.
std::optional<Spot> spotOn(Control* c)
{
    TTabSheet* page = pageOf(c);
    if (!page || !c->visibleSetting())
        return std::nullopt;
    const std::string name = c->name().toStdString();
    if (c->isDrawn()) {
        QWidget* host = c->parentControl()->childHost();
        const QPoint at = c->bounds().center();
        if (!host || host->childAt(at))
            return std::nullopt;
        return Spot{name, page, host, at};
    }
    QWidget* w = c->widget();
    if (!c->enabledSetting())
        return Spot{name + " (disabled)", page, w, w->rect().center()};
    if (c == page)
        return Spot{name + " (empty)", page, w, QPoint(w->width() - 4, w->height() - 4)};
    // A frame: its lower left corner, inside the edge.
    const bool frame = c->kindId() == desc::KindId::GroupBox || c->kindId() == desc::KindId::RadioGroup;
    if (!frame || w->childAt(QPoint(3, w->height() - 4)))
        return std::nullopt;
    return Spot{name + " (frame)", page, w, QPoint(3, w->height() - 4)};
}

template <class Form>
void expectInertClicks(Form& form, Control& ok)
{
    std::vector<Spot> spots;
    for (Control* c : form.objects())
        if (auto spot = spotOn(c))
            spots.push_back(*spot);
    ASSERT_GT(spots.size(), 5u);
    show(form, [&] {
        for (const Spot& s : spots) {
            SCOPED_TRACE(form.name().toStdString() + ": " + s.what);
            openPage(s.page);
            ok.takeFocus();
            ASSERT_EQ(focusedName(), ok.name());
            const State before = state(form);
            clickAt(s.widget, s.at);
            settle();
            EXPECT_EQ(focusedName(), ok.name());
            EXPECT_EQ(state(form), before);
            EXPECT_TRUE(showingRuns(form));
        }
        form.Close();
    });
}

using InertClicksTest = ProgramTest;

TEST_F(InertClicksTest, GraphicsSettings) { expectInertClicks(*Form4, *Form4->Button1); }
TEST_F(InertClicksTest, MemoryCardManager) { expectInertClicks(*Form5, *Form5->Button1); }
TEST_F(InertClicksTest, SoundSettings) { expectInertClicks(*Form6, *Form6->Button1); }
TEST_F(InertClicksTest, MotionVideoSettings) { expectInertClicks(*Form7, *Form7->Button1); }

} // namespace
