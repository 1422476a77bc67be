// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/look/ClassicLook.h"

#include "description/Value.h"

#include "kit/look/InstalledFonts.h"
#include "kit/workarounds/ExtensionArrowIcon.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <array>
#include <string_view>

namespace quelt::look {

namespace {

const QString kWindowFontName = QStringLiteral("MS Sans Serif");
constexpr int kWindowFontPixels = 11;

// Mnemonics stay underlined at all times, as the layouts were drawn with them.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        if (hint == SH_UnderlineShortcut)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return workarounds::extensionArrowIcon((option ? option->direction : QGuiApplication::layoutDirection()) ==
                                                   Qt::RightToLeft);
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

// The window font's bitmap face has one size of glyphs only: on a screen of
// more than 96 pixels per inch Qt would draw them at their 96-dpi size, spaced
// out to the scaled advances. There a vector face draws it: Liberation Sans,
// whose capitals are as high as the bitmap face's at the same pixel size,
// narrowed so every text stays within the width the window font measures.
const QString kStandInFontName = QStringLiteral("Liberation Sans");
constexpr int kStandInStretch = 90;

bool embeddedFontsLeftOut = false;

struct Fonts {
    bool embedded = false;
    bool dense = false; // more device pixels than layout pixels: glyphs are smoothed
    QString windowFamily;
    QString standInFamily; // draws the window font; empty at 96 dpi
};

bool registered(const QString& resource, const QString& family)
{
    const int id = QFontDatabase::addApplicationFont(resource);
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family);
}

Fonts& fonts()
{
    static Fonts f = [] {
        Fonts result;
        result.dense = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
        // The embedded faces draw every text of the program's own.
        const bool handedNone = !embeddedFontsLeftOut && handQtNoInstalledFonts();
        if (!embeddedFontsLeftOut && registered(QStringLiteral(":/fonts/ms_sans_serif.ttf"), kWindowFontName)) {
            result.embedded = true;
            result.windowFamily = kWindowFontName;
            if (result.dense && registered(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"), kStandInFontName))
                result.standInFamily = kStandInFontName;
        } else {
            if (handedNone)
                handQtAllInstalledFonts();
            result.windowFamily = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        }
        return result;
    }();
    return f;
}

QPalette classicPalette()
{
    const QColor face(0xC0, 0xC0, 0xC0), white(0xFF, 0xFF, 0xFF), black(0, 0, 0), grey(0x80, 0x80, 0x80);
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::Base, white);
        p.setColor(group, QPalette::AlternateBase, white);
        p.setColor(group, QPalette::WindowText, black);
        p.setColor(group, QPalette::Text, black);
        p.setColor(group, QPalette::ButtonText, black);
        p.setColor(group, QPalette::Highlight, QColor(0, 0, 0x80));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
        p.setColor(group, QPalette::Dark, grey);
        p.setColor(group, QPalette::Mid, grey);
        p.setColor(group, QPalette::Shadow, black);
        p.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::PlaceholderText, grey);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Link, QColor(0, 0, 0xFF));
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    p.setColor(QPalette::Disabled, QPalette::Text, grey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    return p;
}

struct SystemColour {
    std::string_view name;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Each system colour reaches the scheme through one palette role.
constexpr std::array<SystemColour, 9> kSystemColours{{
    {"clBtnFace", QPalette::Active, QPalette::Button},
    {"clWindow", QPalette::Active, QPalette::Base},
    {"clWindowText", QPalette::Active, QPalette::WindowText},
    {"clHighlight", QPalette::Active, QPalette::Highlight},
    {"clHighlightText", QPalette::Active, QPalette::HighlightedText},
    {"clGrayText", QPalette::Disabled, QPalette::Text},
    {"clBtnShadow", QPalette::Active, QPalette::Dark},
    {"clBtnHighlight", QPalette::Active, QPalette::Light},
    {"clBtnText", QPalette::Active, QPalette::ButtonText},
}};

struct FixedColour {
    std::string_view name;
    QRgb rgb;
};

constexpr std::array<FixedColour, 16> kFixedColours{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x800000},
    {"clGreen", 0x008000},
    {"clOlive", 0x808000},
    {"clNavy", 0x000080},
    {"clPurple", 0x800080},
    {"clTeal", 0x008080},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0xFF0000},
    {"clLime", 0x00FF00},
    {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0x00FFFF},
    {"clWhite", 0xFFFFFF},
}};

} // namespace

void install(QApplication& app)
{
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(classicPalette());
    app.setFont(windowFont());
}

QFont windowFont() { return fontFor(kWindowFontName, kWindowFontPixels); }

bool windowFontIsEmbedded() { return fonts().embedded; }

bool windowFontDrawnByStandIn() { return !fonts().standInFamily.isEmpty(); }

void leaveOutEmbeddedFonts() { embeddedFontsLeftOut = true; }

QFont fontFor(const QString& name, int pixelHeight)
{
    QString family = fonts().windowFamily;
    if (name != kWindowFontName && look::hasFamily(name))
        family = name;
    const bool standIn = family == kWindowFontName && windowFontDrawnByStandIn();
    QFont font(standIn ? fonts().standInFamily : family);
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : kWindowFontPixels);
    if (standIn)
        font.setStretch(kStandInStretch);
    if (fonts().dense) {
        // Smoothed outlines at their exact scaled positions.
        font.setStyleStrategy(QFont::PreferAntialias);
        font.setHintingPreference(QFont::PreferNoHinting);
    } else {
        // The layouts were made for crisp pixel text.
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    return font;
}

int lineHeight(const QFont& font)
{
    // Layouts are measured in the window font, also where a vector face draws it.
    if (windowFontDrawnByStandIn() && font.family() == fonts().standInFamily) {
        QFont measured(kWindowFontName);
        measured.setPixelSize(font.pixelSize());
        return QFontMetrics(measured).height();
    }
    return QFontMetrics(font).height();
}

QColor colour(const desc::Value& value)
{
    if (value.is(desc::Value::Type::Integer)) {
        const auto bgr = static_cast<std::uint32_t>(value.asInteger());
        return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    }
    const std::string& name = value.asIdentifier();
    for (const auto& s : kSystemColours)
        if (s.name == name)
            return QApplication::palette().color(s.group, s.role);
    for (const auto& f : kFixedColours)
        if (f.name == name)
            return QColor(f.rgb);
    return QColor(Qt::black);
}

} // namespace quelt::look
