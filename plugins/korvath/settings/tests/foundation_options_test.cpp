/*
 * Checks the foundation options from three sides: written to and read from an XML section,
 * evaluated as expressions for distances and lap lengths, and published to the host as addresses
 * of single fields. The reading rules differ from the defaults of a new object, so the XML tests
 * fill fields with other values before reading to see which ones the reader really sets. The
 * published addresses stay usable because a project load assigns into the module's one object and
 * does not replace it.
 */
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"

#include <gtest/gtest.h>

#include <string>

#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

// GetString may return null, from which a std::wstring must not be built, so null becomes an empty
// text.
std::wstring Text(const sys::Variant& v)
{
    return v.GetString() != nullptr ? v.GetString() : L"";
}

void ParseSection(const wchar_t* markup, sys::XmlNode* node)
{
    node->Parse(markup);
}

TEST(FoundationOptionsXml, DefaultsRoundTrip)
{
    FoundationOptions options;
    sys::XmlNode section(L"基础工程设置");
    options.WriteXml(section);
    EXPECT_STREQ(section.GetAttribute(L"端部接头反丝", nullptr), L"全部");
    EXPECT_STREQ(section.GetAttribute(L"起步距", nullptr), L"min(S/2,75)");
    ASSERT_EQ(section.ChildCount(), 7);
    EXPECT_STREQ(section.Child(2)->Name(), L"基础模型");
    // The three fill types differ by default (1, 2 and 3), so a section that wrote another one's
    // field would show here.
    EXPECT_STREQ(section.Child(2)->GetAttribute(L"类型", nullptr), L"类型1");
    EXPECT_STREQ(section.Child(3)->GetAttribute(L"类型", nullptr), L"类型2");
    EXPECT_STREQ(section.Child(4)->GetAttribute(L"类型", nullptr), L"类型3");
    EXPECT_STREQ(section.Child(5)->GetAttribute(L"模式", nullptr), L"放射筋模式");

    FoundationOptions changed;
    changed.lapLength.AssignString(L"1.2*lae");
    changed.pileCapFillType.AssignInt(0);
    changed.pierBarMode.AssignInt(1);
    changed.footingTransparency = 30;
    changed.stripStartDistance = L"S/3";
    changed.meshColorMiddleY.AssignInt(255);
    sys::XmlNode again(L"基础工程设置");
    changed.WriteXml(again);
    // Fill type 0 has a word of its own, while the numbered types are written as 类型 and the
    // number.
    EXPECT_STREQ(again.Child(4)->GetAttribute(L"类型", nullptr), L"纯色填充")
        << "the pile cap's own fill, whatever the model's";
    EXPECT_STREQ(again.Child(2)->GetAttribute(L"类型", nullptr), L"类型1");

    FoundationOptions back;
    back.ReadXml(again);
    EXPECT_EQ(Text(back.lapLength), L"1.2*lae");
    EXPECT_EQ(back.pileCapFillType.ToInt(), 0);
    EXPECT_EQ(back.pierBarMode.ToInt(), 1);
    EXPECT_EQ(back.footingTransparency, 30);
    EXPECT_EQ(back.stripStartDistance, L"S/3");
    EXPECT_EQ(back.meshColorMiddleY.ToInt(), 255);
    // The variant's type is checked besides its value, because a number read from text has to come
    // back in the type the field is meant to hold.
    EXPECT_EQ(back.protrudeLength1.Type(), sys::Variant::kUInt16);
    EXPECT_EQ(back.protrudeLength1.ToInt(), 1000);
    EXPECT_EQ(back.modelColor.Type(), sys::Variant::kInt32);
}

TEST(FoundationOptionsXml, HandMadeAndOlderFiles)
{
    sys::XmlNode section;
    ParseSection(L"<基础工程设置 端部接头反丝=\"启用\" 甩筋长度1=\"70000\" 起步距=\"S\">"
                 L"<下柱墩 模式=\"放射筋模式\"/><承台基础 类型=\"类\" 透明度=\"abc\"/></基础工程设置>",
                 &section);
    FoundationOptions options;
    // The file says 放射筋模式, the word written for the default mode. Starting from 1 shows that
    // reading it leaves the field alone and does not set it back.
    options.pierBarMode.AssignInt(1);
    options.ReadXml(section);
    EXPECT_EQ(options.endJointThread.ToInt(), 1) << "an older file's 启用 reads as 全部";
    // 70000 - 65536 = 4464.
    EXPECT_EQ(options.protrudeLength1.ToInt(), 4464) << "the low 16 bits of a hand-made value";
    EXPECT_EQ(options.pierBarMode.ToInt(), 1) << "only 常规模式 sets the mode";
    // 类 has no character where the number of the type would stand, and this reads as 0. It is not
    // the reading default 3, which applies when the attribute is missing.
    EXPECT_EQ(options.pileCapFillType.ToInt(), 0) << "a text shorter than 类型n";
    EXPECT_EQ(options.pileCapTransparency.ToInt(), 0);
    EXPECT_EQ(options.stripStartDistance, L"min(S/2,75)") << "起步距 is read only with a 条形基础 child";

    // A missing attribute reads 1 but an unknown word reads 0, so the two cases must not be
    // merged.
    const struct {
        const wchar_t* markup;
        int thread;
    } threads[] = {
        {L"<s 端部接头反丝=\"不启用\"/>", 0},
        {L"<s 端部接头反丝=\"仅分区\"/>", 2},
        {L"<s/>", 1},
        {L"<s 端部接头反丝=\"别的\"/>", 0},
    };
    for (const auto& t : threads) {
        sys::XmlNode node;
        ParseSection(t.markup, &node);
        FoundationOptions o;
        o.ReadXml(node);
        EXPECT_EQ(o.endJointThread.ToInt(), t.thread);
    }
}

// Children that stand in the file without their attributes: every field they hold takes
// its reading default, whatever the options held before.
TEST(FoundationOptionsXml, ChildrenWithoutAttributesTakeTheReadingDefaults)
{
    sys::XmlNode section;
    // (An element with neither attributes nor children ends a list in the reader, so each
    // child carries one attribute that no field reads.)
    ParseSection(L"<基础工程设置><钢筋网颜色 x=\"1\"/><排布图字体 x=\"1\"/><基础模型 x=\"1\"/><独立基础 x=\"1\"/>"
                 L"<承台基础 x=\"1\"/><下柱墩 x=\"1\"/><条形基础 x=\"1\"/></基础工程设置>",
                 &section);
    FoundationOptions options;
    for (sys::Variant* v : {&options.meshColorTopX, &options.meshColorTopY, &options.meshColorTopExtra,
                            &options.meshColorBottomX, &options.meshColorBottomY, &options.meshColorBottomExtra,
                            &options.meshColorMiddleX, &options.meshColorMiddleY, &options.pitBarColor,
                            &options.pierBarColor, &options.fontSizeNumber, &options.fontSizeJoint,
                            &options.fontSizeLength, &options.fontSizeEnd, &options.modelColor, &options.modelFillType,
                            &options.modelTransparency, &options.pierColor, &options.pierFillType,
                            &options.pierTransparency, &options.pileCapColor, &options.pileCapFillType,
                            &options.pileCapTransparency}) {
        // 7 is none of the values expected below, so a field that the reader skips keeps its 7 and
        // fails by name.
        v->AssignInt(7);
    }
    options.footingColor = 7;
    options.footingFillType = 7;
    options.footingTransparency = 7;
    options.stripEndCover = 7;
    options.stripStartDistance = L"7";
    options.ReadXml(section);

    // The values are gathered after ReadXml; built earlier, the table would hold copies of the 7s.
    const struct {
        const char* what;
        int value;
        int expected;
    } fields[] = {
        {"面筋X", options.meshColorTopX.ToInt(), 64642},
        {"面筋Y", options.meshColorTopY.ToInt(), 64642},
        {"面加筋", options.meshColorTopExtra.ToInt(), 64642},
        {"底筋X", options.meshColorBottomX.ToInt(), 64642},
        {"底筋Y", options.meshColorBottomY.ToInt(), 64642},
        {"底加筋", options.meshColorBottomExtra.ToInt(), 64642},
        {"中筋X", options.meshColorMiddleX.ToInt(), 8421440},
        {"中筋Y", options.meshColorMiddleY.ToInt(), 8421440},
        {"集水坑", options.pitBarColor.ToInt(), 8388863},
        {"下柱墩 bars", options.pierBarColor.ToInt(), 33023},
        {"编号规格", options.fontSizeNumber.ToInt(), 200},
        {"接头", options.fontSizeJoint.ToInt(), 100},
        {"长度", options.fontSizeLength.ToInt(), 200},
        {"端部", options.fontSizeEnd.ToInt(), 100},
        {"基础模型 颜色", options.modelColor.ToInt(), 226756},
        {"基础模型 类型", options.modelFillType.ToInt(), 1},
        {"基础模型 透明度", options.modelTransparency.ToInt(), 50},
        {"独立基础 颜色", options.footingColor, 226756},
        {"独立基础 类型", options.footingFillType, 2},
        {"独立基础 透明度", options.footingTransparency, 50},
        {"承台基础 颜色", options.pileCapColor.ToInt(), 226756},
        {"承台基础 类型", options.pileCapFillType.ToInt(), 3},
        {"承台基础 透明度", options.pileCapTransparency.ToInt(), 50},
        {"下柱墩 颜色", options.pierColor.ToInt(), 226756},
        {"下柱墩 类型", options.pierFillType.ToInt(), 1},
        {"下柱墩 透明度", options.pierTransparency.ToInt(), 50},
        {"端部保护层", options.stripEndCover, 25},
    };
    for (const auto& f : fields) {
        EXPECT_EQ(f.value, f.expected) << f.what;
    }
    EXPECT_EQ(options.stripStartDistance, L"min(S/2,75)") << "起步距 missing on the section";
    EXPECT_EQ(options.modelColor.Type(), sys::Variant::kInt32);
}

TEST(FoundationOptionsEval, StartDistances)
{
    EXPECT_EQ(EvaluateStartDistance(200, L"S/2"), 100);
    // Half of 1 leaves no usable distance, so 25 is taken. The text 0 and the unreadable (( below
    // end in the same 25.
    EXPECT_EQ(EvaluateStartDistance(1, L"S/2"), 25);
    EXPECT_EQ(EvaluateStartDistance(200, L"25"), 25);
    EXPECT_EQ(EvaluateStartDistance(200, L"0"), 25);
    // S/2 is 100 for a spacing of 200, so the limit of 75 wins.
    EXPECT_EQ(EvaluateStartDistance(200, L"min(S/2,75)"), 75);
    // The letter j stands for the spacing just as S does: 200 / 4 = 50.
    EXPECT_EQ(EvaluateStartDistance(200, L"j/4"), 50);
    EXPECT_EQ(EvaluateStartDistance(200, L"(("), 25);
    FoundationOptions options;
    // A new object uses a fixed 25 for flat bars, half the spacing for vertical bars (300 / 2 =
    // 150) and min(S/2,75) for strips.
    EXPECT_EQ(options.FlatStartDistance(200), 25);
    EXPECT_EQ(options.VerticalStartDistance(300), 150);
    EXPECT_EQ(options.StripStartDistance(200), 75);
}

TEST(FoundationOptionsEval, LapLengthAndCover)
{
    testing::HostFixture host;
    host.floor.concreteGrades[1] = 35;
    host.floor.seismicGrade = 2;
    // The fake document gives anchorage lengths as multiples of the bar diameter, which is what
    // makes the results below easy to follow.
    host.document.laeFactor = 40;
    host.document.laFactor = 34;
    FoundationOptions options;
    // The default text is 45d, so a diameter of 20 gives 45 * 20 = 900.
    EXPECT_EQ(options.LapLength(RebarSpec{3, 20}), 900);
    options.lapLength.AssignString(L"1.2*lae");
    // lae is 40 * 28 = 1120, and 1.2 times that is 1344.
    EXPECT_EQ(options.LapLength(RebarSpec{3, 28}), 1344);
    EXPECT_EQ(host.document.lastAnchorageArgs, (std::vector<int>{35, 3, 1})) << "la: concrete, steel, large";
    options.lapLength.AssignString(L"la+d");
    // The half-millimetre flag must be taken off the diameter before the sum: 34 * 20 + 20 = 700.
    EXPECT_EQ(options.LapLength(RebarSpec{3, 20 | RebarSpec::kHalfMillimetre}), 34 * 20 + 20);
    options.lapLength.AssignString(L"４５d");
    // Full-width digits are not read as numbers, and an unknown letter as in 45q fails as well.
    // Both give a length of 0, not the default lap.
    EXPECT_EQ(options.LapLength(RebarSpec{3, 20}), 0);
    options.lapLength.AssignString(L"45q");
    EXPECT_EQ(options.LapLength(RebarSpec{3, 20}), 0);

    host.document.covers[0] = 50;
    const std::int32_t own = 40;
    // A cover of 0 means that none was set, so the project's 50 is used; any own value such as 40
    // goes first.
    const std::int32_t none = 0;
    EXPECT_EQ(CoverOrProjectDefault(&own), 40);
    EXPECT_EQ(CoverOrProjectDefault(&none), 50);
}

TEST(FoundationOptionVariablesTest, PublishedAddressesOutliveProjectLoads)
{
    testing::FakeApplication app;
    FoundationOptions& module = FoundationOptionsOfModule();
    ASSERT_EQ(RegisterFoundationOptionVariables(app, module), 35);
    EXPECT_EQ(app.data.size(), 35u);
    // The keys are registered already, so the second call adds nothing and returns 0.
    EXPECT_EQ(RegisterFoundationOptionVariables(app, module), 0) << "each key once";

    auto* lap = static_cast<sys::Variant*>(app.FindModuleData("KORVATH", "RebarJtdjLen"));
    auto* color = static_cast<sys::Variant*>(app.FindModuleData("KORVATH", "raftcolor"));
    // The host must hold the address of the field itself. With a copy, later changes to the
    // options would not reach those who read the variable.
    ASSERT_EQ(lap, &module.lapLength);
    ASSERT_EQ(color, &module.modelColor);

    // A project load: a fresh model reads the file and is assigned into the module's one.
    sys::XmlNode section;
    section.Parse(L"<基础工程设置 搭接长度=\"50d\"><基础模型 颜色=\"255\"/></基础工程设置>");
    FoundationOptions loaded;
    loaded.ReadXml(section);
    module.Assign(loaded);
    // The key is found in lower case too, and it still gives the same pointer after the load.
    EXPECT_EQ(app.FindModuleData("KORVATH", "rebarjtdjlen"), lap);
    EXPECT_EQ(Text(*lap), L"50d");
    EXPECT_EQ(color->ToInt(), 255);
    EXPECT_EQ(&FoundationOptionsOfModule(), &module);

    // The module's object is shared by the whole process, so it gets its defaults back. The
    // pointer taken at the start sees this change as well.
    module.Assign(FoundationOptions{});
    EXPECT_EQ(Text(*lap), L"45d");
}

} // namespace
} // namespace korvath
