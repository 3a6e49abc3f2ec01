// StripLayout: the working state of one strip footing's bar calculation: the bar plane,
// the section widths and specs, the free stretches of the axis, and the main and
// distribution bar sets it lays out, which it then turns into ZrdShapeBasicRebar entities.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "plugins/korvath/bars/rebar_joint.h"
#include "plugins/korvath/foundation/strip_footing_params.h"
#include "plugins/korvath/stripfooting/strip_bar_set.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class PartitionObj;
class Transaction;
struct PartitionEdge;
} // namespace sys

namespace korvath {

struct SupportPart;

class ZrdShapeBasic;
class ZrdShapeBasicRebar;

// The positions across one lateral gap (g1, g2) at which distribution bars lie: the first
// and last `startDist` in from its sides; none for a gap narrower than 0.75 × spacing.
std::vector<int> DistributionBarOffsets(int g1, int g2, int spacing, int startDist);
// A set's rows divided at the first partition boundary that crosses the line through the
// middles of its bars: `beyond` takes the bars past it. False when none crosses, or when the
// crossing lies within the first spacing. An outer pair gives two single bars.
bool SplitSetAtEdge(StripBarSet& set, const std::vector<sys::PartitionEdge>& edges, StripBarSet* beyond);

// How many main bars a run of length L gets at the spacing: L / s + 1, one more when the
// remainder exceeds 0.45 × s.
int MainBarCount(int length, int spacing);
// The length within which a partition boundary crossing near a bar end does not cut it.
int StubLimit(std::uint16_t baseshuai1, std::uint16_t baseshuai2);

// Where a distribution bar crosses a partition boundary: the side it comes from (+1 or -1)
// and the length of the piece before the crossing; the last entry holds what remains up to
// the bar's end.
struct PartitionEntry {
    int direction = 0;
    int length = 0;
    bool operator==(const PartitionEntry&) const = default;
};

// The pieces of a bar cut at its partition crossings, each crossing moved by the projecting
// length `stub` in its direction: stock lengths (less the joint allowance) where a piece is
// longer than the stock, and the piece that ends at each crossing marked as a partition cut.
// `extra` is what the start bend takes from the first stock length.
std::vector<RebarJoint> PartitionPieces(std::vector<PartitionEntry> entries, int stub, int stock,
                                        const RebarJoint& joint, int extra);

// A member meeting the footing, reduced to its stretch of the footing's axis.
struct JunctionRecord {
    static constexpr std::uint8_t kNone = 0xFF;
    static constexpr std::uint8_t kEndSupport = 0x80;
    static constexpr std::uint8_t kSharedStart = 0x20;
    static constexpr std::uint8_t kSharedEnd = 0x10;
    static constexpr std::uint8_t kRoleBothEnd = 1;
    static constexpr std::uint8_t kRoleCorner = 2;
    static constexpr std::uint8_t kRoleT = 3;
    static constexpr std::uint8_t kRoleBeamAcross = 0x80;

    double position = 0.0;
    // 1: this footing ends in the middle of the member (the stem of a T).
    std::uint8_t stem = 0;
    std::uint8_t kind = 0;
    std::uint8_t role = 0;
    sys::Point3d memberDirection;
    // Bit 0: the member's far edge lies within its width of this footing's end; bit 1: its
    // near edge within its width of the start.
    std::uint8_t edgeFlags = 0;
    std::int32_t width = 0;
    // A T on this footing's middle: half the side width towards the stem.
    std::int32_t offset = 0;
    std::int32_t end = 0;
};

// One placed distribution bar: its interval, its number across the gaps, its stretch of
// the axis before the end adjustments, and its end points.
struct DistributionBarPlan {
    std::size_t interval = 0;
    int number = 0;
    int from = 0;
    int to = 0;
    sys::Point3d startPoint;
    sys::Point3d endPoint;
    sys::Point3d startBend;
    sys::Point3d endBend;

    // Onto the group whose last plan is the bar before it with the same stretch, or a new one.
    static void AppendToGroup(const DistributionBarPlan& plan, std::vector<std::vector<DistributionBarPlan>>* groups);
};

// A parallel strip footing that continues this one at another level, as the bottom outline
// that the distribution bars are anchored into; flag 1 when it meets this footing at its
// own start.
struct NeighbourOutline {
    sys::Point3d normal;
    std::vector<sys::Point3d> outline;
    std::uint8_t flag = 0;

    bool HasOutline() const { return !outline.empty(); }
    const sys::Point3d& FarCorner() const { return flag != 0 ? outline[1] : outline[0]; }
    static NeighbourOutline FromFooting(const ZrdShapeBasic& nb, std::uint8_t flag);
};

// Where the closed outline crosses the plane through origin with the normal, sorted along
// the direction.
std::vector<sys::Point3d> IntersectOutlineWithPlane(const std::vector<sys::Point3d>& outline,
                                                    const sys::Point3d& origin, const sys::Point3d& planeNormal,
                                                    const sys::Point3d& sortDirection);

// One outline piece of a neighbouring member as the layout sees it: four plan corners (c0–c1
// across the member, c0–c3 along it), its levels, its plan box and whether it is a beam.
struct MemberPiece {
    sys::Point2d corners[4];
    int top = 0;
    int bottom = 0;
    sys::Bound2d box;
    bool beam = false;
};

class StripLayout {
public:
    // The layout's values that come from the project: filled by Init from the settings,
    // set directly by tests.
    struct Settings {
        int endCover = 25;
        int startDist = 75;
        // Anchorage factor (times the bar diameter) of the stepped layout.
        double anchorageFactor = 35.0;
    };

    std::uint64_t ownerId = 0;
    sys::Transaction* transaction = nullptr;
    sys::Point3d startPoint;
    sys::Point3d endPoint;
    std::vector<sys::Point3d> profile;
    std::vector<StripBarSet> mainBars;
    std::vector<StripBarSet> distBars;
    StripFootingParams section;
    sys::Point3d direction;
    sys::Point3d normal;
    int wR = 0;
    int wL = 0;
    Settings settings;
    double slopeFactor = 1.0;
    double axisLength = 0.0;
    double length3d = 0.0;
    std::vector<std::pair<double, double>> freeIntervals;
    std::vector<JunctionRecord> junctions;
    // Parallel footings continuing this one at another level at its start or end, the up
    // vector of the bar plane and the distribution bar's anchorage into them.
    NeighbourOutline startNeighbour;
    NeighbourOutline endNeighbour;
    sys::Point3d upVector;
    int anchorage = 0;
    // An isolated footing or pile cap found under the start or the end.
    bool startSupported = false;
    bool endSupported = false;
    // The footing's 3D box: pieces of other members count only where they meet it.
    sys::Bound3d bounds;
    bool alongX = false;
    // The batch's partition boundaries and partitions (not owned); null without partitions.
    const std::vector<sys::PartitionEdge>* partitionEdges = nullptr;
    const sys::PartitionObj* partitionMap = nullptr;

    // The strip footings meeting this one at corners, tees and crossings: records along the
    // axis, and the axis ends moved out over shared corners. Parallel footings are passed over.
    void AnalyseFootingJunctions(const std::vector<const ZrdShapeBasic*>& neighbours);
    // Records for the pieces of other members inside the footing: beams and footings lying
    // along it (one record per free interval they overlap) and beams crossing it. Needs the
    // free intervals.
    void AddMemberPieces(const std::vector<MemberPiece>& pieces);
    // Whether an isolated footing or pile cap (the first outline piece of each candidate)
    // holds an end that no junction closes: both probe lines from inside the footing's width
    // start in its outline, at the level of that end.
    void FindEndSupports(std::vector<SupportPart>& candidates);
    // Whether the main bars run the whole axis (no junction stops them).
    bool MainBarsRunThrough() const;

    // From the footing: bar plane at its bottom plus the cover, its section and profile.
    // False, and nothing to lay out, for an axis of no length.
    bool Init(sys::Transaction* transactionValue, const ZrdShapeBasic& footing, int cover);
    // The same from bare values; the settings are kept as set.
    bool InitFrom(const sys::Point3d& a, const sys::Point3d& b, const StripFootingParams& params,
                  std::vector<sys::Point3d> bottomProfile);
    // Lays out the bars (stepped or flat), without entities.
    void Layout();
    // Lays out and appends the entities to the footing's floor, their ids to `rebarIds`.
    void Run(std::vector<std::uint64_t>* rebarIds);

    void LayoutMainBars();
    void AddMainBarRun(const sys::Point3d& a, const sys::Point3d& b, bool atStart, bool atEnd);
    // The main bars of one run, n at spacing s from the set's start over its span: as one
    // set, or as the outer pair and the shortened inner bars of a wide footing.
    void PushMainBars(StripBarSet set, int n, int s);
    // The end zones of the free interval `iv` at the footing's free ends; a footing of the
    // partial records crossing a zone makes its bars start or end 150 inside it.
    void AddEndZoneBars(std::size_t iv, bool startFree, bool endFree,
                        const std::vector<const JunctionRecord*>& partial = {});
    void LayoutDistributionBars();
    void LayoutStepped();
    // The sets of one kind (0 distribution, 1 main) as entities, grouped by leg count,
    // group byte and length.
    std::vector<ZrdShapeBasicRebar> MakeRebar(int kind) const;
    // The main bar sets divided where a partition boundary crosses their rows, then made
    // into entities per partition; the ordinary grouping when all lie in one partition.
    std::vector<ZrdShapeBasicRebar> MakeMainRebarByPartition() const;
    // The distribution bars cut where a partition boundary crosses them more than the stub
    // limit from both ends, alternate bars projecting by baseshuai1 and baseshuai2; bars that
    // cross nothing are made into entities per partition.
    std::vector<ZrdShapeBasicRebar> MakeDistributionRebarByPartition() const;

    void BuildFreeIntervals();

private:
    void AddMainBarWalk();
    // A level footing whose main bars run through: one run between every beam crossing it.
    void AddMainBarsBetweenBeams();
    std::vector<ZrdShapeBasicRebar> Group(const std::vector<StripBarSet>& sets, int kind) const;
    void ClassifyJunctions(int from, int to, std::vector<const JunctionRecord*>* full,
                           std::vector<const JunctionRecord*>* partial, JunctionRecord* startRecord,
                           JunctionRecord* endRecord) const;
    // The stretches across the footing left between the members lying along a whole interval
    // (bands within a spacing of each other are one), from −wR to wL.
    std::vector<std::pair<int, int>> LateralGaps(const std::vector<const JunctionRecord*>& full, int spacing) const;
    void PlaceDistributionBar(int x, std::size_t iv, int number, bool startFree, bool endFree,
                              const std::vector<const JunctionRecord*>& partial,
                              std::vector<std::vector<DistributionBarPlan>>* groups) const;
};

} // namespace korvath
