#include "plugins/korvath/foundation/section_fields.h"

#include <climits>
#include <cmath>

#include "plugins/korvath/rules/xml_fields.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

int SectionInt(const sys::XmlNode& element, const wchar_t* name, int missing) {
    const std::int64_t value = AttributeNumber(element, name, missing);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::wstring SectionText(const sys::XmlNode& element, const wchar_t* name) {
    return AttributeText(element, name, L"", kSectionTextCapacity);
}

std::wstring SectionTextOr(const sys::XmlNode& element, const wchar_t* name, const wchar_t* missing) {
    return AttributeText(element, name, missing, kSectionTextCapacity);
}

bool SectionHas(const sys::XmlNode& element, const wchar_t* name) {
    return HasAttribute(element, name);
}

void WriteSectionInt(sys::XmlNode& element, const wchar_t* name, int value) {
    element.SetAttributeF(name, L"%d", value);
}

void WriteSectionText(sys::XmlNode& element, const wchar_t* name, const std::wstring& text) {
    element.SetAttribute(name, text.c_str());
}

void ReadSpacingBars(const sys::XmlNode& element, const wchar_t* name, RebarSpecN* bars) {
    const std::wstring text = SectionText(element, name);
    RebarSpecN read;
    if (!text.empty() && RebarSpecN::ParseSpacing(text, &read)) *bars = read;
}

void WriteSpacingBars(sys::XmlNode& element, const wchar_t* name, const RebarSpecN& bars) {
    if (bars.spec.IsEmpty()) return;
    // A spec without its "@" does not read as a spacing form, so a spacing of 0 read from a
    // file ("C6@0") is written as it was read rather than as the spec alone.
    std::wstring text = bars.FormatSpacing();
    if (bars.number == 0) text += L"@0";
    WriteSectionText(element, name, text);
}

void ReadAltBars(const sys::XmlNode& element, const wchar_t* name, AltBarSpec* bars) {
    const std::wstring text = SectionText(element, name);
    AltBarSpec read;
    if (!text.empty() && AltBarSpec::Parse(text, &read)) *bars = read;
}

void WriteAltBars(sys::XmlNode& element, const wchar_t* name, const AltBarSpec& bars) {
    if (!bars.IsEmpty()) WriteSectionText(element, name, bars.Format());
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

int TruncateSizeToInt(double value) {
    // Far below what a drawing can mean and far above the noise of doubles at a building's
    // size (a few 1e-12 mm at 100 m).
    constexpr double kNoise = 1e-6;
    return TruncateToInt(value + std::copysign(kNoise, value));
}

} // namespace korvath
