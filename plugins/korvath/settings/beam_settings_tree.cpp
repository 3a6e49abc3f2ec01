#include "plugins/korvath/settings/beam_settings_tree.h"

#include <string>
#include <utility>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/settings/common_text_node.h"
#include "plugins/korvath/settings/common_uint16_node.h"
#include "plugins/korvath/settings/common_uint32_node.h"
#include "plugins/korvath/settings/common_uint8_node.h"
#include "plugins/korvath/settings/node_array.h"
#include "plugins/korvath/settings/settings_row_store.h"

namespace korvath {

namespace {

std::unique_ptr<CommonNode> Text(const std::wstring& text, int id)
{
    return std::make_unique<CommonTextNode>(text.c_str(), id);
}

std::unique_ptr<CommonNode> Byte(int value, int id)
{
    return std::make_unique<CommonUINT8Node>(static_cast<std::uint8_t>(value), id);
}

std::unique_ptr<CommonNode> Word(int value, int id)
{
    return std::make_unique<CommonUINT16Node>(static_cast<std::uint16_t>(value), id);
}

std::unique_ptr<CommonNode> Color(int value, int id)
{
    return std::make_unique<CommonUINT32Node>(static_cast<std::uint32_t>(value), id);
}

std::unique_ptr<CommonNode> Plain(int id)
{
    return std::make_unique<CommonNode>(id);
}

template <typename... Children>
std::unique_ptr<CommonNode> Group(int id, bool expanded, Children... children)
{
    auto group = std::make_unique<NodeArray>(id, expanded);
    (group->Add(std::move(children)), ...);
    return group;
}

} // namespace

SettingsRows BuildBeamSettingsTree(const BeamSettings& s)
{
    const JunctionHangerSettings& hanger = s.hangerBars;
    const std::wstring hangerSpec = std::to_wstring(hanger.spec.number) + hanger.spec.spec.Format();
    SettingsRows rows;
    rows.push_back(Plain(33));
    rows.push_back(Byte(s.straightAnchorageExtra, 81));
    rows.push_back(Group(3, true, Text(s.lapLength, 300001), Text(s.throughBarLap, 300003),
                         Text(s.erectionBarLap, 300002), Plain(6)));
    rows.push_back(Byte(s.label & 0x01, 24));
    rows.push_back(Byte(s.label >> 4, 30));
    rows.push_back(Plain(40));
    rows.push_back(Byte(s.FoundationBeamHook5D() ? 1 : 0, 25));
    for (int id : {35, 36, 37, 39, 71, 27})
        rows.push_back(Plain(id));
    rows.push_back(Text(s.tieBar, 10));
    rows.push_back(Byte(s.topFloorLLStirrupSpacing, 12));
    rows.push_back(Byte(s.beamSupportNoDense != 0 ? 1 : 0, 61));
    rows.push_back(Group(11, true, Byte(s.innerStirrupMode, 13), Byte(s.innerStirrupWidening, 14),
                         Text(FormatByteList(s.innerStirrupRounding), 15)));
    rows.push_back(Group(16, true, Plain(34), Byte(hanger.attr, 17), Text(hanger.bars, 19), Text(hangerSpec, 18)));
    rows.push_back(Plain(75));
    rows.push_back(Plain(80));
    rows.push_back(Text(s.variableSectionAnchorage, 87));
    rows.push_back(Group(20, false, Text(s.padSpec, 200001), Byte(s.PadCalculate() ? 1 : 0, 200002)));
    rows.push_back(Group(82, false, Byte(s.ReverseThreadEnds(), 82001), Plain(82002)));
    rows.push_back(Group(74, true, Byte(s.foldedBreakAngle, 740002), Byte(s.breakToFarSide, 740001),
                         Text(s.foldedAnchorage, 740003), Text(s.foldedMinimumHook, 740004)));
    rows.push_back(Byte(s.barAngle, 90));
    rows.push_back(Group(7, true, Word(s.projectingLength1, 70000001), Word(s.projectingLength2, 70000002)));
    rows.push_back(Group(70, true, Byte(s.TopBarJointZoned() ? 1 : 0, 70001),
                         Byte(s.BottomBarJointZoned() ? 1 : 0, 70002)));
    rows.push_back(Group(66, false, Byte(s.Continuity(BeamSettings::kContinuitySide), 66003),
                         Byte(s.Continuity(BeamSettings::kContinuityNonLBottom), 66001),
                         Byte(s.Continuity(BeamSettings::kContinuityLBottom), 66002)));
    // The page puts its table row here, built on its own copy of the table (BeamPageForm).
    rows.push_back(Plain(41));
    rows.push_back(Byte(s.autoReference & 0x01, 91));
    rows.push_back(Group(59, true, Color(s.colorDefault, 59001), Color(s.colorComputed, 59002),
                         Color(s.colorReferenced, 59005), Color(s.colorError, 59003),
                         Color(s.colorExported, 59004), Byte(s.transparency, 60)));
    return rows;
}

SettingsRows BuildFloorSettingsRows(const FloorBeamSettings& floor)
{
    SettingsRows rows;
    rows.push_back(Plain(72));
    rows.push_back(Text(floor.denseZone, 29));
    rows.push_back(Byte(floor.hangerBars.attr, 17000));
    rows.push_back(Text(floor.hangerBars.bars, 19000));
    return rows;
}

void ApplyBeamSettingsRows(SettingsRows& rows, BeamSettings* settings)
{
    for (auto& row : rows)
        StoreRowToSettings(*row, settings);
}

void ApplyFloorSettingsRows(SettingsRows& rows, FloorBeamSettings* floor)
{
    for (auto& row : rows)
        StoreRowToSettings(*row, floor);
}

} // namespace korvath
