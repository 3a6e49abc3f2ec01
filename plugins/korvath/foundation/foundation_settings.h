// FoundationSettings: every section of the project's foundation settings file 基础设置.xml
// in one short-lived value: built at its defaults, loaded from the file, changed where a
// form or a save needs, written back whole (LoadFoundationSettings and SaveFoundationSettings
// in settings/foundation_settings_file.h).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "plugins/korvath/foundation/column_pier_settings.h"
#include "plugins/korvath/foundation/footing_params.h"
#include "plugins/korvath/foundation/free_rebar_settings.h"
#include "plugins/korvath/foundation/haunch_settings.h"
#include "plugins/korvath/foundation/pile_beam_settings.h"
#include "plugins/korvath/foundation/pile_cage_settings.h"
#include "plugins/korvath/foundation/pile_cap_params.h"
#include "plugins/korvath/foundation/raft_params.h"
#include "plugins/korvath/foundation/rebar_mesh_settings.h"
#include "plugins/korvath/foundation/strip_footing_params.h"
#include "plugins/korvath/foundation/sump_pit_params.h"
#include "plugins/korvath/foundation/tie_bar_settings.h"
#include "plugins/korvath/settings/foundation_options.h"

namespace sys {
class XmlNode;
}

namespace korvath {

// The sections, in the order of the model's members.
enum class FoundationSection {
    kOptions,
    kRaft,
    kRaftMesh,
    kRaftTieBars,
    kSumpPit,
    kRectangularFooting,
    kSlopedFooting,
    kSteppedFooting,
    kColumnPier,
    kRectangularPileCap,
    kSlopedPileCap,
    kSteppedPileCap,
    kCagePileCap,
    kBeamPileCap,
    kHaunch,
    kStripFooting,
    kFreeRebar,
};
inline constexpr int kFoundationSectionCount = 17;

// The section element's name: "基础工程设置", "筏板", …
const wchar_t* FoundationSectionName(FoundationSection section);

class FoundationSettings {
public:
    FoundationOptions options;
    RaftParams raft;
    RebarMeshSettings raftMesh;
    TieBarSettings raftTieBars;
    SumpPitParams sumpPit;
    FootingParams rectangularFooting = FootingParams::ForKind(FootingBlock::kRectangular);
    FootingParams slopedFooting = FootingParams::ForKind(FootingBlock::kSloped);
    FootingParams steppedFooting = FootingParams::ForKind(FootingBlock::kStepped);
    ColumnPierSettings columnPier;
    PileCapParams rectangularPileCap = PileCapParams::ForKind(FootingBlock::kRectangular);
    PileCapParams slopedPileCap = PileCapParams::ForKind(FootingBlock::kSloped);
    PileCapParams steppedPileCap = PileCapParams::ForKind(FootingBlock::kStepped);
    PileCageSettings cagePileCap;
    PileBeamSettings beamPileCap;
    HaunchSettings haunch;
    StripFootingParams stripFooting;
    FreeRebarSettings freeRebar;

    FoundationSettings();
    ~FoundationSettings();
    FoundationSettings(const FoundationSettings&) = delete;
    FoundationSettings& operator=(const FoundationSettings&) = delete;

    // Reads one section element into its member.
    void ReadSection(FoundationSection section, const sys::XmlNode& element);
    // Sets the section element's attributes (and children) from its member.
    void WriteSection(FoundationSection section, sys::XmlNode& element) const;

    // Sections the last load could not read (its reading stopped before them) are kept as
    // the file held them, and the next save writes them back so. A form that replaces such
    // a section says so here, and its own values are written instead.
    void Replaced(FoundationSection section);
    // The kept element of a section, or null.
    const sys::XmlNode* Unread(FoundationSection section) const;
    void KeepUnread(FoundationSection section, std::unique_ptr<sys::XmlNode> element);
    bool HasUnread() const;

private:
    std::array<std::unique_ptr<sys::XmlNode>, kFoundationSectionCount> unread_;
};

} // namespace korvath
