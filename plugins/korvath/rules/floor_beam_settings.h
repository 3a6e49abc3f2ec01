// FloorBeamSettings: the beam rules of one floor (element 楼层 of the beam settings file),
// and the module's store of them, made per floor on first use.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "plugins/korvath/rules/ll_table.h"
#include "plugins/korvath/rules/ring_table.h"
#include "plugins/korvath/rules/twist_table.h"
#include "plugins/korvath/specs/rebar_spec_spacing.h"

namespace sys {
class XmlNode;
}

namespace korvath {

// The hanger bars and added stirrups at a beam mouth (梁口吊筋). `attr`: 0 none, 1 hanger
// bars, 2 added stirrups, 8 as the project (floor records only), 127 automatic angle.
// `spec` holds the bar count in its spacing field ("2C10"). `bars` (配筋, at most 39
// characters) names the added stirrups by condition ("<=100 1,<=150 2"); in a floor record
// "1" means as the project.
struct JunctionHangerSettings {
    static constexpr std::size_t kBarsCapacity = 39;

    std::uint8_t attr = 8;
    RebarSpecSpacing spec;
    std::wstring bars = L"1";

    bool operator==(const JunctionHangerSettings&) const = default;

    // Attr 0, no count or spec, no 配筋.
    void Reset() { *this = JunctionHangerSettings{0, RebarSpecSpacing{}, L""}; }

    // Adds the element 梁口吊筋 under `parent`.
    void Write(sys::XmlNode* parent) const;
    // Reads an element named 梁口吊筋 exactly; another element leaves the record as it was.
    void Read(const sys::XmlNode& element);
};

// The text fields have fixed capacities in the settings file; its reader cuts longer texts.
struct FloorBeamSettings {
    static constexpr std::size_t kDenseZoneCapacity = 9;
    static constexpr std::size_t kCoverCapacity = 10;

    // The densification zone at each end of a span, a formula of h; the default gives at
    // least kDenseZoneMinimum (BeamSettings::EvaluateWithSeismicMinimum).
    static constexpr const wchar_t* kDefaultDenseZone = L"1.5*H";
    static constexpr int kDenseZoneMinimum = 500;
    std::wstring denseZone = kDefaultDenseZone;
    bool useTieBars = false;
    bool useProject = true;
    std::uint8_t llStirrupCover = 30;
    std::int16_t stirrupCoverTopBottom = 25;
    std::int16_t stirrupCoverSides = 25;
    // A new record takes 300, while a stored floor without the value reads 25.
    std::int16_t beamEndCover = 300;
    std::wstring coverSmall = L"30";
    std::wstring coverLarge = L"50";
    JunctionHangerSettings hangerBars;
    Ring_Table stirrupTable;
    Twist_Table sideBarTable;
    LL_Table llTable;

    bool operator==(const FloorBeamSettings&) const = default;

    // Adds the element 楼层 under `parent`, with the hanger record and the three tables.
    void Write(sys::XmlNode* parent, std::uint64_t floorId, const std::wstring& floorName) const;
    // Reads a 楼层 element into the record (missing attributes take the reading defaults,
    // children by position); returns the floor id it names (0 when it names none).
    std::uint64_t Read(const sys::XmlNode& element);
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
