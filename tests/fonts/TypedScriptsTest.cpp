// SPDX-License-Identifier: LGPL-2.1-or-later
// What the user types into an edit or combo field draws in any script, and a
// description's texts and font names do too, with the faces of this test's
// own fontconfig configuration (fonts.conf.in): the embedded window font,
// DejaVu Sans, Droid Sans Fallback and Lohit Devanagari.
#include "probe/ProbeForm.h"
#include "support/Helpers.h"

#include "kit/look/InstalledFonts.h"
#include "kit/model/Control.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// Checks which font faces draw a text, and when the installed fallback fonts are brought in. Each
// test builds a small form from description text, then lays the text out again in a control's font
// and compares the face names Qt reports. The typing test also compares the field's picture with
// that of a field in a newly built window. Whether the fallbacks are in is state that outlives a
// form, so the order of the checks matters: those expecting no fallbacks come before any text that
// needs them.
struct Script {
    const char* name;
    const char* text; // UTF-8
    const char* face; // the face fontconfig picks for it
};

// Hebrew first: the first text that needs more than the embedded faces.
const Script kScripts[] = {
    {"Hebrew", "שלום", "DejaVu Sans"},           {"Greek", "Ελληνικά", "MS Sans Serif"},
    {"Cyrillic", "Русский", "MS Sans Serif"},    {"Arabic", "سلام", "DejaVu Sans"},
    {"Devanagari", "नमस्ते", "Lohit Devanagari"},  {"Han", "中文字", "Droid Sans Fallback"},
    {"Kana", "ひらがな", "Droid Sans Fallback"},
};

const std::string kFields = probe::formHeader("Probe", "TProbe", "  ClientWidth = 300\n  ClientHeight = 100\n") +
                            "  object Edit1: TEdit\n    Left = 8\n    Top = 8\n    Width = 200\n  end\n"
                            "  object Combo1: TComboBox\n    Left = 8\n    Top = 40\n    Width = 200\n  end\n"
                            "end\n";

std::unique_ptr<ProbeForm> build(const std::string& text, std::vector<std::string> members)
{
    // The descriptions last until this function returns, so the form must have read what it needs
    // from the text while it was being constructed.
    Descriptions d(app(), {{"TProbe", text}});
    return std::make_unique<ProbeForm>(&app(), ProbeForm::Declares{"TProbe", std::move(members), {}});
}

// Gives null for a widget that is neither a line edit nor a combo box, and for a combo box that is
// not editable, so name only fields that can be typed in.
QLineEdit* fieldOf(ProbeForm& form, const std::string& name)
{
    QWidget* w = form.get(name)->widget();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

// The faces that draw the text in the font; "no glyph" for a character none has.
QStringList facesDrawing(const QString& text, const QFont& font)
{
    // Laying out a single line is enough for Qt to split the text into runs and choose a face for
    // each; nothing has to be painted.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        faces << run.rawFont().familyName();
        // Glyph index 0 is a font's missing-character glyph. A run in DejaVu Sans holding one
        // gives "DejaVu Sans" and "no glyph", which no longer matches the expected single name.
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                faces << QStringLiteral("no glyph");
    }
    // Several runs in one face count once, while a text split between two faces keeps both names
    // and fails the comparison.
    faces.removeDuplicates();
    return faces;
}

// The comparison is exact, case included: "dejavu sans" would not be found as "DejaVu Sans".
bool installed(const char* family) { return QFontDatabase::families().contains(QString::fromUtf8(family)); }

// Preedit is text still being composed by an input method: the field draws it, but it is not yet
// part of the field's text().
enum class Entry { Keys, Paste, Commit, Preedit };

void enter(QLineEdit& field, const QString& text, Entry entry)
{
    if (entry == Entry::Keys) {
        // One key a character, as a keyboard layout of the script types them.
        for (QChar c : text) {
            // The key code is 0, so the field has only the event's text to go by. A QChar is one
            // UTF-16 unit, which is a whole character for all the sample scripts.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&field, &press);
        }
        return;
    }
    if (entry == Entry::Paste) {
        QGuiApplication::clipboard()->setText(text);
        field.paste();
        return;
    }
    // The constructor takes the preedit text. For Commit it stays empty and the text goes in as
    // the commit string instead.
    QInputMethodEvent event(entry == Entry::Preedit ? text : QString(), {});
    if (entry == Entry::Commit)
        event.setCommitString(text);
    QCoreApplication::sendEvent(&field, &event);
}

class TypedScripts : public testing::TestWithParam<std::tuple<const char*, Entry>> {};

TEST_P(TypedScripts, DrawWithTheFaceFontconfigPicks)
{
    const auto [fieldName, entry] = GetParam();
    auto form = build(kFields, {"Edit1", "Combo1"});
    form->Show();
    settle();
    // Nothing of the installed fonts before a text needs them.
    EXPECT_FALSE(installed("DejaVu Sans"));
    // The case ends with the fallbacks in and does not take them out again, so this start needs a
    // process where no earlier test has brought them in.
    EXPECT_FALSE(quelt::look::installedFallbacksIn());
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.name);
        QLineEdit* field = fieldOf(*form, fieldName);
        // The same field serves all the scripts, so the last one's text is removed first.
        field->clear();
        const QString text = QString::fromUtf8(s.text);
        enter(*field, text, entry);
        settle();
        EXPECT_EQ(facesDrawing(text, field->font()).join(u','), QString::fromUtf8(s.face));
        // The field shows what the same field of a window built now shows.
        auto fresh = build(kFields, {"Edit1", "Combo1"});
        fresh->Show();
        settle();
        QLineEdit* freshField = fieldOf(*fresh, fieldName);
        // Keys, Paste and Commit all end in the same committed text, so one commit stands for the
        // three. Preedit has to be repeated as it is, since composed text can be drawn differently
        // from committed text.
        enter(*freshField, text, entry == Entry::Keys || entry == Entry::Paste ? Entry::Commit : entry);
        // Only one window can be active, so a cursor or focus look in one field would make the
        // pictures differ for reasons other than the text.
        for (QLineEdit* f : {field, freshField})
            f->clearFocus();
        settle();
        EXPECT_TRUE(test::look(field) == test::look(freshField)) << "the typed text is not drawn as in a new field";
        fresh->Hide();
    }
    EXPECT_TRUE(quelt::look::installedFallbacksIn());
    EXPECT_TRUE(installed("DejaVu Sans"));
}

// Two fields by four ways of entry make eight cases, each going through all seven scripts.
INSTANTIATE_TEST_SUITE_P(EveryFieldAndEntry, TypedScripts,
                         testing::Combine(testing::Values("Edit1", "Combo1"),
                                          testing::Values(Entry::Keys, Entry::Paste, Entry::Commit, Entry::Preedit)));

TEST(DescriptionFonts, ATextBeyondTheEmbeddedFacesBringsInTheirFallbacks)
{
    // The second caption goes beyond ASCII, yet the embedded faces are expected to cover it. Both
    // cases must run before the combo box below, which brings the fallbacks in.
    const struct {
        const char* caption;
        bool fallbacks;
    } cases[] = {{"Plain &caption", false}, {"\xc2\xa9 1995 \xe2\x80\x94 \xe2\x80\x9cquoted\xe2\x80\x9d", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The form is gone at the end of this statement without having been shown, so building
        // alone must settle whether fallbacks are needed.
        build(probe::formHeader("Probe", "TProbe") + "  object Label1: TLabel\n    Caption = '" + c.caption +
                  "'\n  end\nend\n",
              {"Label1"});
        EXPECT_EQ(quelt::look::installedFallbacksIn(), c.fallbacks);
    }
    auto form = build(probe::formHeader("Probe", "TProbe") + "  object Label1: TLabel\n    Caption = 'ok'\n  end\n"
                                                             "  object Combo1: TComboBox\n    Items.Strings = (\n      "
                                                             "'one'\n      '\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d')\n"
                                                             "  end\nend\n",
                      {"Label1", "Combo1"});
    EXPECT_TRUE(quelt::look::installedFallbacksIn());
    // Only a combo item needed the fallbacks, but the label's font is asked, which shows that they
    // serve other controls too.
    EXPECT_EQ(facesDrawing(QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"), form->get("Label1")->controlFont()),
              QStringList{QStringLiteral("DejaVu Sans")});
}

TEST(DescriptionFonts, AnInstalledFamilyNamedByADescriptionDraws)
{
    // The second name differs from its family in case only, and the third is not installed, so the
    // window font is expected in its place.
    const struct {
        const char* name;
        const char* family;
    } cases[] = {
        {"Lohit Devanagari", "Lohit Devanagari"},
        {"dejavu sans", "DejaVu Sans"},
        {"No Such Face", "MS Sans Serif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = build(probe::formHeader("Probe", "TProbe") + "  object Label1: TLabel\n    Caption = 'ok'\n" +
                              "    Font.Name = '" + c.name + "'\n    ParentFont = False\n  end\nend\n",
                          {"Label1"});
        // Qt names the face as the description spells it.
        EXPECT_EQ(facesDrawing(QStringLiteral("ok"), form->get("Label1")->controlFont()).join(u',').toCaseFolded(),
                  QString::fromUtf8(c.family).toCaseFolded());
    }
    // Naming an installed family makes that family usable without bringing in the fallbacks.
    EXPECT_FALSE(quelt::look::installedFallbacksIn());
}

} // namespace
