// SPDX-License-Identifier: LGPL-2.1-or-later
// The kind table gives each setting to the kinds that have it; each of those
// kinds takes it when it is applied. A setting that no realisation takes
// fails the build of any window that sets it, so each is tried here on a
// control of every kind that has it.
#include "probe/ProbeForm.h"
#include "support/Helpers.h"

#include "description/KindTable.h"
#include "kit/model/Control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// A value the setting's kind accepts: its default where it has one.
std::optional<desc::Value> sampleOf(const desc::SettingInfo& s)
{
    using T = desc::SettingType;
    if (s.defaultValue)
        return s.defaultValue;
    switch (s.type) {
    case T::Integer: return desc::Value::integer(std::clamp<std::int64_t>(0, s.min, s.max));
    case T::Boolean: return desc::Value::boolean(false);
    case T::String: return desc::Value::string("");
    case T::Enum: return desc::Value::identifier(std::string(s.members.front()));
    case T::Set: return desc::Value::set({});
    case T::StringList: return desc::Value::stringList({});
    case T::Colour: return desc::Value::identifier("clBtnFace");
    case T::Charset: return desc::Value::identifier("DEFAULT_CHARSET");
    case T::Reference:
    case T::Event: return desc::Value::identifier("Unnamed");
    case T::Binary: return std::nullopt; // picture data: checked with real pictures in KindsTest
    }
    return std::nullopt;
}

// One object of every kind, each where it may stand.
const char* kEveryKind = "object MainMenu1: TMainMenu\n"
                         "  object MenuItem1: TMenuItem\n  end\n"
                         "end\n"
                         "object PageControl1: TPageControl\n"
                         "  object TabSheet1: TTabSheet\n  end\n"
                         "end\n"
                         "object Shape1: TShape\nend\n"
                         "object Label1: TLabel\nend\n"
                         "object Bevel1: TBevel\nend\n"
                         "object Button1: TButton\nend\n"
                         "object BitBtn1: TBitBtn\nend\n"
                         "object GroupBox1: TGroupBox\nend\n"
                         "object RadioGroup1: TRadioGroup\nend\n"
                         "object RadioButton1: TRadioButton\nend\n"
                         "object CheckBox1: TCheckBox\nend\n"
                         "object ComboBox1: TComboBox\nend\n"
                         "object Edit1: TEdit\nend\n"
                         "object StringGrid1: TStringGrid\nend\n";

TEST(KindTableSettings, EveryKindTakesEverySettingTheTableGivesIt)
{
    Descriptions d(app(), {{"TProbe", formHeader("Probe", "TProbe") + kEveryKind + "end\n"}});
    ProbeForm form(&app(), {"TProbe",
                            {"MainMenu1", "MenuItem1", "PageControl1", "TabSheet1", "Shape1", "Label1", "Bevel1",
                             "Button1", "BitBtn1", "GroupBox1", "RadioGroup1", "RadioButton1", "CheckBox1", "ComboBox1",
                             "Edit1", "StringGrid1"},
                            {}});
    std::vector<Control*> controls = form.TForm::objects();
    controls.push_back(&form);
    int tried = 0;
    for (const desc::KindInfo& kind : desc::allKinds()) {
        SCOPED_TRACE(std::string(kind.name));
        const auto found =
            std::find_if(controls.begin(), controls.end(), [&](const Control* c) { return c->kindId() == kind.id; });
        ASSERT_NE(found, controls.end()) << "the window holds one of each kind";
        for (const desc::SettingInfo& setting : kind.settings) {
            const std::optional<desc::Value> value = sampleOf(setting);
            if (!value)
                continue;
            ++tried;
            try {
                (*found)->applySetting(setting.id, *value);
            } catch (const std::logic_error& e) {
                // Only a setting no realisation takes counts here; a value a
                // kind refuses is not this test's concern.
                EXPECT_EQ(std::strstr(e.what(), "is not realised"), nullptr) << e.what();
            } catch (...) {
            }
        }
    }
    EXPECT_GT(tried, 150) << "every kind's settings were tried";
}

} // namespace
