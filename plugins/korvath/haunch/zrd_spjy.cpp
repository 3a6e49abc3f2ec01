/*
 * Holds a haunch's data and answers questions about it: saving and loading through a HaunchRecord,
 * elevations and outlines for other members, its concrete grade, and the texts shown for its bars.
 * The outline is the source; pieces and bars are derived from it but stored, while piece outlines,
 * prisms and the lock mark are caches that DropCaches empties. Code that changes the outline must
 * drop the caches, as SetOutline, TransformBy and Read do. One state byte holds the lock in bit 0
 * and a typed grade above it, so both are changed by masks.
 */
#include "plugins/korvath/haunch/zrd_spjy.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/straight_outline_vertices.h"
#include "plugins/korvath/haunch/haunch_bar_groups.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// The key decides what GetProperty casts its untyped pointer to: two 32-bit integers for the
// elevations, a vector for points and outlines, one 32-bit integer for each grade. A caller with
// the wrong type would corrupt memory.
constexpr int kQueryElevations = 1;
constexpr int kQueryPlanPoints = 2;
constexpr int kQueryPoints3d = 3;
constexpr int kQueryOutlines = 4;
constexpr int kQuerySeismicGrade = 1001;
// Also asked of the support in ResolveConcreteGrade, so other members must answer it with the same
// meaning.
constexpr int kQueryConcreteGrade = 1002;

// Half the sum of the cross products along the edges: positive for counter-clockwise, negative for
// clockwise. The square of side 600 gives 360000. An empty outline gives 0, as the loop does not
// run.
double SignedArea(const std::vector<sys::Point2d>& points) {
    double sum = 0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& a = points[i];
        const sys::Point2d& b = points[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

} // namespace

const sys::ClassDescriptor ZrdSPJY::ClassDesc{"ZrdSPJY", &sys::ZrRebarOwner::ClassDesc, &ZrdSPJY::Create};

ZrdSPJY::ZrdSPJY() {
    // Colour word 0: the drawing takes the haunch's default colours.
    SetColor(sys::Color(0));
}

ZrdSPJY::~ZrdSPJY() = default;

sys::HandledObject* ZrdSPJY::Create() {
    // Returns null when memory runs out instead of throwing, so the caller has to check.
    return new (std::nothrow) ZrdSPJY;
}

const sys::ClassDescriptor* ZrdSPJY::GetClassDesc() const {
    return &ClassDesc;
}

const wchar_t* ZrdSPJY::DisplayName() const {
    return L"水平加腋";
}

// Serves saving and also loading, where it supplies the values for fields that a stored record
// lacks.
HaunchRecord ZrdSPJY::ToRecord() const {
    HaunchRecord r;
    r.layer = static_cast<std::uint8_t>(layer_ & 0xFF);
    r.number = number;
    // Seven bits hold the lock and a grade of up to 63; the eighth is not stored.
    r.state = static_cast<std::uint8_t>(state & 0x7F);
    r.gradeSupport = gradeSupport;
    r.height = height;
    r.topOffset = topOffset;
    r.anchorage = anchorage;
    r.barFlags = barFlags;
    r.distributionBar = distributionBar;
    r.mainBars = mainBars;
    r.outline = outline;
    r.pieces = pieces;
    r.bars = bars;
    r.ringBars = ringBars;
    r.labelPosition = labelPosition;
    r.colour = GetColor().Rgb();
    r.ownerId = Handle();
    return r;
}

void ZrdSPJY::Write(sys::WriteStream* stream) const {
    ToRecord().Write(stream);
}

void ZrdSPJY::Read(sys::ReadStream* stream) {
    DropCaches();
    // Starts from the present values, so whatever an older record does not carry stays as it is.
    // Members are assigned only after the whole record is read; if reading throws, just the caches
    // are gone.
    HaunchRecord r = ToRecord();
    r.Read(stream);
    SetLayer(r.layer);
    number = std::move(r.number);
    state = r.state;
    gradeSupport = r.gradeSupport;
    height = r.height;
    topOffset = r.topOffset;
    anchorage = std::move(r.anchorage);
    barFlags = r.barFlags;
    distributionBar = r.distributionBar;
    mainBars = std::move(r.mainBars);
    outline = std::move(r.outline);
    pieces = std::move(r.pieces);
    bars = std::move(r.bars);
    ringBars = std::move(r.ringBars);
    labelPosition = r.labelPosition;
    // Records before version 4 carry no colour and keep the word as it was.
    if (r.colour != GetColor().Rgb()) SetColor(sys::Color(r.colour));
}

// Empties what can be built again from the stored data. Pieces and bars are part of the record and
// are left alone.
void ZrdSPJY::DropCaches() {
    pieceOutlines.clear();
    solidCache.clear();
    formworkCache.clear();
    lockMark.Free();
}

// Returns false for an unknown key and leaves the output untouched. The pointer is not checked, so
// it must not be null.
bool ZrdSPJY::GetProperty(int key, void* out) const {
    switch (key) {
    case kQueryElevations: {
        auto* levels = static_cast<std::int32_t*>(out);
        levels[0] = FloorTopElevation(BlockId()) + topOffset;
        levels[1] = levels[0] - height;
        return true;
    }
    case kQueryPlanPoints: {
        auto* points = static_cast<std::vector<sys::Point2d>*>(out);
        // Adds to the list without clearing it, so a caller can gather the points of several
        // members; the two cases below do the same.
        points->insert(points->end(), outline.begin(), outline.end());
        return true;
    }
    case kQueryPoints3d: {
        auto* points = static_cast<std::vector<sys::Point3d>*>(out);
        const double top = FloorElevation(BlockId()) + topOffset;
        // Each outline point gives two points in turn, its top and then its bottom, so four
        // corners become eight.
        for (const sys::Point2d& p : outline) {
            points->emplace_back(p.x, p.y, top);
            points->emplace_back(p.x, p.y, top - height);
        }
        return true;
    }
    case kQueryOutlines: {
        auto* lists = static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        // The cached outlines of the pieces come first; while that cache is empty the undivided
        // outline answers.
        if (!pieceOutlines.empty()) {
            for (const auto& polyline : pieceOutlines)
                AppendStraightOutline(polyline, lists);
        } else {
            AppendStraightOutline(outline, lists);
        }
        return true;
    }
    case kQuerySeismicGrade:
        *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId());
        return true;
    case kQueryConcreteGrade:
        *static_cast<std::int32_t*>(out) = ConcreteGrade();
        return true;
    default:
        return false;
    }
}

void ZrdSPJY::TransformBy(const sys::Matrix44& matrix) {
    for (sys::Point2d& p : outline)
        p = matrix.TransformPoint2d(p);
    // Pieces and bars hold coordinates of the old position, so they are discarded and have to be
    // found again.
    pieces.clear();
    bars.clear();
    ringBars.clear();
    DropCaches();
}

void ZrdSPJY::SetOutline(const std::vector<sys::Point2d>& points) {
    outline = points;
    // Keeps the outline counter-clockwise. Reversing also makes the last point the first; an
    // outline of zero area keeps its order.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    DropCaches();
}

// Replaces the contents of the list and leaves at least one entry: without pieces it is the
// outline itself, which may be empty.
void ZrdSPJY::GetPieceOutlines(std::vector<std::vector<sys::Point2d>>* out) const {
    out->clear();
    if (pieces.empty()) {
        out->push_back(outline);
        return;
    }
    for (const auto& piece : pieces) {
        std::vector<sys::Point2d> polyline;
        for (const HaunchVertex& v : piece)
            polyline.push_back(v.point);
        out->push_back(std::move(polyline));
    }
}

sys::Bound2d ZrdSPJY::PieceBounds() const {
    std::vector<std::vector<sys::Point2d>> polylines;
    GetPieceOutlines(&polylines);
    sys::Bound2d box;
    for (const auto& polyline : polylines)
        for (const sys::Point2d& p : polyline)
            box.Extend(p);
    return box;
}

// Takes the middle of the box around all pieces, which need not lie on one. Pieces from 0 to 400
// and from 600 to 1000 put it at x = 500, in the gap.
void ZrdSPJY::ResetLabelPosition() {
    const sys::Bound2d box = PieceBounds();
    labelPosition = sys::Point2d((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2);
}

void ZrdSPJY::SetFromForm(const std::wstring& numberText, const std::wstring& mainBarsText,
                          const std::wstring& distributionText) {
    number = numberText;
    SetMainBarsText(mainBarsText);
    distributionBar = sys::RebarSpacingSpec::FromText(distributionText.c_str());
    ResetLabelPosition();
}

// The centroid, with each edge weighted by its cross product. For the square of side 600, cx =
// 648000000 and a = 360000, so x = 648000000 / 2160000 = 300. The direction of the outline does
// not matter, as the sign cancels in the division.
sys::Point2d ZrdSPJY::ReferencePoint() const {
    const std::size_t n = outline.size();
    double a = 0, cx = 0, cy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& p = outline[i];
        const sys::Point2d& q = outline[(i + 1) % n];
        const double c = p.x * q.y - q.x * p.y;
        a += c;
        cx += (p.x + q.x) * c;
        cy += (p.y + q.y) * c;
    }
    a /= 2;
    // Empty or collapsed outlines have no area to divide by, so the middle of their box is used.
    if (std::fabs(a) < 1e-10) {
        sys::Bound2d box;
        for (const sys::Point2d& p : outline)
            box.Extend(p);
        return sys::Point2d((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2);
    }
    return sys::Point2d(cx / (6 * a), cy / (6 * a));
}

// One point decides, so a haunch that crosses a boundary is counted in one partition and not
// twice. Without a partition nothing is filtered out.
bool ZrdSPJY::InCurrentPartition(const sys::PartitionObj* partition) const {
    if (partition == nullptr) return true;
    const sys::Point2d reference = ReferencePoint();
    return partition->IndexOfPoint(&reference) == partition->Selected();
}

int ZrdSPJY::CollectRebar(sys::HandledTableOnlyAdd* list, int /*option*/, const sys::PartitionObj* partition) {
    return CollectRebarIn(list, partition);
}

int ZrdSPJY::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) {
    if (list == nullptr || !InCurrentPartition(partition)) return 0;
    int added = 0;
    for (JYRebar& bar : bars) {
        // The number is written at the moment of collecting, so bars calculated before a
        // renumbering still carry the current one.
        bar.label = number;
        list->AddRebar(&bar);
        ++added;
    }
    for (JYRingRebar& ring : ringBars) {
        ring.label = number;
        list->AddRebar(&ring);
        ++added;
    }
    return added;
}

void ZrdSPJY::ClearRebar(std::vector<std::uint64_t>* /*handles*/) {
    bars.clear();
    ringBars.clear();
}

void ZrdSPJY::GetLabel(std::wstring* out) const {
    *out = number;
}

bool ZrdSPJY::SetLocked(bool locked) {
    // Changes bit 0 only, so a typed grade survives: C35 is 70 unlocked and 71 locked. The mark is
    // freed here on unlocking but not built on locking.
    state = static_cast<std::uint8_t>((state & ~0x01) | (locked ? 0x01 : 0));
    if (!locked) lockMark.Free();
    return true;
}

void ZrdSPJY::SetSecondRowStart(int n) {
    // The start takes the upper five bits and the lower three flags are kept. A start of 1 is
    // stored as 8; the range is 0 to 31, and 32 would wrap to 0.
    barFlags = static_cast<std::uint8_t>((barFlags & 0x07) | ((n & 0x1F) << 3));
}

int ZrdSPJY::ResolveConcreteGrade(bool* fromSupport) const {
    if (fromSupport != nullptr) *fromSupport = false;
    // A state of 1 is the lock alone, so only larger values contain a grade: 71 >> 1 = 35.
    if (state > 1) return (state & 0x7F) >> 1;
    if (gradeSupport != 0) {
        sys::Database* database = sys::OpenDatabase();
        sys::HandledObject* object = database != nullptr ? database->GetObject(gradeSupport) : nullptr;
        std::int32_t grade = 0;
        // The object may be gone or may not know the query; both cases fall through to the
        // project's grade. A support that is itself a haunch resolves its grade by these same
        // steps.
        if (object != nullptr && object->GetProperty(kQueryConcreteGrade, &grade)) {
            if (fromSupport != nullptr) *fromSupport = true;
            return grade;
        }
    }
    return FloorConcreteGrade(BlockId(), kFamilyFoundation);
}

int ZrdSPJY::ConcreteGrade() const {
    return ResolveConcreteGrade(nullptr);
}

std::wstring ZrdSPJY::FormatConcreteGrade() const {
    bool fromSupport = false;
    const std::wstring grade = std::to_wstring(ResolveConcreteGrade(&fromSupport));
    if (fromSupport) return L"支座[C" + grade + L"]";
    if (state > 1) return L"C" + grade;
    return L"默认[C" + grade + L"]";
}

std::wstring ZrdSPJY::FormatAnchorage() const {
    // At most 19 characters of the text are shown, not counting the plus sign; the stored text
    // stays whole.
    return (HasHookAnchorage() ? L"+" : L"") + anchorage.substr(0, 19);
}

std::wstring ZrdSPJY::FormatMainBars() const {
    HaunchBarGroups groups;
    groups.groups = mainBars;
    groups.secondRow = SecondRowStart();
    groups.spacingForm = IsSpacingForm();
    return FormatBarGroups(groups);
}

void ZrdSPJY::SetMainBarsText(const std::wstring& text) {
    // The spacing flag is cleared first, since the parsed text only ever sets it. The second row
    // start is written for every text, so nothing of the former bars remains.
    barFlags = static_cast<std::uint8_t>(barFlags & ~kSpacingFormBit);
    const HaunchBarGroups groups = ParseBarGroups(text);
    mainBars = groups.groups;
    if (groups.spacingForm) barFlags = static_cast<std::uint8_t>(barFlags | kSpacingFormBit);
    SetSecondRowStart(groups.secondRow);
}

std::wstring ZrdSPJY::FormatDistributionBar() const {
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
    distributionBar.Format(buffer, true);
    return buffer;
}

} // namespace korvath
