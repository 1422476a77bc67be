// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QStyleOptionTab;
class QToolButton;

namespace quelt {

// A page control's row of tabs, drawn through the style exactly as Qt's own
// tab row draws itself, tab by tab, with its base line and, when the tabs
// do not fit, its scroll buttons. Qt's row lays every tab out again at each
// tab it takes; here a tab goes in at the same cost however many there are,
// and the row is laid out once, when it is next shown, measured or painted.
class PageTabRow : public QWidget {
public:
    explicit PageTabRow(QWidget* parent);

    int count() const { return int(tabs_.size()); }
    // A tab with no caption yet; the first one becomes the current one.
    void addTab();
    QString tabText(int index) const;
    void setTabText(int index, const QString& text);
    // Where the tab is drawn, scrolled; an empty rectangle for no tab.
    QRect tabRect(int index) const;
    int tabAt(const QPoint& position) const;
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    // Told after the current tab changed.
    void onCurrentChanged(std::function<void(int)> told) { currentChanged_ = std::move(told); }

    // The scroll buttons, shown while the tabs do not fit.
    QToolButton* scrollLeftButton() const { return leftButton_; }
    QToolButton* scrollRightButton() const { return rightButton_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Tab {
        QString text;
        QRect rect;     // laid out, unscrolled
        QSize textSize; // measured once until the font changes
        int shortcut = 0;
    };

    bool valid(int index) const { return index >= 0 && index < count(); }
    void initBasicOption(QStyleOptionTab& option, int index) const;
    void initOption(QStyleOptionTab& option, int index) const;
    QSize tabSizeHint(int index) const;
    void laidOut() const;
    void layoutTabs();
    void refresh();
    QRect scrollRect(int index = 0) const;
    void makeVisible(int index);
    void scrollTabs(bool right);
    void selectNext(int offset);
    int indexAt(const QPoint& position) const;

    std::vector<Tab> tabs_;
    int current_ = -1;
    int pressed_ = -1;
    int hover_ = -1;
    QRect hoverRect_;
    QPoint mousePosition_{-1, -1};
    int scrollOffset_ = 0;
    QSize extent_;
    bool layoutDirty_ = true;
    const bool standIn_;
    QToolButton* leftButton_;
    QToolButton* rightButton_;
    std::function<void(int)> currentChanged_;
};

} // namespace quelt
