// A floor's beam record in the beam settings file:
//   <楼层 楼层名称="" ID="%llu" 加密区="" 改用拉钩="0|1" 使用项目="0|1" LL箍筋保护层="%d"
//        箍筋上下保护层="%d" 箍筋左右保护层="%d" 梁端部保护层="%d" 保护层小值="" 保护层大值="">
//     <梁口吊筋 Attr="%d" 规格="2C10" 配筋=""/> <箍筋表/> <腰筋表/> <LL表/>
// The four children are read by position; the floor's name is written for people only.
#include "plugins/korvath/rules/floor_beam_settings.h"

#include "plugins/korvath/rules/xml_fields.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

void JunctionHangerSettings::Write(sys::XmlNode* parent) const
{
    sys::XmlNode* element = parent->AddChild(L"梁口吊筋");
    SetAttributeNumber(element, L"Attr", attr);
    // A spec without a diameter is left out of the file. Read then finds no attribute and keeps
    // the spec the record already has.
    if (spec.spec.DiameterMm() != 0)
        SetAttributeText(element, L"规格", std::to_wstring(spec.number) + spec.spec.Format());
    SetAttributeText(element, L"配筋", bars);
}

void JunctionHangerSettings::Read(const sys::XmlNode& element)
{
    if (!element.NameIs(L"梁口吊筋", false)) return;
    // A missing Attr reads as 0, not as the 8 that a new record starts with.
    attr = static_cast<std::uint8_t>(AttributeNumber(element, L"Attr", 0));
    if (const wchar_t* text = element.GetAttribute(L"规格", nullptr)) {
        RebarSpecN read;
        // Parsing goes into a temporary, so a text that does not parse leaves count and spec
        // untouched.
        if (RebarSpecN::ParseCount(text, &read) != 0) {
            spec.spec = read.spec;
            spec.number = read.number;
        }
    }
    ReadAttributeText(element, L"配筋", kBarsCapacity, &bars);
}

// Writes the record whole, even when useProject is set, so a floor's own values survive while it
// follows the project.
void FloorBeamSettings::Write(sys::XmlNode* parent, std::uint64_t floorId, const std::wstring& floorName) const
{
    sys::XmlNode* element = parent->AddChild(L"楼层");
    SetAttributeText(element, L"楼层名称", floorName);
    SetAttributeText(element, L"ID", std::to_wstring(floorId));
    SetAttributeText(element, L"加密区", denseZone);
    SetAttributeNumber(element, L"改用拉钩", useTieBars ? 1 : 0);
    SetAttributeNumber(element, L"使用项目", useProject ? 1 : 0);
    SetAttributeNumber(element, L"LL箍筋保护层", llStirrupCover);
    SetAttributeNumber(element, L"箍筋上下保护层", stirrupCoverTopBottom);
    SetAttributeNumber(element, L"箍筋左右保护层", stirrupCoverSides);
    SetAttributeNumber(element, L"梁端部保护层", beamEndCover);
    SetAttributeText(element, L"保护层小值", coverSmall);
    SetAttributeText(element, L"保护层大值", coverLarge);
    // The order of these four calls is part of the format, because Read takes the children by
    // index. A new child can only go at the end without shifting the others.
    hangerBars.Write(element);
    stirrupTable.WriteXml(element);
    sideBarTable.WriteXml(element);
    llTable.WriteXml(element);
}

// Fills the record in place. Numbers missing from the element get the defaults given here, while
// missing children leave their parts as they were, so the starting state of the record matters.
std::uint64_t FloorBeamSettings::Read(const sys::XmlNode& element)
{
    const std::uint64_t floorId = AttributeId(element, L"ID", 0);
    ReadAttributeText(element, L"加密区", kDenseZoneCapacity, &denseZone);
    useTieBars = AttributeNumber(element, L"改用拉钩", 0) > 0;
    // Without the attribute the floor follows the project, so its own covers stay out of use.
    useProject = AttributeNumber(element, L"使用项目", 1) > 0;
    // The casts narrow without a range check: this field keeps the low eight bits, the covers
    // below sixteen.
    llStirrupCover = static_cast<std::uint8_t>(AttributeNumber(element, L"LL箍筋保护层", 30));
    stirrupCoverTopBottom = static_cast<std::int16_t>(AttributeNumber(element, L"箍筋上下保护层", 25));
    stirrupCoverSides = static_cast<std::int16_t>(AttributeNumber(element, L"箍筋左右保护层", 25));
    // Files from before the value was stored meant 25.
    beamEndCover = static_cast<std::int16_t>(AttributeNumber(element, L"梁端部保护层", 25));
    ReadAttributeText(element, L"保护层小值", kCoverCapacity, &coverSmall);
    ReadAttributeText(element, L"保护层大值", kCoverCapacity, &coverLarge);
    // Each child is optional. The hanger record also checks the element's name and ignores a
    // different element in this place.
    if (const sys::XmlNode* child = element.Child(0)) hangerBars.Read(*child);
    if (const sys::XmlNode* child = element.Child(1)) stirrupTable.ReadXml(*child);
    if (const sys::XmlNode* child = element.Child(2)) sideBarTable.ReadXml(*child);
    if (const sys::XmlNode* child = element.Child(3)) llTable.ReadXml(*child);
    return floorId;
}

} // namespace korvath
