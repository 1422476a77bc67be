// SPDX-License-Identifier: LGPL-2.1-or-later
#include "UiConverter.h"

#include "description/KindTable.h"

#include <QXmlStreamWriter>

namespace quelt::bench {

namespace {

using K = desc::KindId;
using S = desc::SettingId;

// The Qt class a Qt programmer would take for each kind; null for menus.
const char* widgetClass(desc::KindId kind)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a newly added kind. The form gives null too, because Writer::form writes the root
    // itself.
    switch (kind) {
    case K::Button:
    case K::BitBtn: return "QPushButton";
    case K::CheckBox: return "QCheckBox";
    case K::RadioButton: return "QRadioButton";
    case K::GroupBox:
    case K::RadioGroup: return "QGroupBox";
    case K::ComboBox: return "QComboBox";
    case K::Edit: return "QLineEdit";
    case K::Label: return "QLabel";
    case K::Bevel:
    case K::Shape: return "QFrame";
    case K::PageControl: return "QTabWidget";
    case K::TabSheet: return "QWidget";
    case K::StringGrid: return "QTableWidget";
    case K::Form:
    case K::MainMenu:
    case K::MenuItem: return nullptr;
    }
    return nullptr;
}

// Walks the description tree depth first and streams it as XML in one pass. form writes the
// document and the root widget, then children and control call each other for everything below.
// Each method closes the elements it opens, which keeps the nesting right. The writer holds a
// pointer to the output array, so the array must outlive it.
class Writer {
public:
    explicit Writer(QByteArray& out) : xml_(&out) { xml_.setAutoFormatting(true); }

    void form(const desc::DescriptionObject& root)
    {
        xml_.writeStartDocument();
        xml_.writeStartElement(QStringLiteral("ui"));
        xml_.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
        xml_.writeTextElement(QStringLiteral("class"), QString::fromStdString(root.name));
        xml_.writeStartElement(QStringLiteral("widget"));
        xml_.writeAttribute(QStringLiteral("class"), QStringLiteral("QWidget"));
        xml_.writeAttribute(QStringLiteral("name"), QString::fromStdString(root.name));
        // The result is dereferenced unchecked, so the settings asked for must have an integer
        // value for this kind. That rests on the description being a validated one.
        auto number = [&](desc::SettingId id) { return int(desc::effectiveValue(root, id)->asInteger()); };
        // A stored client size wins over the outer size, and width and height are decided
        // separately: with only ClientWidth = 400 and Height = 300 stored, the form becomes 400 by
        // 300.
        const auto width = root.find(S::ClientWidth) ? number(S::ClientWidth) : number(S::Width);
        const auto height = root.find(S::ClientHeight) ? number(S::ClientHeight) : number(S::Height);
        geometry(number(S::Left), number(S::Top), width, height);
        if (const desc::Setting* caption = root.find(S::Caption))
            stringProperty("windowTitle", caption->value.asString());
        children(root);
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndDocument();
    }

private:
    QXmlStreamWriter xml_;

    void children(const desc::DescriptionObject& parent)
    {
        // Being a page depends on the parent alone, so it is passed down here; control sees only
        // the object itself.
        for (const desc::DescriptionObject& child : parent.children)
            control(child, parent.kindId == K::PageControl);
    }

    void control(const desc::DescriptionObject& object, bool isPage)
    {
        const char* cls = widgetClass(object.kindId);
        // Returning before an element is opened keeps the XML balanced. The object's children are
        // skipped with it, so a whole menu tree drops out.
        if (!cls)
            return; // menus are not widgets of the client area
        xml_.writeStartElement(QStringLiteral("widget"));
        xml_.writeAttribute(QStringLiteral("class"), QString::fromLatin1(cls));
        xml_.writeAttribute(QStringLiteral("name"), QString::fromStdString(object.name));
        // A tab's title belongs to the tab widget, not to the page, so Designer's format stores it
        // as an attribute of the page. No geometry is written, since QTabWidget sizes its pages
        // itself.
        if (isPage) {
            if (const desc::Setting* caption = object.find(S::Caption)) {
                xml_.writeStartElement(QStringLiteral("attribute"));
                xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("title"));
                xml_.writeTextElement(QStringLiteral("string"), QString::fromStdString(caption->value.asString()));
                xml_.writeEndElement();
            }
        } else {
            auto number = [&](desc::SettingId id) { return int(desc::effectiveValue(object, id)->asInteger()); };
            geometry(number(S::Left), number(S::Top), number(S::Width), number(S::Height));
        }
        const desc::KindId k = object.kindId;
        // QGroupBox calls its caption title, while buttons and labels call it text. A page is left
        // out because its caption has already been written as the tab title.
        if (const desc::Setting* caption = object.find(S::Caption); caption && !isPage)
            stringProperty(k == K::GroupBox || k == K::RadioGroup ? "title" : "text", caption->value.asString());
        // Only a true value is written, as Qt's buttons start unchecked.
        if (const desc::Setting* checked = object.find(S::Checked); checked && checked->value.asBoolean())
            boolProperty("checked", true);
        if (k == K::ComboBox) {
            // With an editable box, setting currentText fills the edit line with whatever text is
            // stored. Otherwise Qt would only select a matching item, and text not in the list
            // would be lost.
            boolProperty("editable", true);
            if (const desc::Setting* items = object.find(S::ItemsStrings))
                for (const std::string& item : items->value.asStringList()) {
                    // Each entry becomes an item element with its own text property, in the stored
                    // order.
                    xml_.writeStartElement(QStringLiteral("item"));
                    stringProperty("text", item);
                    xml_.writeEndElement();
                }
            if (const desc::Setting* text = object.find(S::Text))
                stringProperty("currentText", text->value.asString());
        } else if (k == K::Edit) {
            if (const desc::Setting* text = object.find(S::Text))
                stringProperty("text", text->value.asString());
        }
        // Written only for disabled controls, because widgets start enabled.
        if (const desc::Setting* enabled = object.find(S::Enabled); enabled && !enabled->value.asBoolean())
            boolProperty("enabled", false);
        // Must come before the widget element is closed: the nesting in the XML is what makes
        // these the control's child widgets, with positions relative to it.
        children(object);
        xml_.writeEndElement();
    }

    void geometry(int x, int y, int w, int h)
    {
        xml_.writeStartElement(QStringLiteral("property"));
        xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("geometry"));
        xml_.writeStartElement(QStringLiteral("rect"));
        xml_.writeTextElement(QStringLiteral("x"), QString::number(x));
        xml_.writeTextElement(QStringLiteral("y"), QString::number(y));
        xml_.writeTextElement(QStringLiteral("width"), QString::number(w));
        xml_.writeTextElement(QStringLiteral("height"), QString::number(h));
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // The value is taken as UTF-8 and needs no escaping by the caller, since QXmlStreamWriter does
    // that: the caption &File is written as &amp;File.
    void stringProperty(const char* name, const std::string& value)
    {
        xml_.writeStartElement(QStringLiteral("property"));
        xml_.writeAttribute(QStringLiteral("name"), QString::fromLatin1(name));
        xml_.writeTextElement(QStringLiteral("string"), QString::fromStdString(value));
        xml_.writeEndElement();
    }

    void boolProperty(const char* name, bool value)
    {
        xml_.writeStartElement(QStringLiteral("property"));
        xml_.writeAttribute(QStringLiteral("name"), QString::fromLatin1(name));
        xml_.writeTextElement(QStringLiteral("bool"), value ? QStringLiteral("true") : QStringLiteral("false"));
        xml_.writeEndElement();
    }
};

} // namespace

QByteArray uiFromDescription(const desc::DescriptionObject& root)
{
    QByteArray out;
    // The writer is a temporary, gone at the end of this statement, so nothing still points at the
    // array when it is returned.
    Writer(out).form(root);
    return out;
}

} // namespace quelt::bench
