/*
 * Packs and unpacks the flag bytes of the beam rules, keeps the layer name sets, and finds side
 * bars and stirrups for a section. A lookup tries the current floor's table before the project's,
 * except that LL beams have one side-bar table of their own. On a thread with a calculation batch,
 * the floor record that lookups read and the module's settings both come from that batch. The
 * byte-list functions at the end convert between text and small numbers.
 */
#include "plugins/korvath/rules/beam_settings.h"

#include <algorithm>

#include "plugins/korvath/rules/batch_rules.h"
#include "plugins/korvath/rules/beam_rule_host.h"

namespace korvath {

namespace {

bool AddOnce(std::vector<std::wstring>& list, const std::wstring& name)
{
    if (std::find(list.begin(), list.end(), name) != list.end()) return false;
    list.push_back(name);
    return true;
}

bool Contains(const std::vector<std::wstring>& list, const std::wstring& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The two bits of a continuity group.
int ContinuityShift(int group)
{
    return group == BeamSettings::kContinuityLBottom ? 2 : group == BeamSettings::kContinuitySide ? 4 : 0;
}

} // namespace

BeamSettings::BeamSettings()
{
    hangerBars.Reset();
}

bool BeamSettings::AddBeamLineLayer(const std::wstring& name)
{
    return AddOnce(beamLineLayers, name);
}

bool BeamSettings::AddLeaderLineLayer(const std::wstring& name)
{
    return AddOnce(leaderLineLayers, name);
}

bool BeamSettings::AddHangerMarkLayer(const std::wstring& name)
{
    return AddOnce(hangerMarkLayers, name);
}

int BeamSettings::LayerKindOf(const std::wstring& name) const
{
    // Adding checks just the one list, so a name can stand in several; the order of these tests
    // then decides its kind.
    if (Contains(beamLineLayers, name)) return 1;
    if (Contains(leaderLineLayers, name)) return 2;
    if (Contains(hangerMarkLayers, name)) return 3;
    return 0;
}

int BeamSettings::ReverseThreadEnds() const
{
    if ((optionFlags & kReverseThreadAll) != 0) return 1;
    if ((optionFlags & kReverseThreadZoned) != 0) return 2;
    return 0;
}

void BeamSettings::SetReverseThreadEnds(int mode)
{
    // Both bits are rewritten, so a mode other than 1 or 2 clears them. If both are set in a
    // stored byte, the reader above gives 1.
    SetBit(optionFlags, kReverseThreadAll, mode == 1);
    SetBit(optionFlags, kReverseThreadZoned, mode == 2);
}

int BeamSettings::Continuity(int group) const
{
    return (continuityFlags >> ContinuityShift(group)) & 0x03;
}

void BeamSettings::SetContinuity(int group, int mode)
{
    const int shift = ContinuityShift(group);
    // Clamping keeps the value inside its two bits: for group 1 (shift 2), an unclamped 5 would
    // become 20 and set a bit of the side group. Clamped to 2 it becomes 8.
    const int value = std::clamp(mode, 0, 2);
    continuityFlags = static_cast<std::uint8_t>((continuityFlags & ~(0x03 << shift)) | (value << shift));
}

void BeamSettings::SetSteelColumnType(int type)
{
    steelColumn = static_cast<std::uint8_t>((steelColumn & ~0x07) | (type & 0x07));
}

bool BeamSettings::SteelColumnConnection(int part) const
{
    if (part < 1 || part > 3) return false;
    // Parts 1 to 3 map to bits 4 to 6, clear of the type in bits 0 to 2.
    return (steelColumn & (1 << (part + 3))) != 0;
}

void BeamSettings::ToggleSteelColumnConnection(int part)
{
    if (part < 1 || part > 3) return;
    steelColumn = static_cast<std::uint8_t>(steelColumn ^ (1 << (part + 3)));
}

FloorBeamSettings& BeamSettings::CurrentFloorBeamSettings()
{
    return GetFloorBeamSettings(RuleHost().CurrentFloorId());
}

const FloorBeamSettings* BeamSettings::FindCurrentFloorBeamSettings()
{
    // Tested first, so a batch thread does not touch the module's floor records.
    if (const BatchRules* batch = BatchRulesOfThread()) return batch->floor.get();
    auto& records = FloorBeamSettingsOfModule();
    const std::uint64_t floorId = RuleHost().CurrentFloorId();
    if (records.Records().count(floorId) == 0) return nullptr;
    return &records.Get(floorId);
}

bool BeamSettings::FindLLNotation(std::wstring_view name, notation::BeamNotation* out)
{
    const FloorBeamSettings* floor = FindCurrentFloorBeamSettings();
    if (floor == nullptr || !floor->llTable.enabled) return false;
    return floor->llTable.FindByName(name, out);
}

void BeamSettings::LookupSideBars(int width, int height, SideBarSpec* out, int slab, BeamKind kind) const
{
    if (kind == kBeamKindLL) {
        if (llSideBarTable.enabled) llSideBarTable.Lookup(width, height, slab, out, kind, webHeight);
    } else {
        const FloorBeamSettings* floor = FindCurrentFloorBeamSettings();
        if (floor != nullptr && floor->sideBarTable.enabled)
            floor->sideBarTable.Lookup(width, height, slab, out, kind, webHeight);
        // The project table is asked only while `out` is still empty, so a result already in it is
        // kept.
        if (out->IsEmpty() && sideBarTable.enabled) sideBarTable.Lookup(width, height, slab, out, kind, webHeight);
    }
    // Last resort for both kinds, by web height without the slab. With the defaults (450, spacing
    // 200), a height of 600 and a slab of 120 leave 480, so the default bar is set at 200.
    if (out->IsEmpty() && webHeight != 0 && height - slab >= webHeight && sideBarSpacing != 0 &&
        sideBarSpec.DiameterMm() != 0) {
        out->SetSpacing(sideBarSpec.grade, sideBarSpec.diameter, sideBarSpacing, false);
    }
}

void BeamSettings::LookupStirrups(BeamKind kind, int width, int height, StirrupSpec* out) const
{
    const FloorBeamSettings* floor = FindCurrentFloorBeamSettings();
    if (floor != nullptr && floor->stirrupTable.enabled) floor->stirrupTable.Lookup(kind, width, height, out);
    if (out->IsEmpty() && stirrupTable.enabled) stirrupTable.Lookup(kind, width, height, out);
}

std::wstring FormatByteList(const std::vector<std::uint8_t>& list)
{
    std::wstring text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i != 0) text += L',';
        text += std::to_wstring(list[i]);
    }
    return text;
}

void ParseByteList(std::vector<std::uint8_t>* list, const std::wstring& text)
{
    list->clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] < L'0' || text[i] > L'9') {
            ++i;
            continue;
        }
        int value = 0;
        for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
            // Growth stops once the value reaches 1000, so a long digit run cannot overflow:
            // "12345" ends as 1234 and fails the range test below.
            if (value < 1000) value = value * 10 + (text[i] - L'0');
        }
        const auto byte = static_cast<std::uint8_t>(value);
        // Anything but a digit separates, so "30,10;30,0" gives 10 and 30.
        if (value >= 1 && value <= 99 && std::find(list->begin(), list->end(), byte) == list->end())
            list->push_back(byte);
    }
    if (list->size() >= 2) std::sort(list->begin(), list->end());
}

BeamSettings& ModuleBeamSettings()
{
    static BeamSettings settings;
    if (const BatchRules* batch = BatchRulesOfThread()) return *batch->settings;
    return settings;
}

} // namespace korvath
