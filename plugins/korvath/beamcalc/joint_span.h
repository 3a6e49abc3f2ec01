// JointSpan and JointBeam: the span chain of a beam as joint placement reads it, and the
// operations that splice the beam's long bars. One JointSpan stands for each span
// calculator, in span order; it points at the calculator's seven bar lists and carries the
// span's joint zones. The beam calculation fills a JointBeam from its calculators and
// context before it places joints.
//
// Order of the calculation: AssignJointRules (joint type, length and stock lengths of each
// bar), ApplyPresetJoints (cuts at the beam's preset joint lines, when it has any),
// PlaceJoints (by zones or by stock length), and later SplitStaggeredRuns on the beam's
// combined lists.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/bar_stagger_group.h"
#include "plugins/korvath/beamcalc/joint_zone_record.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/segment_crossing.h"

namespace korvath {

class BeamRebarCalculator;
class BeamSettings;
struct JointBeam;

// A span that added zones to a gathered list, and the list's size after it.
struct JointZoneMark {
    std::int32_t spanIndex = 0;
    std::int32_t zoneCount = 0;
};

class JointSpan {
public:
    // The calculator's bar lists, in the order it declares them.
    enum RunList : int {
        kTopRunsA,
        kTopRunsB,
        kTopRunsC,
        kSideRuns,
        kBottomRunsA,
        kBottomRunsB,
        kBottomRunsC,
        kRunListCount,
    };
    // Layer bits of the operations; -1 selects all.
    static constexpr int kTopLayer = 1;
    static constexpr int kBottomLayer = 2;
    static constexpr int kSideLayer = 4;

    JointBeam* beam = nullptr;
    // The calculator whose bars these are: bars name their start and end spans by it.
    BeamRebarCalculator* calculator = nullptr;
    // Position in the beam's span list.
    std::int32_t spanIndex = 0;
    // The span's axis; its first and last points are used.
    std::vector<sys::Point2d> axis;
    // The span's length with the spans merged into it; 0 for a span merged into another.
    double spanLength = 0.0;
    // The index of the span this one is merged into; -1 when it is not.
    std::int32_t mergedInto = -1;
    // Whether supports were found at the span's ends.
    bool startSupported = false;
    bool endSupported = false;
    JointZoneRecord zones;
    // The calculator's lists; a null entry is an empty list.
    std::array<BarRunList*, kRunListCount> runs{};

    // The span after this one (after the last span merged into it; for a merged span, its
    // owner's next), or null.
    JointSpan* Next() const;
    // The span before this one, or before the span it is merged into, or null.
    JointSpan* Previous() const;
    JointSpan* First() const;

    // For every bar of the selected lists of this span and all later ones: the joint rule
    // of the list's bar kind, unless the bar already has a joint type.
    void AssignJointRules(int layers);
    // Nothing without preset joint lines; else every bar of this span and all later ones
    // is cut where it crosses them.
    void ApplyPresetJoints();
    // Places the joints of the selected lists of this span and the following ones, by zones
    // or by stock length. The top and side bars of every span are placed first, then the
    // zones are computed again for the bottom bars; with all layers, pass 1 places only the
    // bottom bars.
    void PlaceJoints(bool stockOnly, int layers, int pass);
    // The middle third (or the two end thirds) of this span and of all later spans.
    void ComputeJointZones(bool middleThird);
    // Appends the free zones of this span and of the following spans up to lastIndex, and
    // a mark for every span that added zones.
    void GatherJointZones(std::vector<JointZone>& zones, std::vector<JointZoneMark>& marks, int lastIndex);
    // The span that added zone number `zone` (1-based) of a gathered list, or null.
    JointSpan* SpanOfZone(const std::vector<JointZoneMark>& marks, int zone) const;

private:
    // One walk from this span to the last over the selected layers.
    void PlaceAlongChain(bool stockOnly, int layers);
    void PlaceLayer(bool stockOnly, bool zoning, bool middleThird, RunList b, RunList a, RunList c);
};

struct JointBeam {
    // A foundation beam (JL, JCL) takes its zones the other way round: the middle third for
    // bottom bars, the end thirds for top bars.
    bool foundation = false;
    // The beam's option byte, handed to the joint rules.
    std::uint8_t optionByte = 0;
    // The zoning switches of top and bottom bars.
    bool topZoned = false;
    bool bottomZoned = false;
    // The two stub lengths that neighbouring bars of a stagger group take in turn.
    int stubLength1 = 1000;
    int stubLength2 = 2000;
    // The beam's preset joint lines; when there are any, no zones are used.
    std::vector<sys::DirectedSegment2d> presetJoints;
    std::vector<BarStaggerGroup> staggerGroups;
    std::vector<std::unique_ptr<JointSpan>> spans;

    JointBeam() = default;
    JointBeam(const JointBeam&) = delete;
    JointBeam& operator=(const JointBeam&) = delete;

    // The zoning switches and stub lengths of the beam settings.
    void TakeSettings(const BeamSettings& settings);
    // Appends the next span of the beam; its zone record is measured from the first span.
    JointSpan& AddSpan(BeamRebarCalculator* calculator, std::vector<sys::Point2d> axis, double spanLength,
                       bool startSupported, bool endSupported);
    JointSpan* SpanAt(int index) const;
    JointSpan* SpanOf(const BeamRebarCalculator* calculator) const;
    // 1.5 times the larger stub length: shorter bar sections are merged into their
    // neighbours instead of being shifted.
    int MergeLimit() const;
};

// The per-list loops of the span operations.
void AssignJointRules(BarRunList& list, std::uint8_t optionByte);
void ApplyPresetJoints(BarRunList& list, JointBeam& beam);

} // namespace korvath
