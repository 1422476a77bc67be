#include "UiConverter.h"

#include "description/KindTable.h"

#include <QXmlStreamWriter>

#include <map>
#include <string_view>

namespace quelt::bench {

namespace {

const char* widgetClass(std::string_view kind)
{
    static const std::map<std::string_view, const char*> classes{
        {"TButton", "QPushButton"}, {"TBitBtn", "QPushButton"},
        {"TCheckBox", "QCheckBox"}, {"TRadioButton", "QRadioButton"},
        {"TGroupBox", "QGroupBox"}, {"TRadioGroup", "QGroupBox"},
        {"TComboBox", "QComboBox"}, {"TEdit", "QLineEdit"},
        {"TLabel", "QLabel"},       {"TBevel", "QFrame"},
        {"TShape", "QFrame"},       {"TPageControl", "QTabWidget"},
        {"TTabSheet", "QWidget"},   {"TStringGrid", "QTableWidget"},
    };
    auto it = classes.find(kind);
    return it == classes.end() ? nullptr : it->second;
}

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
        const desc::KindInfo& kind = desc::kindOf(root, true);
        auto number = [&](const char* name) { return int(desc::effectiveValue(root, kind, name)->asInteger()); };
        const auto width = root.find("ClientWidth") ? number("ClientWidth") : number("Width");
        const auto height = root.find("ClientHeight") ? number("ClientHeight") : number("Height");
        geometry(number("Left"), number("Top"), width, height);
        if (const desc::Setting* caption = root.find("Caption"))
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
        for (const desc::DescriptionObject& child : parent.children)
            control(child, parent.kind == "TPageControl");
    }

    void control(const desc::DescriptionObject& object, bool isPage)
    {
        const char* cls = widgetClass(object.kind);
        if (!cls)
            return; // menus are not widgets of the client area
        const desc::KindInfo& kind = desc::kindOf(object, false);
        xml_.writeStartElement(QStringLiteral("widget"));
        xml_.writeAttribute(QStringLiteral("class"), QString::fromLatin1(cls));
        xml_.writeAttribute(QStringLiteral("name"), QString::fromStdString(object.name));
        if (isPage) {
            if (const desc::Setting* caption = object.find("Caption")) {
                xml_.writeStartElement(QStringLiteral("attribute"));
                xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("title"));
                xml_.writeTextElement(QStringLiteral("string"), QString::fromStdString(caption->value.asString()));
                xml_.writeEndElement();
            }
        } else {
            auto number = [&](const char* name) { return int(desc::effectiveValue(object, kind, name)->asInteger()); };
            geometry(number("Left"), number("Top"), number("Width"), number("Height"));
        }
        const std::string_view k = object.kind;
        if (const desc::Setting* caption = object.find("Caption"); caption && !isPage)
            stringProperty(k == "TGroupBox" || k == "TRadioGroup" ? "title" : "text", caption->value.asString());
        if (const desc::Setting* checked = object.find("Checked"); checked && checked->value.asBoolean())
            boolProperty("checked", true);
        if (k == "TComboBox") {
            boolProperty("editable", true);
            if (const desc::Setting* items = object.find("Items.Strings"))
                for (const std::string& item : items->value.asStringList()) {
                    xml_.writeStartElement(QStringLiteral("item"));
                    stringProperty("text", item);
                    xml_.writeEndElement();
                }
            if (const desc::Setting* text = object.find("Text"))
                stringProperty("currentText", text->value.asString());
        } else if (k == "TEdit") {
            if (const desc::Setting* text = object.find("Text"))
                stringProperty("text", text->value.asString());
        }
        if (const desc::Setting* enabled = object.find("Enabled"); enabled && !enabled->value.asBoolean())
            boolProperty("enabled", false);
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
    Writer(out).form(root);
    return out;
}

} // namespace quelt::bench
