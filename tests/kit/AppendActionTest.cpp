// SPDX-License-Identifier: LGPL-2.1-or-later
// Menu entries appended without Qt's searches (workarounds/AppendAction)
// leave what Qt's addAction leaves: a window whose menus are filled either
// way goes through the same story, told as text, and paints the same menu.
#include "support/Helpers.h"

#include "kit/workarounds/AppendAction.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace quelt;
using namespace quelt::test;

namespace {

using Append = void (*)(QWidget&, QAction&);

void qtsWay(QWidget& widget, QAction& action) { widget.addAction(&action); }

QString names(const auto& objects)
{
    QStringList out;
    for (const QObject* o : objects)
        out << o->objectName();
    return out.join(u", "_qs);
}

// Every action added to or removed from a watched widget, as it is told.
class ActionLog : public QObject {
public:
    explicit ActionLog(QStringList& lines) : lines_(lines) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved) {
            auto* e = static_cast<QActionEvent*>(event);
            lines_ << watched->objectName() + (event->type() == QEvent::ActionAdded ? u" added "_qs : u" lost "_qs) +
                          e->action()->objectName() + u" before "_qs +
                          (e->before() ? e->before()->objectName() : u"none"_qs);
        }
        return false;
    }

private:
    QStringList& lines_;
};

struct Story {
    QStringList lines;
    QImage menuPicture;
};

// A window with a menu bar of one title; its menu holds every sort of entry,
// one with a menu of its own, one shared with the window, and one appended
// twice. Then the keys and clicks a user would use on it.
Story storyOf(Append append)
{
    Story story;
    QStringList& lines = story.lines;
    std::vector<std::unique_ptr<QAction>> actions;
    auto action = [&](const QString& name, const QString& text) {
        actions.push_back(std::make_unique<QAction>(text));
        QAction* a = actions.back().get();
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, [&lines, name] { lines << u"triggered "_qs + name; });
        return a;
    };
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.setGeometry(40, 40, 300, 200);
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("bar"));
    bar->setNativeMenuBar(false);
    layout->setMenuBar(bar);
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("menu"));
    auto* more = new QMenu(&window);
    more->setObjectName(QStringLiteral("more"));
    ActionLog log(lines);
    for (QObject* o : {static_cast<QObject*>(&window), static_cast<QObject*>(bar), static_cast<QObject*>(menu),
                       static_cast<QObject*>(more)})
        o->installEventFilter(&log);
    QObject::connect(menu, &QMenu::triggered, [&lines](QAction* a) { lines << u"menu told of "_qs + a->objectName(); });
    QObject::connect(bar, &QMenuBar::triggered,
                     [&lines](QAction* a) { lines << u"bar told of "_qs + a->objectName(); });

    QAction* title = action(QStringLiteral("File"), QStringLiteral("&File"));
    title->setMenu(menu);
    append(*bar, *title);
    QAction* open = action(QStringLiteral("Open"), QStringLiteral("&Open\tCtrl+O"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    append(*menu, *open);
    QAction* saveAs = action(QStringLiteral("SaveAs"), QStringLiteral("Save &As"));
    append(*menu, *saveAs);
    QAction* line = action(QStringLiteral("Line"), {});
    line->setSeparator(true);
    append(*menu, *line);
    QAction* disabled = action(QStringLiteral("Disabled"), QStringLiteral("&Disabled"));
    disabled->setEnabled(false);
    append(*menu, *disabled);
    QAction* checked = action(QStringLiteral("Checked"), QStringLiteral("&Checked"));
    checked->setCheckable(true);
    checked->setChecked(true);
    append(*menu, *checked);
    QAction* hidden = action(QStringLiteral("Hidden"), QStringLiteral("&Hidden"));
    hidden->setVisible(false);
    append(*menu, *hidden);
    QAction* moreTitle = action(QStringLiteral("More"), QStringLiteral("&More"));
    moreTitle->setMenu(more);
    append(*menu, *moreTitle);
    append(*more, *action(QStringLiteral("Inner"), QStringLiteral("&Inner")));
    QAction* shared = action(QStringLiteral("Shared"), QStringLiteral("S&hared"));
    window.addAction(shared);
    append(*menu, *shared);
    // Appended again, it moves to the end.
    append(*menu, *saveAs);
    // Changed once in the menu, as the kit's settings change an entry.
    open->setText(QStringLiteral("&Open...\tCtrl+O"));

    for (const QWidget* w : {static_cast<QWidget*>(&window), static_cast<QWidget*>(bar), static_cast<QWidget*>(menu),
                             static_cast<QWidget*>(more)})
        lines << w->objectName() + u" holds "_qs + names(w->actions());
    for (const auto& a : actions)
        lines << a->objectName() + u" is in "_qs + names(a->associatedObjects());

    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    settle();
    auto opened = [&](QMenu* m) { return QTest::qWaitFor([m] { return m->isVisible(); }); };
    auto closed = [&](QMenu* m) { return QTest::qWaitFor([m] { return !m->isVisible(); }); };
    auto openByClick = [&] {
        clickAt(bar, bar->actionGeometry(title).center());
        EXPECT_TRUE(opened(menu));
        settle();
    };

    openByClick();
    story.menuPicture = look(menu);
    lines << u"opened, "_qs + QString::number(menu->width()) + u" by "_qs + QString::number(menu->height());
    for (const auto& a : actions)
        if (menu->actions().contains(a.get()))
            lines << a->objectName() + u" stands at "_qs + QString::number(menu->actionGeometry(a.get()).y());
    // The entry's mnemonic, typed in the open menu.
    press(Qt::Key_C);
    EXPECT_TRUE(closed(menu));
    lines << u"Checked is "_qs + (checked->isChecked() ? u"checked"_qs : u"unchecked"_qs);

    openByClick();
    clickAt(menu, menu->actionGeometry(shared).center());
    EXPECT_TRUE(closed(menu));

    // The title's mnemonic opens the menu at its first entry; from there Up wraps round to the last.
    press(Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(opened(menu));
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_TRUE(closed(menu));

    // The entry of the submenu, through the keyboard.
    openByClick();
    press(Qt::Key_M);
    EXPECT_TRUE(opened(more));
    press(Qt::Key_I);
    EXPECT_TRUE(closed(menu));

    // The shortcut, with every menu closed.
    settle();
    press(Qt::Key_O, Qt::ControlModifier);
    settle();
    return story;
}

TEST(AppendAction, LeavesWhatQtsAddActionLeavesAndMenusActAndLookTheSame)
{
    const Story qt = storyOf(qtsWay);
    const Story ours = storyOf(workarounds::appendAction);
    // The story did happen: each way of choosing an entry reached it once.
    for (const char* line :
         {"menu added Open before none", "menu lost SaveAs before none",
          "menu holds Open, Line, Disabled, Checked, "
          "Hidden, More, Shared, SaveAs",
          "Shared is in window, menu", "triggered Checked", "Checked is unchecked", "triggered Shared",
          "triggered SaveAs", "triggered Inner", "menu told of Inner", "triggered Open"})
        EXPECT_TRUE(qt.lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_EQ(ours.lines.join(u'\n').toStdString(), qt.lines.join(u'\n').toStdString());
    ASSERT_FALSE(qt.menuPicture.isNull());
    EXPECT_EQ(ours.menuPicture, qt.menuPicture);
}

} // namespace
