// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/accessibility/AccessibleNames.h"
#include "kit/input/TabSequence.h"
#include "kit/model/Bindings.h"
#include "kit/model/Control.h"

#include <QHash>
#include <QIcon>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMenuBar;
class QScrollArea;

namespace quelt {

class Application;
class FormSurface;
class TMainMenu;

// Modal results: none while a showing goes on; 1, which every dialog's OK and
// Cancel buttons store; the close request's, also given when the application ends.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrClosed = 2;

// A top-level window built from its description. Window classes derive from
// it, declare their members (QUELT_MEMBER) and handlers, and call build() in
// their constructor with the handlers.
class TForm : public QWidget, public Control {
    Q_OBJECT
public:
    enum class BorderStyle { Sizeable, Single, Dialog };

    explicit TForm(Application* owner);
    ~TForm() override;

    // --- the window operations ---
    void Show();
    void Hide();
    int ShowModal();
    void Close();
    int ModalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }

    bool inModalShowing() const { return inModalShowing_; }
    Application* owner() const { return &owner_; }
    const std::string& className() const { return className_; }
    bool isMainWindow() const;

    BorderStyle borderStyle() const { return borderStyle_; }
    // The title bar's elements (BorderIcons).
    struct BorderIcons {
        bool systemMenu = true;
        bool minimize = true;
        bool maximize = true;
        bool help = false;
    };
    const BorderIcons& borderIcons() const { return borderIcons_; }
    bool autoScroll() const { return autoScroll_; }

    // The client area below the menu bar, made at the first showing or when
    // asked for, and the surface the controls lie on.
    QScrollArea* clientArea() const;
    QWidget* surface() const;
    QMenuBar* menuBar() const;
    TMainMenu* mainMenu() const { return menu_; }
    Control* activeControlSetting() const { return activeControl_; }

    // Every object of the description but the window, depth first in description order.
    const std::vector<Control*>& objects() const { return objects_; }
    Control* findObject(const QString& name) const;

    // The window's Tab sequence, fixed once it is built, and a control's place in it.
    const TabSequence& tabs() const { return tabs_; }
    const std::vector<Control*>& tabSequence() const { return tabs_.all(); }
    std::optional<std::size_t> tabPosition(const Control* control) const { return tabs_.placeOf(control); }

    QWidget* widget() override { return this; }
    QWidget* childHost() override;

    // Recomputes the scroll range after a control's bounds or visibility changed.
    void updateScrollExtent();

    // Makes the client area before the window first shows.
    void setVisible(bool visible) override;

protected:
    // Registers a member for the build to bind; QUELT_MEMBER calls it as the
    // member is initialised, before the constructor's body runs.
    template <class T>
    T* bindsMember(std::string_view name, T*& member)
    {
        members_.push_back(MemberBinding::of(name, member));
        return nullptr;
    }
    template <class F>
    HandlerBinding handler(std::string_view name, void (F::*fn)(Control*))
    {
        return {name, [this, fn](Control* sender) { (static_cast<F*>(this)->*fn)(sender); }};
    }

    // A control that neither a caption nor a captioned frame names, named for
    // assistive technology by what it is for.
    template <class T>
    static PurposeName purpose(T*& member, QString name)
    {
        return {[&member]() -> Control* { return member; }, std::move(name)};
    }

    // Builds the window from the description that belongs to `className`,
    // binding the members registered so far and these handlers, and naming
    // the controls of these purposes.
    void build(std::string className, const std::vector<HandlerBinding>& handlers = {},
               const std::vector<PurposeName>& purposes = {});

    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class FormBuilder;

    Application& owner_; // never null: the constructor refuses a window without it
    std::string className_;
    int modalResult_ = mrNone;
    bool inModalShowing_ = false;

    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    BorderIcons borderIcons_;
    bool autoScroll_ = true;
    QPoint position_{0, 0};
    QSize outerSize_{320, 240};
    std::optional<int> clientWidth_, clientHeight_;
    QString caption_;
    std::vector<std::uint8_t> iconData_;
    bool hasMenu_ = false;
    QSize clientSize_;
    // A stored outer size in the screen's pixels, where they are not layout pixels.
    std::optional<QSize> nativeSize_;
    bool placedNatively_ = true;
    bool keptOnScreen_ = false;
    bool visibleAtBuild_ = false;
    std::optional<QPalette> clientPalette_; // where the window's colour is not the scheme's

    QScrollArea* clientArea_ = nullptr;
    FormSurface* surface_ = nullptr;
    TMainMenu* menu_ = nullptr;
    Control* activeControl_ = nullptr;
    std::vector<Control*> objects_;
    QHash<QString, Control*> objectsByName_;             // lower-cased: names are identifiers
    TabSequence tabs_;                                   // fixed by the builder
    std::vector<std::unique_ptr<Control>> ownedObjects_; // drawn and menu objects
    std::vector<MemberBinding> members_;                 // until the build binds them

    void addObject(Control* control);
    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void realise(const BuildScale& scale) override;
    void resolveReference(desc::SettingId setting, Control* target) override;
    void finishBuild();
    void applyWindowFlags();
    void ensureNativeWindow();
    void makeClientArea();
    void placeNatively();
    // Once, before the first showing: a stored place off the screen is
    // brought onto it (a screen smaller than the one the place was chosen on).
    void keepOnScreen();
};

} // namespace quelt
