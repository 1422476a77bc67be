// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/look/InstalledFonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtGui/private/qfontdatabase_p.h>

#include <fontconfig/fontconfig.h>

#include <string_view>

namespace quelt::look {

namespace {

struct State {
    bool handedNone = false; // Qt's fontconfig configuration holds only what was brought in
    bool fallbacksIn = false;
    FcCharSet* covered = nullptr; // what the faces Qt had before the fallbacks draw
};

State& state()
{
    static State s;
    return s;
}

// The whole configuration with every installed font, read when first needed.
FcConfig* everyFont()
{
    static FcConfig* const all = FcInitLoadConfigAndFonts();
    return all;
}

bool acceptInCurrent(const QByteArray& selection)
{
    FcConfig* config = FcConfigReference(nullptr);
    const QByteArray text = "<fontconfig><selectfont>" + selection + "</selectfont></fontconfig>";
    const bool ok =
        config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.constData()), FcTrue) &&
        FcConfigBuildFonts(config);
    FcConfigDestroy(config);
    return ok;
}

// Fontconfig builds its font list again with the files of `fonts` accepted;
// Qt lists it anew at its next font.
void bringIn(FcFontSet* fonts)
{
    if (!fonts || fonts->nfont == 0)
        return;
    QByteArray accepted = "<acceptfont>";
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        accepted += "<pattern><patelt name=\"file\"><string>" +
                    QString::fromUtf8(reinterpret_cast<const char*>(file)).toHtmlEscaped().toUtf8() +
                    "</string></patelt></pattern>";
    }
    accepted += "</acceptfont>";
    if (acceptInCurrent(accepted))
        QFontDatabasePrivate::instance()->invalidate();
}

FcCharSet* covered()
{
    State& s = state();
    if (!s.covered) {
        s.covered = FcCharSetCreate();
        if (FcFontSet* own = FcConfigGetFonts(nullptr, FcSetApplication))
            for (int i = 0; i < own->nfont; ++i)
                if (FcCharSet* chars = nullptr;
                    FcPatternGetCharSet(own->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch)
                    FcCharSetMerge(s.covered, chars, nullptr);
    }
    return s.covered;
}

// The faces fontconfig falls back to from the desktop's sans-serif, in its
// order, each one that adds characters to those before it.
void bringInFallbacks()
{
    state().fallbacksIn = true;
    FcConfig* all = everyFont();
    if (!all)
        return;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(all, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(all, pattern, FcTrue, nullptr, &result);
    FcPatternDestroy(pattern);
    bringIn(sorted);
    if (sorted)
        FcFontSetDestroy(sorted);
}

// Brings the fallbacks in when a character of the text is in none of the faces Qt has.
bool bringsInFallbacksFor(const QString& text)
{
    const State& s = state();
    if (!s.handedNone || s.fallbacksIn)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (c < 0x7F || FcCharSetHasChar(covered(), c))
            continue; // control characters draw nothing
        bringInFallbacks();
        return true;
    }
    return false;
}

class InputMethodText : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::InputMethod) {
            const auto* e = static_cast<QInputMethodEvent*>(event);
            coverText(e->commitString());
            coverText(e->preeditString());
        }
        return false;
    }
};

} // namespace

bool handQtNoInstalledFonts()
{
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return false;
    // An empty pattern matches every font; accepted ones are let in later.
    const char* none = "<fontconfig><selectfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    const bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(none), FcTrue) &&
                    FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration holds a reference of its own
    state().handedNone = ok;
    return ok;
}

void handQtAllInstalledFonts()
{
    State& s = state();
    if (!s.handedNone)
        return;
    s.handedNone = false;
    if (acceptInCurrent("<acceptfont><pattern/></acceptfont>"))
        QFontDatabasePrivate::instance()->invalidate();
}

void coverText(const QString& text) { bringsInFallbacksFor(text); }

void drawTypedText(QLineEdit& field)
{
    static InputMethodText* const filter = new InputMethodText(QCoreApplication::instance());
    field.installEventFilter(filter);
    QObject::connect(&field, &QLineEdit::textChanged, &field, [&field](const QString& text) {
        if (!bringsInFallbacksFor(text))
            return;
        // Laid out before the faces came: laid out again, as for a new font.
        QEvent change(QEvent::FontChange);
        QCoreApplication::sendEvent(&field, &change);
        field.update();
    });
}

bool hasFamily(const QString& family)
{
    if (QFontDatabase::hasFamily(family))
        return true;
    FcConfig* all = state().handedNone ? everyFont() : nullptr;
    if (!all)
        return false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcObjectSet* properties = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* found = FcFontList(all, pattern, properties);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    const bool any = found && found->nfont > 0;
    if (any)
        bringIn(found);
    if (found)
        FcFontSetDestroy(found);
    return any && QFontDatabase::hasFamily(family);
}

bool installedFallbacksIn() { return state().fallbacksIn; }

} // namespace quelt::look
