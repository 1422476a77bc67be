// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/windowing/ModalScope.h"

#include "kit/model/TForm.h"
#include "kit/windowing/FrameGuard.h"
#include "kit/windowing/WindowManagerHints.h"
#include "kit/workarounds/ActivationCatchUp.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace quelt {

namespace {

// How long the window manager has to iconify the other windows after the
// modal one: a window manager that lets no disabled window be iconified
// (KWin) gets the modal window back instead.
constexpr int kIconifyAnswerMs = 250;

} // namespace

// Watches the windows of one modal showing and brings the modal window back
// whenever the user reaches for a disabled one.
class ActivationRule : public QObject {
public:
    ActivationRule(QWidget& modal, const std::vector<QPointer<QWidget>>& disabled) : modal_(&modal), disabled_(disabled)
    {
        iconifyAnswer_.setSingleShot(true);
        iconifyAnswer_.setInterval(kIconifyAnswerMs);
        connect(&iconifyAnswer_, &QTimer::timeout, this, [this] {
            if (modal_ && modal_->isMinimized() && !allIconified())
                bringBack();
        });
        modal.installEventFilter(this);
        for (auto& w : disabled_)
            w->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
            if (window && isDisabledOne(window))
                bringBackLater();
        });
    }
    ~ActivationRule() override
    {
        if (modal_)
            modal_->removeEventFilter(this);
        for (auto& w : disabled_)
            if (w)
                w->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::WindowStateChange) {
            auto* w = static_cast<QWidget*>(watched);
            if (w == modal_ && modal_->isMinimized() && inCharge())
                iconifyAll();
            else if (w != modal_ && !w->isMinimized() && modal_ && modal_->isMinimized())
                bringBackLater();
        } else if (e->type() == QEvent::WindowActivate && watched != modal_) {
            bringBackLater();
        }
        return false;
    }

public:
    // After the event that asked for it: the window system has finished its own step.
    void bringBackLater()
    {
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this, [this] { bringBack(); }, Qt::QueuedConnection);
    }

private:
    QPointer<QWidget> modal_;
    std::vector<QPointer<QWidget>> disabled_;
    bool pending_ = false;
    QTimer iconifyAnswer_;

    // An inner scope (the error display) over this one decides while it lasts.
    bool inCharge() const { return modal_ && modal_->isVisible() && modal_->isEnabled(); }

    bool isDisabledOne(QWindow* window) const
    {
        return std::any_of(disabled_.begin(), disabled_.end(),
                           [window](const QPointer<QWidget>& w) { return w && w->windowHandle() == window; });
    }

    bool allIconified() const
    {
        return std::all_of(disabled_.begin(), disabled_.end(),
                           [](const QPointer<QWidget>& w) { return !w || !w->isVisible() || wm::isIconic(*w); });
    }

    void iconifyAll()
    {
        for (auto& w : disabled_)
            if (w && w->isVisible() && !w->isMinimized())
                wm::iconify(*w);
        iconifyAnswer_.start();
    }

    void bringBack()
    {
        pending_ = false;
        iconifyAnswer_.stop();
        if (!inCharge())
            return;
        for (auto& w : disabled_)
            if (w && w->isVisible() && w->isMinimized()) {
                wm::lockFocus(*w);
                w->showNormal();
            }
        if (modal_->isMinimized())
            modal_->showNormal();
        modal_->raise();
        modal_->activateWindow();
        wm::activateForTheUser(*modal_);
        workarounds::catchUpActivation(*modal_);
    }
};

ModalScope::ModalScope(Reach reach, QWidget* modal) : previouslyActive_(QApplication::activeWindow()), modal_(modal)
{
    // The window to be shown modally is still hidden here, and a message box
    // is no window of the program: neither is touched.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TForm*>(w) && w->isEnabled() && (reach == Reach::EveryWindow || w->isVisible())) {
            w->setEnabled(false);
            disabled_.emplace_back(w);
            wm::lockFrame(*w);
        }
    if (modal_) {
        // Modal for the window manager and the platform as well: it hands
        // activation to this window and keeps it in front of the others.
        modalityBefore_ = modal_->windowModality();
        if (!modal_->isVisible())
            modal_->setWindowModality(Qt::ApplicationModal);
        rule_ = std::make_unique<ActivationRule>(*modal_, disabled_);
    }
    // What the window manager does to the disabled windows that their frames
    // refuse is undone; a click on one of them brings the modal window back.
    frames_ = std::make_unique<wm::FrameGuard>(disabled_, [rule = rule_.get()] {
        if (rule)
            rule->bringBackLater();
    });
}

ModalScope::~ModalScope()
{
    frames_.reset();
    rule_.reset();
    // The frames take focus again before the modal window goes, so that the
    // window manager can hand the focus back to them.
    for (auto& w : disabled_)
        if (w)
            wm::unlockFrame(*w);
    if (modal_) {
        modal_->hide();
        modal_->setWindowModality(modalityBefore_);
    }
    for (auto& w : disabled_)
        if (w)
            w->setEnabled(true);
    if (previouslyActive_ && previouslyActive_->isVisible())
        previouslyActive_->activateWindow();
}

} // namespace quelt
