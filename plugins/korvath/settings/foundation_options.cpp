#include "plugins/korvath/settings/foundation_options.h"

#include <cerrno>
#include <climits>
#include <cwchar>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/value_conversions.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/expression_evaluator_a.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace korvath {

namespace {

constexpr int kMeshColor = 64642;
constexpr int kMiddleColor = 8421440;
constexpr int kModelColor = 226756;

// The wide-text integer conversion of the settings files: blanks, a sign and digits; any
// other start reads 0, and numbers beyond the int range are held to it.
int ReadDecimal(const wchar_t* text)
{
    if (text == nullptr) return 0;
    wchar_t* end = nullptr;
    errno = 0;
    const long long value = std::wcstoll(text, &end, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

const wchar_t* TextOf(const sys::Variant& v)
{
    const wchar_t* text = v.GetString();
    return text != nullptr ? text : L"";
}

void SetFill(sys::XmlNode& node, int fillType)
{
    const int low = fillType & 0xFF;
    if (low == 0) {
        node.SetAttribute(L"类型", L"纯色填充");
    } else {
        node.SetAttributeF(L"类型", L"类型%d", low);
    }
}

int FoundationOptionInt(const sys::XmlNode& node, const wchar_t* name, int fallback)
{
    const wchar_t* text = node.GetAttribute(name, nullptr);
    return text != nullptr ? ReadDecimal(text) : fallback;
}

// "纯色填充" is 0; any other text is the number after its first two characters ("类型3").
int ReadFill(const sys::XmlNode& node, const wchar_t* fallback)
{
    const std::wstring text = node.GetAttribute(L"类型", fallback);
    if (text == L"纯色填充") return 0;
    return text.size() > 2 ? ReadDecimal(text.c_str() + 2) : 0;
}

void ReadText(const sys::XmlNode& node, const wchar_t* name, const wchar_t* fallback, sys::Variant& field)
{
    field.AssignString(node.GetAttribute(name, fallback));
}

void WriteMeshColors(const FoundationOptions& o, sys::XmlNode& child)
{
    WriteSectionInt(child, L"面筋X", o.meshColorTopX.ToInt());
    WriteSectionInt(child, L"面筋Y", o.meshColorTopY.ToInt());
    WriteSectionInt(child, L"面加筋", o.meshColorTopExtra.ToInt());
    WriteSectionInt(child, L"底筋X", o.meshColorBottomX.ToInt());
    WriteSectionInt(child, L"底筋Y", o.meshColorBottomY.ToInt());
    WriteSectionInt(child, L"底加筋", o.meshColorBottomExtra.ToInt());
    WriteSectionInt(child, L"中筋X", o.meshColorMiddleX.ToInt());
    WriteSectionInt(child, L"中筋Y", o.meshColorMiddleY.ToInt());
    WriteSectionInt(child, L"集水坑", o.pitBarColor.ToInt());
    WriteSectionInt(child, L"下柱墩", o.pierBarColor.ToInt());
}

void ReadMeshColors(FoundationOptions& o, const sys::XmlNode& child)
{
    o.meshColorTopX.AssignInt(FoundationOptionInt(child, L"面筋X", kMeshColor));
    o.meshColorTopY.AssignInt(FoundationOptionInt(child, L"面筋Y", kMeshColor));
    o.meshColorTopExtra.AssignInt(FoundationOptionInt(child, L"面加筋", kMeshColor));
    o.meshColorBottomX.AssignInt(FoundationOptionInt(child, L"底筋X", kMeshColor));
    o.meshColorBottomY.AssignInt(FoundationOptionInt(child, L"底筋Y", kMeshColor));
    o.meshColorBottomExtra.AssignInt(FoundationOptionInt(child, L"底加筋", kMeshColor));
    o.meshColorMiddleX.AssignInt(FoundationOptionInt(child, L"中筋X", kMiddleColor));
    o.meshColorMiddleY.AssignInt(FoundationOptionInt(child, L"中筋Y", kMiddleColor));
    o.pitBarColor.AssignInt(FoundationOptionInt(child, L"集水坑", 8388863));
    o.pierBarColor.AssignInt(FoundationOptionInt(child, L"下柱墩", 33023));
}

} // namespace

FoundationOptions::FoundationOptions()
{
    protrudeLength1.AssignInt(1000);
    protrudeLength2.AssignInt(2000);
    for (sys::Variant* v : {&meshColorTopX, &meshColorTopY, &meshColorTopExtra, &meshColorBottomX, &meshColorBottomY,
                            &meshColorBottomExtra}) {
        v->AssignInt(kMeshColor);
    }
    meshColorMiddleX.AssignInt(kMiddleColor);
    meshColorMiddleY.AssignInt(kMiddleColor);
    pitBarColor.AssignInt(8388863);
    pierBarColor.AssignInt(33023);
    fontSizeNumber.AssignInt(200);
    fontSizeJoint.AssignInt(100);
    fontSizeLength.AssignInt(200);
    fontSizeEnd.AssignInt(100);
    modelColor.AssignInt(kModelColor);
    modelFillType.AssignInt(1);
    modelTransparency.AssignInt(50);
    pierColor.AssignInt(kModelColor);
    pierFillType.AssignInt(1);
    pierTransparency.AssignInt(50);
    pierBarMode.AssignInt(0);
    anchorHookLength.AssignString(L"50");
    verticalFaceHookLength.AssignString(L"10d");
    pileCapColor.AssignInt(kModelColor);
    pileCapFillType.AssignInt(3);
    pileCapTransparency.AssignInt(50);
    lapLength.AssignString(L"45d");
    endJointThread.AssignInt(1);
    startDistanceFlat.AssignString(L"25");
    startDistanceSlope.AssignString(L"S/2");
    startDistanceSlopeEnd.AssignString(L"S/2");
    startDistanceVertical.AssignString(L"S/2");
    startDistanceVerticalEnd.AssignString(L"S/2");
}

void FoundationOptions::Assign(const FoundationOptions& other)
{
    if (&other != this) *this = other;
}

void FoundationOptions::WriteXml(sys::XmlNode& section) const
{
    section.SetAttribute(L"搭接长度", TextOf(lapLength));
    const int thread = endJointThread.ToInt();
    section.SetAttribute(L"端部接头反丝", thread == 0 ? L"不启用" : (thread == 1 ? L"全部" : L"仅分区"));
    section.SetAttribute(L"承台箍口5D", pileCapStirrup5d != 0 ? L"启用" : L"不启用");
    section.SetAttribute(L"平面起步距", TextOf(startDistanceFlat));
    section.SetAttribute(L"斜面起步距", TextOf(startDistanceSlope));
    section.SetAttribute(L"斜面起步距终", TextOf(startDistanceSlopeEnd));
    section.SetAttribute(L"垂面起步距", TextOf(startDistanceVertical));
    section.SetAttribute(L"垂面起步距终", TextOf(startDistanceVerticalEnd));
    WriteSectionInt(section, L"甩筋长度1", static_cast<int>(protrudeLength1.ToUInt() & 0xFFFF));
    WriteSectionInt(section, L"甩筋长度2", static_cast<int>(protrudeLength2.ToUInt() & 0xFFFF));
    section.SetAttribute(L"锚固弯钩长度", TextOf(anchorHookLength));
    section.SetAttribute(L"垂直面弯钩长度", TextOf(verticalFaceHookLength));

    WriteMeshColors(*this, *section.AddChild(L"钢筋网颜色"));

    sys::XmlNode* fonts = section.AddChild(L"排布图字体");
    WriteSectionInt(*fonts, L"编号规格", static_cast<int>(fontSizeNumber.ToUInt() & 0xFFFF));
    WriteSectionInt(*fonts, L"接头", static_cast<int>(fontSizeJoint.ToUInt() & 0xFFFF));
    WriteSectionInt(*fonts, L"长度", static_cast<int>(fontSizeLength.ToUInt() & 0xFFFF));
    WriteSectionInt(*fonts, L"端部", static_cast<int>(fontSizeEnd.ToUInt() & 0xFFFF));

    sys::XmlNode* model = section.AddChild(L"基础模型");
    WriteSectionInt(*model, L"颜色", modelColor.ToInt());
    SetFill(*model, modelFillType.ToInt());
    WriteSectionInt(*model, L"透明度", modelTransparency.ToInt() & 0xFF);

    sys::XmlNode* footing = section.AddChild(L"独立基础");
    WriteSectionInt(*footing, L"颜色", footingColor);
    SetFill(*footing, footingFillType);
    WriteSectionInt(*footing, L"透明度", footingTransparency);

    sys::XmlNode* pileCap = section.AddChild(L"承台基础");
    WriteSectionInt(*pileCap, L"颜色", pileCapColor.ToInt());
    SetFill(*pileCap, pileCapFillType.ToInt());
    WriteSectionInt(*pileCap, L"透明度", pileCapTransparency.ToInt() & 0xFF);

    sys::XmlNode* pier = section.AddChild(L"下柱墩");
    WriteSectionInt(*pier, L"颜色", pierColor.ToInt());
    SetFill(*pier, pierFillType.ToInt());
    WriteSectionInt(*pier, L"透明度", pierTransparency.ToInt() & 0xFF);
    pier->SetAttribute(L"模式", pierBarMode.ToInt() != 0 ? L"常规模式" : L"放射筋模式");

    WriteSectionInt(*section.AddChild(L"条形基础"), L"端部保护层", stripEndCover);

    section.SetAttribute(L"起步距", stripStartDistance.c_str());
}

void FoundationOptions::ReadXml(const sys::XmlNode& section)
{
    ReadText(section, L"搭接长度", L"45d", lapLength);
    endJointThread.AssignInt(0);
    const std::wstring thread = section.GetAttribute(L"端部接头反丝", L"启用");
    if (thread == L"启用" || thread == L"全部") {
        endJointThread.AssignInt(1);
    } else if (thread == L"仅分区") {
        endJointThread.AssignInt(2);
    }
    pileCapStirrup5d = std::wstring(section.GetAttribute(L"承台箍口5D", L"启用")) == L"启用" ? 1 : 0;
    ReadText(section, L"平面起步距", L"25", startDistanceFlat);
    ReadText(section, L"斜面起步距", L"S/2", startDistanceSlope);
    ReadText(section, L"斜面起步距终", L"S/2", startDistanceSlopeEnd);
    ReadText(section, L"垂面起步距", L"S/2", startDistanceVertical);
    ReadText(section, L"垂面起步距终", L"S/2", startDistanceVerticalEnd);
    // A hand-made file may hold more than 16 bits; the 16-bit field keeps the low ones.
    protrudeLength1.AssignUInt16(FoundationOptionInt(section, L"甩筋长度1", 1000));
    protrudeLength2.AssignUInt16(FoundationOptionInt(section, L"甩筋长度2", 2000));
    ReadText(section, L"锚固弯钩长度", L"50", anchorHookLength);
    ReadText(section, L"垂直面弯钩长度", L"10d", verticalFaceHookLength);

    // The colour, fill and transparency that the model, pile cap and pier children hold alike.
    const auto readLook = [](const sys::XmlNode& child, const wchar_t* fillKey, sys::Variant& color,
                             sys::Variant& fill, sys::Variant& transparency) {
        color.AssignInt(FoundationOptionInt(child, L"颜色", kModelColor));
        fill.AssignInt(ReadFill(child, fillKey));
        transparency.AssignInt(FoundationOptionInt(child, L"透明度", 50));
    };
    sys::ReadSettingsChildren(
        section, {{L"钢筋网颜色", [this](const sys::XmlNode& child) { ReadMeshColors(*this, child); }},
                  {L"排布图字体",
                   [this](const sys::XmlNode& child) {
                       fontSizeNumber.AssignInt(FoundationOptionInt(child, L"编号规格", 200));
                       fontSizeJoint.AssignInt(FoundationOptionInt(child, L"接头", 100));
                       fontSizeLength.AssignInt(FoundationOptionInt(child, L"长度", 200));
                       fontSizeEnd.AssignInt(FoundationOptionInt(child, L"端部", 100));
                   }},
                  {L"基础模型",
                   [this, &readLook](const sys::XmlNode& child) {
                       readLook(child, L"类型1", modelColor, modelFillType, modelTransparency);
                   }},
                  {L"独立基础",
                   [this](const sys::XmlNode& child) {
                       footingColor = FoundationOptionInt(child, L"颜色", kModelColor);
                       footingFillType = static_cast<std::uint8_t>(ReadFill(child, L"类型2"));
                       footingTransparency = static_cast<std::uint8_t>(FoundationOptionInt(child, L"透明度", 50));
                   }},
                  {L"承台基础",
                   [this, &readLook](const sys::XmlNode& child) {
                       readLook(child, L"类型3", pileCapColor, pileCapFillType, pileCapTransparency);
                   }},
                  {L"条形基础",
                   [this, &section](const sys::XmlNode& child) {
                       stripEndCover = static_cast<std::uint8_t>(FoundationOptionInt(child, L"端部保护层", 25));
                       // The start distance stands on the section element itself, not on this child.
                       stripStartDistance = section.GetAttribute(L"起步距", L"min(S/2,75)");
                   }},
                  {L"下柱墩", [this, &readLook](const sys::XmlNode& child) {
                       readLook(child, L"类型1", pierColor, pierFillType, pierTransparency);
                       if (std::wstring(child.GetAttribute(L"模式", L"放射筋模式")) == L"常规模式")
                           pierBarMode.AssignInt(1);
                   }}});
}

int FoundationOptions::LapLength(RebarSpec bar) const
{
    const int d = bar.DiameterMm();
    const int big = d > 25 ? 1 : 0;
    const int grade = bar.grade;
    const int concrete = FloorConcreteGrade(0, kFamilyFoundation);
    const int seismic = FloorSeismicGrade(0);
    int laeFactor = 0;
    int laFactor = 0;
    if (sys::Document* document = sys::OpenDocument()) {
        document->Query(4, &laeFactor, concrete, grade, seismic, big);
        document->Query(2, &laFactor, concrete, grade, big);
    }
    char text[256];
    if (WideToAscii(TextOf(lapLength), text) == 0) return 0;
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", d);
    sys::SetExpressionVariable(variables, "lae", static_cast<double>(laeFactor) * d);
    sys::SetExpressionVariable(variables, "la", static_cast<double>(laFactor) * d);
    int result = 0;
    DoubleToIntOrZero(sys::EvaluateExpressionA(&variables, text, sys::ExpressionBuiltinFunction), &result);
    return result;
}

int FoundationOptions::FlatStartDistance(int spacing) const
{
    return EvaluateStartDistance(spacing, TextOf(startDistanceFlat));
}

int FoundationOptions::VerticalStartDistance(int spacing) const
{
    return EvaluateStartDistance(spacing, TextOf(startDistanceVertical));
}

int FoundationOptions::StripStartDistance(int spacing) const
{
    return EvaluateStartDistance(spacing, stripStartDistance.c_str());
}

int EvaluateStartDistance(int spacing, const wchar_t* expression)
{
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "j", spacing);
    sys::SetExpressionVariable(variables, "s", spacing);
    int value = 0;
    DoubleToIntOrZero(sys::EvaluateExpression(variables, expression, sys::ExpressionBuiltinFunction), &value);
    return value >= 1 ? value : 25;
}

int CoverOrProjectDefault(const std::int32_t* cover)
{
    if (cover != nullptr && *cover != 0) return *cover;
    int project = 0;
    ProjectCoverText(&project, 0, nullptr);
    return project;
}

} // namespace korvath
