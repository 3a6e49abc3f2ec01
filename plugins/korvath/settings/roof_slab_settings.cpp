#include "plugins/korvath/settings/roof_slab_settings.h"

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/value_conversions.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/expression_evaluator_a.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

constexpr int kSlabFamily = 5;
constexpr int kNoStartDistance = 25;

int Evaluate(const std::wstring& text, const sys::ExpressionVariables& variables) {
    char narrow[256];
    if (WideToAscii(text, narrow) == 0) return 0;
    int result = 0;
    DoubleToIntOrZero(sys::EvaluateExpressionA(&variables, narrow, sys::ExpressionBuiltinFunction), &result);
    return result;
}

void SetText(sys::XmlNode& node, const wchar_t* name, const std::wstring& text) {
    if (!text.empty()) node.SetAttribute(name, text.c_str());
}

int RoofSlabSettingsReadInt(const sys::XmlNode& node, const wchar_t* name, int fallback) {
    const wchar_t* text = node.GetAttribute(name, nullptr);
    return text != nullptr ? ReadDecimalText(text) : fallback;
}

std::uint16_t ReadU16(const sys::XmlNode& node, const wchar_t* name, int fallback) {
    return static_cast<std::uint16_t>(RoofSlabSettingsReadInt(node, name, fallback));
}

std::wstring RoofSlabSettingsReadText(const sys::XmlNode& node, const wchar_t* name,
                                      const wchar_t* fallback) {
    std::wstring text = node.GetAttribute(name, fallback);
    if (text.size() > 254) text.resize(254);
    return text;
}

} // namespace

RoofSlabSettings& ModuleRoofSlabSettings() {
    static RoofSlabSettings settings;
    return settings;
}

int RoofSlabProjectSettings::LabelMode(bool middle) const {
    return middle ? (coverLabelModes >> 2) & 3 : coverLabelModes & 3;
}

void RoofSlabProjectSettings::SetLabelMode(const std::wstring& text, bool middle) {
    const int mode = text == L"到支座边" ? 0 : (text == L"到支座中" ? 1 : 2);
    if (!middle) {
        coverLabelModes = static_cast<std::uint8_t>((coverLabelModes & ~3) | mode);
    } else if (mode != 2) {
        coverLabelModes = static_cast<std::uint8_t>((coverLabelModes & ~12) | (mode << 2));
    }
}

std::wstring RoofSlabProjectSettings::LabelModeText(bool middle) const {
    switch (LabelMode(middle)) {
    case 0:
        return L"到支座边";
    case 1:
        return L"到支座中";
    case 2:
        return L"钢筋长";
    default:
        return std::wstring();
    }
}

int RoofSlabProjectSettings::StartDistance(int spacing, int barKind) const {
    const std::wstring& text = barKind == kTopBars
                                   ? topStartDistance
                                   : (barKind == kCoverBars ? coverStartDistance : bottomStartDistance);
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "s", spacing);
    sys::SetExpressionVariable(variables, "j", spacing);
    const int value = Evaluate(text, variables);
    return value >= 1 ? value : kNoStartDistance;
}

int RoofSlabProjectSettings::HookLength(RebarSpec bar, int hookKind) const {
    const std::wstring* text = nullptr;
    switch (hookKind) {
    case 0:
        text = &topEndHook;
        break;
    case 1:
        text = &topInnerCornerHook;
        break;
    case 2:
        text = &bottomInnerCornerHook;
        break;
    case 3:
        text = &coverMidSlabHook;
        break;
    case 4:
        text = &coverSupportHook;
        break;
    default:
        return 0;
    }
    sys::ExpressionVariables variables;
    BindAnchorageVariables(variables, bar);
    return Evaluate(*text, variables);
}

int RoofSlabProjectSettings::BottomAnchorage(RebarSpec bar, int width) const {
    sys::ExpressionVariables variables;
    BindAnchorageVariables(variables, bar);
    sys::SetExpressionVariable(variables, "w", width);
    return Evaluate(bottomAnchorage, variables);
}

void BindAnchorageVariables(sys::ExpressionVariables& variables, RebarSpec bar) {
    const int d = bar.DiameterMm();
    const int large = d > 25 ? 1 : 0;
    const int concrete = FloorConcreteGrade(0, kSlabFamily);
    const int grade = bar.grade;
    int laeFactor = 0;
    int laFactor = 0;
    if (sys::Document* document = sys::OpenDocument()) {
        document->Query(4, &laeFactor, concrete, grade, FloorSeismicGrade(0), large);
        document->Query(2, &laFactor, concrete, grade, large);
    }
    sys::SetExpressionVariable(variables, "lae", static_cast<double>(laeFactor) * d);
    sys::SetExpressionVariable(variables, "la", static_cast<double>(laFactor) * d);
    sys::SetExpressionVariable(variables, "d", d);
}

std::uint8_t RoofSlabCover() {
    std::uint8_t cover[4] = {};
    if (sys::Document* document = sys::OpenDocument()) document->Query(9, cover, 6);
    return cover[0];
}

void RoofSlabProjectSettings::WriteXml(sys::XmlNode& element) const {
    sys::XmlNode* one = element.AddChild(L"设置一");
    WriteSectionInt(*one, L"忽略柱脚长度", ignoreColumnFootLength);
    WriteSectionInt(*one, L"删除长度", deleteLength);
    SetText(*one, L"搭接长度", lapLength);
    sys::XmlNode* top = element.AddChild(L"面筋");
    WriteSectionInt(*top, L"端部缩进", topEndIndent);
    SetText(*top, L"起步距", topStartDistance);
    SetText(*top, L"阴角弯钩", topInnerCornerHook);
    SetText(*top, L"端部弯钩", topEndHook);
    WriteSectionInt(*top, L"颜色", topColor);
    sys::XmlNode* bottom = element.AddChild(L"底筋");
    SetText(*bottom, L"起步距", bottomStartDistance);
    SetText(*bottom, L"锚固", bottomAnchorage);
    SetText(*bottom, L"阴角弯钩", bottomInnerCornerHook);
    WriteSectionInt(*bottom, L"颜色", bottomColor);
    sys::XmlNode* cover = element.AddChild(L"盖筋");
    SetText(*cover, L"起步距", coverStartDistance);
    SetText(*cover, L"支座弯钩", coverSupportHook);
    SetText(*cover, L"板中弯钩", coverMidSlabHook);
    WriteSectionInt(*cover, L"支座扣减", coverSupportDeduction);
    WriteSectionInt(*cover, L"颜色", coverColor);
    SetText(*cover, L"边部标注", LabelModeText(false));
    SetText(*cover, L"中部标注", LabelModeText(true));
}

void RoofSlabProjectSettings::ReadXml(const sys::XmlNode& element) {
    const RoofSlabProjectSettings d;
    sys::ReadSettingsChildren(
        element,
        {{L"设置一",
          [this, &d](const sys::XmlNode& child) {
              ignoreColumnFootLength = ReadU16(child, L"忽略柱脚长度", d.ignoreColumnFootLength);
              deleteLength = ReadU16(child, L"删除长度", d.deleteLength);
              lapLength = RoofSlabSettingsReadText(child, L"搭接长度", d.lapLength.c_str());
          }},
         {L"面筋",
          [this, &d](const sys::XmlNode& child) {
              topEndIndent = ReadU16(child, L"端部缩进", d.topEndIndent);
              topStartDistance = RoofSlabSettingsReadText(child, L"起步距", d.topStartDistance.c_str());
              topInnerCornerHook = RoofSlabSettingsReadText(child, L"阴角弯钩", d.topInnerCornerHook.c_str());
              topEndHook = RoofSlabSettingsReadText(child, L"端部弯钩", d.topEndHook.c_str());
              topColor = RoofSlabSettingsReadInt(child, L"颜色", d.topColor);
          }},
         {L"底筋",
          [this, &d](const sys::XmlNode& child) {
              bottomStartDistance = RoofSlabSettingsReadText(child, L"起步距", d.bottomStartDistance.c_str());
              bottomAnchorage = RoofSlabSettingsReadText(child, L"锚固", d.bottomAnchorage.c_str());
              bottomInnerCornerHook =
                  RoofSlabSettingsReadText(child, L"阴角弯钩", d.bottomInnerCornerHook.c_str());
              bottomColor = RoofSlabSettingsReadInt(child, L"颜色", d.bottomColor);
          }},
         {L"盖筋", [this, &d](const sys::XmlNode& child) {
              coverStartDistance = RoofSlabSettingsReadText(child, L"起步距", d.coverStartDistance.c_str());
              // A file without it means the older default.
              coverSupportHook = RoofSlabSettingsReadText(child, L"支座弯钩", L"100");
              coverMidSlabHook = RoofSlabSettingsReadText(child, L"板中弯钩", d.coverMidSlabHook.c_str());
              coverSupportDeduction = ReadU16(child, L"支座扣减", d.coverSupportDeduction);
              coverColor = RoofSlabSettingsReadInt(child, L"颜色", d.coverColor);
              SetLabelMode(RoofSlabSettingsReadText(child, L"边部标注", L"到支座边"), false);
              SetLabelMode(RoofSlabSettingsReadText(child, L"中部标注", L"到支座边"), true);
          }}});
}

} // namespace korvath
