// SPDX-License-Identifier: LGPL-2.1-or-later
#include "GraphicsByHand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace quelt::bench {

namespace {

// Builds a fixed-size settings dialog of four tab pages from plain Qt widgets at hard-coded pixel
// positions, with no layouts. Small helpers create one kind of widget each and hand it to the
// parent they are given, which then owns it. Everything ends up below the one window, so the
// returned pointer is the sole owner and destroying it destroys the whole tree. The order in which
// siblings are created matters, since Qt takes both the stacking and the default Tab order from
// it. The window is returned hidden.
struct Line {
    int top;
    int width;
    const char* text;
};

void labels(QWidget* page, std::initializer_list<Line> lines)
{
    for (const Line& l : lines)
        (new QLabel(QString::fromUtf8(l.text), page))->setGeometry(16, l.top, l.width, 13);
}

QCheckBox* checkBox(QWidget* parent, int x, int y, int w, const char* text)
{
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setGeometry(x, y, w, 17);
    return box;
}

// Radio buttons with the same parent exclude each other in Qt, so the parent passed here also
// decides which buttons form one choice.
QRadioButton* radio(QWidget* parent, int x, int y, int w, const char* text, bool checked = false)
{
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    button->setGeometry(x, y, w, 17);
    button->setChecked(checked);
    return button;
}

// The box accepts free text, but NoInsert keeps what is typed out of its list. The completer must
// be removed after setEditable, because that call creates the line edit and its completer.
QComboBox* combo(QWidget* parent, int x, int y, int w)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setGeometry(x, y, w, 21);
    return box;
}

// The tips are cut into one string per displayed line, as each becomes a label of its own that
// does not wrap. Two pages share each set.
const char* const kTips = "For the best performance, use Full Screen mode instead of Windowed mode.";
const char* const kResize1 = "Selecting \"Don't resize the window automatically\", forces quelt to adjust the";
const char* const kResize2 = "display to your window size.  This is usually slower due to the extra work";
const char* const kResize3 = "involved in resizing the graphics, unless you make your window small.";
const char* const kOptions1 = "Each of these options can be enabled or disabled individually.";
const char* const kOptions2 = "All of these options affect the quality and appearance of the graphics in";
const char* const kOptions3 = "different ways, but they do not change the operation of the software in any";

} // namespace

std::unique_ptr<QWidget> buildGraphicsDialogByHand(const QIcon& icon)
{
    // CustomizeWindowHint turns off the default window decorations, so each one wanted has to be
    // listed. Minimize and maximize buttons are not among them.
    auto window = std::make_unique<QWidget>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                                         Qt::WindowContextHelpButtonHint);
    window->setWindowTitle(QStringLiteral("quelt Graphics Settings"));
    window->setWindowIcon(icon);
    auto* pages = new QTabWidget(window.get());
    pages->setGeometry(8, 8, 393, 425);

    // The page starts without a parent; addTab puts it into the tab widget, which owns it from
    // then on.
    auto* fullScreen = new QWidget;
    pages->addTab(fullScreen, QStringLiteral("Full Screen"));
    labels(fullScreen, {{308, 49, "other way."},
                        {294, 350, kOptions3},
                        {280, 335, kOptions2},
                        {256, 291, kOptions1},
                        {232, 86, "Performance Tips:"}});
    auto* group2 = new QGroupBox(fullScreen);
    group2->setGeometry(8, 8, 369, 201);
    radio(group2, 16, 16, 161, "Always display in full screen");
    radio(group2, 16, 40, 345, "Only use full screen when I've switched to it by pressing ALT-ENTER", true);
    // This group lies inside the first one but is a separate parent, so its checked button and the
    // checked one in the outer group can both stay on.
    auto* group3 = new QGroupBox(QStringLiteral("Display mode"), group2);
    group3->setGeometry(8, 64, 353, 129);
    radio(group3, 8, 24, 265, "Choose the best diaplay mode automatically", true);
    radio(group3, 8, 48, 329, "If a perfect match exists, use it.  Otherwise, use this display mode");
    QComboBox* modes = combo(group3, 16, 96, 321);
    modes->addItems({QStringLiteral("640x480 - 8 bit"), QStringLiteral("640x480 - 16 bit"),
                     QStringLiteral("800x600 - 8 bit"), QStringLiteral("800x600 - 16 bit"),
                     QStringLiteral("1024x768 - 8 bit"), QStringLiteral("1024x768 - 16 bit")});
    // Adding items to an empty combo box selects the first one, so the selection can be cleared
    // only after addItems.
    modes->setCurrentIndex(-1);
    // Created after the combo box although it sits above it (top 72 against 96), so by default Tab
    // reaches the combo box first.
    radio(group3, 8, 72, 329, "Always use this display mode");

    auto* windowed = new QWidget;
    pages->addTab(windowed, QStringLiteral("Windowed Mode"));
    labels(windowed, {{96, 86, "Performance Tips:"},
                      {120, 361, kTips},
                      {144, 360, kResize1},
                      {158, 337, kResize2},
                      {172, 326, kResize3}});
    (new QGroupBox(windowed))->setGeometry(8, 8, 369, 73);
    // The check boxes are children of the page, not of the group box they appear in. They must be
    // created after it, or the group box would lie over them and take their mouse clicks.
    checkBox(windowed, 24, 24, 217, "Don't resize the window automatically");
    checkBox(windowed, 24, 48, 321, "Remember the size and position of the window when restarting");

    auto* hardware = new QWidget;
    pages->addTab(hardware, QStringLiteral("3D Hardware"));
    labels(hardware, {{96, 86, "Performance Tips:"},
                      {120, 361, kTips},
                      {144, 360, kResize1},
                      {158, 337, kResize2},
                      {172, 326, kResize3}});
    (new QGroupBox(QStringLiteral("Display Adapter Selection"), hardware))->setGeometry(8, 24, 369, 65);
    // The list has no items here, so the text goes straight into the edit line.
    combo(hardware, 32, 48, 249)->setEditText(QStringLiteral("Primary Direct3D Adapter"));

    auto* advanced = new QWidget;
    pages->addTab(advanced, QStringLiteral("Advanced"));
    labels(advanced, {{96, 86, "Performance Tips:"},
                      {120, 291, kOptions1},
                      {144, 335, kOptions2},
                      {158, 350, kOptions3},
                      {172, 49, "other way."}});
    checkBox(advanced, 24, 24, 217, "Don't resize the window automatically");
    (new QGroupBox(advanced))->setGeometry(8, 8, 369, 73);
    checkBox(advanced, 24, 48, 321, "Limit Maximum Speed (no effect on slow machines)");
    checkBox(advanced, 24, 24, 321, "Enable Gouraud Textured Polygons (slower, better quality)");

    // The buttons belong to the window, not to a page, so they stay visible whichever tab is open.
    // The tab widget ends at 8 + 425 = 433, just above their top at 440.
    auto* ok = new QPushButton(QStringLiteral("OK"), window.get());
    ok->setGeometry(248, 440, 75, 25);
    // Qt turns this on by itself only for buttons inside a QDialog, and this window is a plain
    // QWidget with the dialog flag.
    ok->setAutoDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), window.get());
    cancel->setGeometry(328, 440, 75, 25);
    cancel->setAutoDefault(true);
    window->setFixedSize(406, 468);
    window->move(308, 165);
    return window;
}

} // namespace quelt::bench
