// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/model/TForm.h"

#include "kit/app/Application.h"
#include "kit/input/FocusChain.h"
#include "kit/kinds/TMainMenu.h"
#include "kit/model/Exception.h"
#include "kit/model/FormBuilder.h"
#include "kit/windowing/ModalScope.h"
#include "kit/windowing/ScreenFit.h"
#include "kit/windowing/WindowManagerHints.h"
#include "kit/workarounds/ActivationCatchUp.h"
#include "kit/workarounds/DeferredPolish.h"
#include "kit/workarounds/IconData.h"
#include "kit/workarounds/ScreenPixels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

namespace quelt {

namespace {

// The original platform's standard window metrics at 96 pixels per inch: a
// stored outer size is turned into a client size with these, whatever frame
// the window manager draws.
constexpr int kCaptionHeight = 19;
constexpr int kMenuBarHeight = 19;
constexpr int kSizeableFrame = 4;
constexpr int kFixedFrame = 3;

} // namespace

// The window's client surface: paints the window colour and the drawn controls.
class FormSurface : public QWidget {
public:
    FormSurface(TForm& form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter painter(this);
        painter.fillRect(e->rect(), form_.colour());
        form_.paintDrawnChildren(painter, e->rect());
    }

private:
    TForm& form_;
};

namespace {

// Every window belongs to the application: it has its title, its window set and its run.
Application& ownedBy(Application* owner)
{
    if (!owner)
        throw std::invalid_argument("a window needs the application that owns it");
    return *owner;
}

} // namespace

TForm::TForm(Application* owner)
    : QWidget(workarounds::deferredPolish::before(nullptr), Qt::Window)
    , Control(desc::kindInfo(desc::KindId::Form))
    , owner_(ownedBy(owner))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stored size decides; the scroll area's own minimum must not enlarge a small window.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // The controls are built on the surface; the scroll area around it, six
    // widgets, is made when the window first shows (makeClientArea): most
    // dialogs are built at start and may never show.
    surface_ = new FormSurface(*this, this);
    setFocusPolicy(Qt::NoFocus);
}

void TForm::makeClientArea()
{
    if (clientArea_)
        return;
    clientArea_ = new QScrollArea(this);
    // First among the window's children and lowest, as if made before them.
    clientArea_->lower();
    clientArea_->setFrameShape(QFrame::NoFrame);
    clientArea_->setWidgetResizable(false);
    clientArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    clientArea_->setFocusPolicy(Qt::NoFocus);
    clientArea_->viewport()->setAutoFillBackground(true);
    if (clientPalette_)
        clientArea_->viewport()->setPalette(*clientPalette_);
    clientArea_->setHorizontalScrollBarPolicy(autoScroll_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    clientArea_->setVerticalScrollBarPolicy(autoScroll_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The area takes its size first, so that the surface, sized already, is
    // measured against the area's own size, not a new widget's.
    layout()->addWidget(clientArea_);
    layout()->activate();
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(clientArea_, &relayout);
    clientArea_->setWidget(surface_);
}

QScrollArea* TForm::clientArea() const
{
    const_cast<TForm*>(this)->makeClientArea();
    return clientArea_;
}

void TForm::setVisible(bool visible)
{
    if (visible)
        makeClientArea();
    QWidget::setVisible(visible);
}

TForm::~TForm()
{
    // Children are widgets of the surface or objects kept here; the drawn and
    // menu objects go first, while the widgets they refer to still exist.
    ownedObjects_.clear();
}

bool TForm::isMainWindow() const { return owner_.mainForm() == this; }

QWidget* TForm::surface() const { return surface_; }

QWidget* TForm::childHost() { return surface_; }

QMenuBar* TForm::menuBar() const { return menu_ ? menu_->bar() : nullptr; }

Control* TForm::findObject(const QString& name) const { return objectsByName_.value(name.toLower(), nullptr); }

void TForm::addObject(Control* control)
{
    objects_.push_back(control);
    // The first of a name is found, as a search in description order would.
    const QString key = control->name().toLower();
    if (!objectsByName_.contains(key))
        objectsByName_.insert(key, control);
}

void TForm::build(std::string className, const std::vector<HandlerBinding>& handlers,
                  const std::vector<PurposeName>& purposes)
{
    className_ = std::move(className);
    const std::vector<MemberBinding> members = std::move(members_);
    members_.clear();
    FormBuilder(*this, owner_.failureHandler()).build(owner_.descriptions(), className_, members, handlers, purposes);
}

void TForm::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    switch (id) {
    case S::Left: position_.setX(int(v.asInteger())); return;
    case S::Top: position_.setY(int(v.asInteger())); return;
    case S::Width: outerSize_.setWidth(int(v.asInteger())); return;
    case S::Height: outerSize_.setHeight(int(v.asInteger())); return;
    case S::ClientWidth: clientWidth_ = int(v.asInteger()); return;
    case S::ClientHeight: clientHeight_ = int(v.asInteger()); return;
    case S::Caption: caption_ = QString::fromStdString(v.asString()); return;
    case S::IconData: iconData_ = v.asBinary(); return;
    case S::Menu: hasMenu_ = true; return; // attached once every object exists
    case S::BorderStyle: {
        const auto& s = v.asIdentifier();
        borderStyle_ = s == "bsDialog"   ? BorderStyle::Dialog
                       : s == "bsSingle" ? BorderStyle::Single
                                         : BorderStyle::Sizeable;
        return;
    }
    case S::BorderIcons: {
        const auto& m = v.asSet();
        auto has = [&](const char* icon) { return std::find(m.begin(), m.end(), icon) != m.end(); };
        borderIcons_ = {has("biSystemMenu"), has("biMinimize"), has("biMaximize"), has("biHelp")};
        return;
    }
    case S::AutoScroll: autoScroll_ = v.asBoolean(); return;
    case S::Visible: visibleAtBuild_ = v.asBoolean(); return;
    case S::Enabled: setEnabled(v.asBoolean()); return;
    // The builder scales the layout; the rest keeps its only value.
    case S::KeyPreview:
    case S::Position:
    case S::WindowState:
    case S::PixelsPerInch:
    case S::TextHeight:
    case S::Scaled: return;
    default: Control::applySetting(id, v);
    }
}

void TForm::realise(const BuildScale& scale)
{
    setWindowTitle(caption_);
    // A dialog frame shows no icon.
    if (borderStyle_ != BorderStyle::Dialog && !iconData_.empty())
        setWindowIcon(workarounds::iconFromData(iconData_));
    setFont(controlFont());
    QPalette p = palette();
    bool inherited = true;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        inherited = inherited && p.color(group, QPalette::Window) == colour();
        p.setColor(group, QPalette::Window, colour());
    }
    // A window in the scheme's own window colour keeps the palette it inherits.
    if (!inherited) {
        clientPalette_ = p; // the scroll area's viewport takes it too, once made
        surface_->setPalette(p);
    }

    // A stored outer size loses the frame, caption and menu bar; a stored
    // client size is the client area exactly and scales with the layout.
    const int frame = borderStyle_ == BorderStyle::Sizeable ? kSizeableFrame : kFixedFrame;
    const int menu = hasMenu_ ? kMenuBarHeight : 0;
    clientSize_ = QSize(outerSize_.width() - 2 * frame, outerSize_.height() - 2 * frame - kCaptionHeight - menu);
    if (clientWidth_)
        clientSize_.setWidth(scale.scaled(*clientWidth_));
    if (clientHeight_)
        clientSize_.setHeight(scale.scaled(*clientHeight_));
    clientSize_ = clientSize_.expandedTo(QSize(0, 0));
}

void TForm::finishBuild()
{
    applyWindowFlags();
    int menuHeight = 0;
    if (QMenuBar* bar = menuBar()) {
        // Measured in the window's own font and style, as it will be shown.
        bar->ensurePolished();
        menuHeight = bar->heightForWidth(clientSize_.width());
    }
    QSize widgetSize(clientSize_.width(), clientSize_.height() + menuHeight);
    // On a denser screen the layout is scaled as a whole, but a window's
    // position and a stored outer size are the screen's own pixels: they
    // are given in layout pixels as near as those reach, and exactly once
    // the window exists (ScreenPixels).
    const double ratio = workarounds::qtScaling(screen());
    nativeSize_ = std::nullopt;
    if (ratio != 1.0 && !clientWidth_ && !clientHeight_) {
        nativeSize_ = widgetSize;
        widgetSize = QSize(qRound(widgetSize.width() / ratio), qRound(widgetSize.height() / ratio));
    }
    if (borderStyle_ == BorderStyle::Sizeable)
        resize(widgetSize);
    else
        setFixedSize(widgetSize);
    move(ratio == 1.0 ? position_ : QPoint(qRound(position_.x() / ratio), qRound(position_.y() / ratio)));
    placedNatively_ = ratio == 1.0;
    // The main window's native window is made as it is adopted, before its
    // first showing: it is kept on the screen now, the dialogs when first shown.
    if (!owner_.mainForm())
        keepOnScreen();
    updateScrollExtent();
    // The client area takes its size now, not only when first shown.
    layout()->activate();
}

void TForm::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // The first window built is the main window; the others are its dialogs.
    flags |= (!owner_.mainForm() || isMainWindow()) ? Qt::Window : Qt::Dialog;
    if (borderIcons_.systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderStyle_ != BorderStyle::Dialog) {
        if (borderIcons_.minimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_.maximize && borderStyle_ == BorderStyle::Sizeable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (borderIcons_.help)
        flags |= Qt::WindowContextHelpButtonHint;
    setWindowFlags(flags);
}

void TForm::resolveReference(desc::SettingId setting, Control* target)
{
    if (setting == desc::SettingId::Menu) {
        menu_ = dynamic_cast<TMainMenu*>(target);
        if (menu_) {
            static_cast<QVBoxLayout*>(layout())->setMenuBar(menu_->bar());
            menu_->bar()->show();
        }
    } else if (setting == desc::SettingId::ActiveControl) {
        activeControl_ = target;
    } else {
        Control::resolveReference(setting, target);
    }
}

void TForm::updateScrollExtent()
{
    // The scroll range reaches the right and bottom edges of the visible controls.
    QSize extent(0, 0);
    for (Control* c : childControls())
        if (c->visibleSetting() && (c->isWindowed() || c->isDrawn()))
            extent = extent.expandedTo(QSize(c->bounds().right() + 1, c->bounds().bottom() + 1));
    surface_->resize(extent);
}

void TForm::ensureNativeWindow()
{
    makeClientArea();
    keepOnScreen();
    if (!windowHandle())
        create();
    placeNatively();
    // Dialogs belong to the main window: they stay in front of it and add no taskbar entry.
    if (!isMainWindow())
        if (TForm* main = owner_.mainForm()) {
            main->ensureNativeWindow();
            if (windowHandle() && main->windowHandle())
                windowHandle()->setTransientParent(main->windowHandle());
        }
}

void TForm::keepOnScreen()
{
    // Before the window exists, as the stored place is given (finishBuild):
    // Qt then places the frame's corner, not the client's.
    if (keptOnScreen_ || windowHandle())
        return;
    keptOnScreen_ = true;
    const double ratio = workarounds::qtScaling(screen());
    const QSize client = nativeSize_.value_or(QSize(qRound(width() * ratio), qRound(height() * ratio)));
    // The classic frame, or the window manager's where a window shown before
    // has told it and it is larger.
    const int border = borderStyle_ == BorderStyle::Sizeable ? kSizeableFrame : kFixedFrame;
    QMargins frame(border, border + kCaptionHeight, border, border);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && dynamic_cast<TForm*>(w)) {
            const QMargins drawn = workarounds::nativeFrameMargins(*w);
            frame = QMargins(std::max(frame.left(), drawn.left()), std::max(frame.top(), drawn.top()),
                             std::max(frame.right(), drawn.right()), std::max(frame.bottom(), drawn.bottom()));
        }
    const QRect stored(position_, client.grownBy(frame));
    const QPoint corner = fitOnScreen(stored, workarounds::nativeAvailableGeometry(position_, screen()));
    if (corner == position_)
        return;
    position_ = corner;
    move(ratio == 1.0 ? corner : QPoint(qRound(corner.x() / ratio), qRound(corner.y() / ratio)));
}

void TForm::placeNatively()
{
    // Once, before the first showing: later the user's moves decide.
    if (placedNatively_ || !windowHandle() || !windowHandle()->handle())
        return;
    placedNatively_ = true;
    workarounds::placeInScreenPixels(*this, position_, nativeSize_, borderStyle_ == BorderStyle::Sizeable);
}

void TForm::Show()
{
    ensureNativeWindow();
    wm::awaitWithdrawal(*this);
    // Window managers drop a window's states when it is hidden, once it is
    // withdrawn: told at every showing, after that.
    if (!isMainWindow() && !isVisible())
        wm::skipTaskbar(*this);
    if (isMinimized() || isMaximized() || isFullScreen())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    workarounds::catchUpActivation(*this);
}

void TForm::Hide() { hide(); }

int TForm::ShowModal()
{
    if (isVisible() || !isEnabled() || inModalShowing_)
        throw EInvalidOperation(QStringLiteral("Cannot show the window ") + name() +
                                QStringLiteral(" modally: it is already shown, disabled or in a modal showing"));

    // The scope hides the window again before it gives back the others, also when a step fails.
    const ModalScope scope(ModalScope::Reach::ShownWindows, this);
    struct EndShowing {
        bool& inShowing;
        ~EndShowing() { inShowing = false; }
    } end{inModalShowing_};
    inModalShowing_ = true;

    Show();
    modalResult_ = mrNone;
    while (modalResult_ == mrNone) {
        if (owner_.terminated()) {
            modalResult_ = mrClosed;
            break;
        }
        owner_.HandleMessage();
        if (owner_.terminated() && modalResult_ == mrNone)
            modalResult_ = mrClosed;
    }
    return modalResult_;
}

void TForm::Close()
{
    if (inModalShowing_)
        modalResult_ = mrClosed;
    else if (isMainWindow())
        owner_.terminate();
    else
        Hide();
}

bool TForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        focus::windowActivated(*this);
    return QWidget::event(e);
}

void TForm::changeEvent(QEvent* e)
{
    // Nothing in the menus of a disabled window can be chosen, whatever reaches them.
    if (e->type() == QEvent::EnabledChange && menu_)
        menu_->setWindowEnabled(isEnabled());
    QWidget::changeEvent(e);
}

void TForm::closeEvent(QCloseEvent* e)
{
    // Visibility is ours to decide: the close request follows the closing rules.
    e->ignore();
    if (!isEnabled())
        return;
    owner_.guard([this] { Close(); });
}

bool TForm::focusNextPrevChild(bool next)
{
    focus::moveTab(*this, next);
    return true;
}

} // namespace quelt
