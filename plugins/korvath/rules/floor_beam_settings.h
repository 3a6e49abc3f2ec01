// FloorBeamSettings: the beam rules of one floor (element 楼层 of the beam settings file),
// and the module's store of them, made per floor on first use.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "plugins/korvath/beam/rebar_spec_spacing.h"
#include "plugins/korvath/rules/ll_table.h"
#include "plugins/korvath/rules/ring_table.h"
#include "plugins/korvath/rules/twist_table.h"

namespace korvath {

// The hanger bars at a beam mouth (梁口吊筋).
struct HangerBarRule {
    std::uint8_t attr = 8;
    RebarSpecSpacing spec;
    // 配筋.
    std::wstring bars = L"1";

    bool operator==(const HangerBarRule&) const = default;
};

// The text fields have fixed capacities in the settings file; its reader cuts longer texts.
struct FloorBeamSettings {
    std::wstring denseZone = L"1.5*H";
    bool useTieBars = false;
    bool useProject = true;
    std::uint8_t llStirrupCover = 30;
    std::int16_t stirrupCoverTopBottom = 25;
    std::int16_t stirrupCoverSides = 25;
    // A new record takes 300, while a stored floor without the value reads 25.
    std::int16_t beamEndCover = 300;
    std::wstring coverSmall = L"30";
    std::wstring coverLarge = L"50";
    HangerBarRule hangerBars;
    Ring_Table stirrupTable;
    Twist_Table sideBarTable;
    LL_Table llTable;

    bool operator==(const FloorBeamSettings&) const = default;
};

// Owned by the module for its life; read and changed on the UI thread only.
class FloorBeamSettingsStore {
public:
    // The floor's record; a floor without one first gets a new record.
    FloorBeamSettings& Get(std::uint64_t floorId) { return records_[floorId]; }
    const std::map<std::uint64_t, FloorBeamSettings>& Records() const { return records_; }
    void Replace(std::uint64_t floorId, const FloorBeamSettings& record) { records_[floorId] = record; }
    void Clear() { records_.clear(); }

private:
    std::map<std::uint64_t, FloorBeamSettings> records_;
};

// The module's store.
FloorBeamSettingsStore& FloorBeamSettingsOfModule();
FloorBeamSettings& GetFloorBeamSettings(std::uint64_t floorId);

} // namespace korvath
