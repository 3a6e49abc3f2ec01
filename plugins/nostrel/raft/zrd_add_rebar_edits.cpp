// The host's rebar edits on a raft rebar object: the pick drawings that tell which group end
// or joint the user pointed at, extending one end, breaking a group in two, joining two pieces,
// exploding a group into its alternating halves and merging them, and laying out joints from
// stock lengths. Every edit works on the copy the host opened for writing and does nothing
// when its picks or preconditions do not hold.
#include <algorithm>
#include <cmath>
#include <cwctype>

#include "plugins/nostrel/common/floor_grade.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/raft/bar_length_expression.h"
#include "plugins/nostrel/raft/project_joint.h"
#include "plugins/nostrel/raft/raft_joint_layout.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/pick/depth_vertex.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace nostrel {

namespace {

using BarLine = ZrdAddRebar::BarLine;
using ChildRebar = ZrdAddRebar::ChildRebar;

constexpr int kLeastPiece = 200; // mm a break leaves at either end
constexpr double kNearBar = 50;  // mm a break point may lie beside the plan bar

// Takes one signed 16-bit half out of an extension word, the low half for the first bar and the
// high half for the last.
int Half(std::int32_t word, bool last) {
    const auto u = static_cast<std::uint32_t>(word);
    return static_cast<std::int16_t>(last ? (u >> 16) : (u & 0xFFFF));
}

// Reverses Half: Pack(-50, 100) gives 0x0064FFCE. The inner cast to uint16_t stops a negative
// first value from spreading ones into the upper half. Values outside 16 bits lose their upper
// bits.
std::int32_t Pack(int first, int last) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(first)) |
                                     (static_cast<std::uint32_t>(static_cast<std::uint16_t>(last)) << 16));
}

// An extension word holds either one 32-bit length for the whole group or, with the per-end flag,
// two 16-bit lengths for its first and last bar. Adding 10 to 0x0064FFCE as a per-end word turns
// -50 and 100 into -40 and 110. The single form stops at the int32 limits.
std::int32_t Added(std::int32_t word, bool perEnd, long long x) {
    if (perEnd) return Pack(static_cast<int>(Half(word, false) + x), static_cast<int>(Half(word, true) + x));
    return static_cast<std::int32_t>(std::clamp<long long>(word + x, INT32_MIN, INT32_MAX));
}

void AddToStart(ChildRebar& g, long long x) {
    g.startExt = Added(g.startExt, (g.flags & ChildRebar::kStartPerEnd) != 0, x);
}
void AddToEnd(ChildRebar& g, long long x) {
    g.endExt = Added(g.endExt, (g.flags & ChildRebar::kEndPerEnd) != 0, x);
}

int FirstStartExtension(const ChildRebar& g) {
    return (g.flags & ChildRebar::kStartPerEnd) ? Half(g.startExt, false) : g.startExt;
}

// Undoes the pick id's numbering: 0x181 is group 2 with part 1. An id below 128 names no group and
// gives -1, which callers must check.
int GroupIndex(std::uint64_t id) {
    return static_cast<int>(id >> 7) - 1;
}

bool TakesGroupEdits(const ZrdAddRebar& o) {
    return o.RebarKind() != ZrdAddRebar::kRadialBars && o.RebarKind() != ZrdAddRebar::kUBars;
}

// The representative bar of a group with its leg counts.
struct PlanBar {
    int e = 0, f = 0;
    std::vector<sys::Point3d> p;
};

// The points run through b.e start legs, the straight part from p[e] to p[e + 1], and then b.f end
// legs. The drawing and breaking code below depends on these indices.
PlanBar PlanBarOf(const ChildRebar& g, const std::vector<BarLine>& lines) {
    PlanBar b;
    b.e = g.startLegs.SegmentCount();
    b.f = g.endLegs.SegmentCount();
    g.RepresentativeBar(b.e, b.f, &b.p, lines);
    return b;
}

void Line(sys::WorldDraw* draw, const sys::Point3d& a, const sys::Point3d& b) {
    draw->DrawLine2d(sys::PlanPoint(a), sys::PlanPoint(b));
}

// The default group stands in as index 0 when there are no groups, so its pick id is 128.
template <class Each> void ForEachGroup(const ZrdAddRebar& o, Each each) {
    if (o.groups.empty()) {
        each(0, o.defaultGroup);
        return;
    }
    for (std::size_t g = 0; g < o.groups.size(); ++g)
        each(static_cast<int>(g), o.groups[g]);
}

// Each group of an added-bar entity with its plan bar and its pick id (the group's index + 1
// from bit 7 on, the low bits left for the parts drawn); the pick id is reset after each group.
// Nothing for another entity.
template <class Each> void DrawEachGroupForPick(sys::WorldDraw* draw, sys::Entity* entity, Each each) {
    auto* o = dynamic_cast<ZrdAddRebar*>(entity);
    if (draw == nullptr || o == nullptr) return;
    std::vector<BarLine> lines;
    o->BarLines(&lines, false);
    ForEachGroup(*o, [&](int g, const ChildRebar& group) {
        each(group, PlanBarOf(group, lines), static_cast<std::uint64_t>(g + 1) << 7);
        draw->SetEntity(0);
    });
}

// The distinct ids the editor's pick finds in what draw draws of the object, in order.
std::vector<std::uint64_t> Pick(sys::EntityDrawFunction draw, ZrdAddRebar* object, const sys::Bound3d& box) {
    std::vector<std::uint64_t> ids;
    sys::Editor* editor = sys::OpenEditor();
    // Without an editor nothing counts as picked, and the edits that start from a pick change
    // nothing.
    if (editor == nullptr) return ids;
    std::vector<sys::DepthHit> hits;
    editor->PickInView(draw, object, box, hits);
    for (const sys::DepthHit& h : hits)
        if (h.object != 0 && std::find(ids.begin(), ids.end(), h.object) == ids.end())
            ids.push_back(h.object);
    return ids;
}

} // namespace

int EvaluateBarLengthText(const wchar_t* text, const sys::GradeDiameter& bar) {
    // Null gives 0, which ExtendPicked and BreakRebar both take as no change in length.
    if (text == nullptr) return 0;
    return EvaluateBarLength(text, bar, FloorConcreteGrade(0, kFoundationFamily));
}

// Splits the group's bar at the middle of its straight part. The start half with its legs gets bit
// 0 set and the end half has it clear, which is how ExtendPicked later tells the ends apart.
void DrawGroupEndsForPick(sys::WorldDraw* draw, sys::Entity* entity) {
    DrawEachGroupForPick(draw, entity, [draw](const ChildRebar&, const PlanBar& b, std::uint64_t id) {
        const sys::Point3d m =
            (b.p[static_cast<std::size_t>(b.e)] + b.p[static_cast<std::size_t>(b.e + 1)]) * 0.5;
        draw->SetEntity(id | 1);
        for (int k = 1; k <= b.e; ++k)
            Line(draw, b.p[static_cast<std::size_t>(k - 1)], b.p[static_cast<std::size_t>(k)]);
        Line(draw, b.p[static_cast<std::size_t>(b.e)], m);
        draw->SetEntity(id);
        Line(draw, m, b.p[static_cast<std::size_t>(b.e + 1)]);
        for (int k = b.e + 2; k <= b.e + b.f + 1; ++k)
            Line(draw, b.p[static_cast<std::size_t>(k - 1)], b.p[static_cast<std::size_t>(k)]);
    });
}

// The straight part is drawn with joint number 0 and then a short stretch over each joint with the
// joint's number, counted from 1. BreakRebar relies on joint ids being higher than the id of their
// group's straight part.
void DrawGroupJointsForPick(sys::WorldDraw* draw, sys::Entity* entity) {
    DrawEachGroupForPick(draw, entity, [draw](const ChildRebar& group, const PlanBar& b, std::uint64_t id) {
        const sys::Point3d s = b.p[static_cast<std::size_t>(b.e)], t = b.p[static_cast<std::size_t>(b.e + 1)];
        draw->SetEntity(id);
        Line(draw, s, t);
        const sys::Point3d u = (t - s).Normalized();
        double S = 0;
        // The joint number has 7 bits in the id; a 128th joint would run into the group's number,
        // so joints past 127 cannot be picked.
        for (std::size_t k = 0; k < group.joints.size() && k < 127; ++k) {
            const RaftJoint& j = group.joints[k];
            // A joint is drawn at least 150 long, so that one with little or no length can still
            // be picked.
            const int h = std::max(j.length / 2, 75);
            // A joint's position is the clear distance from the lap before it, so reaching a lap's
            // centre also takes half of both laps. With positions 3000 and 4000 and laps of 400,
            // the centres lie at 3200 and 7600.
            S += j.position;
            S += k == 0 ? std::trunc(j.LapLength() * 0.5)
                        : std::trunc((group.joints[k - 1].LapLength() + j.LapLength()) * 0.5);
            draw->SetEntity(id | (k + 1));
            Line(draw, s + u * (S - h), s + u * (S + h));
        }
    });
}

sys::GradeDiameter ChildRebar::BarSpec() const {
    if (owner == nullptr) return sys::GradeDiameter();
    return (flags & kOddBars) ? owner->spec.SecondSpec() : owner->spec.Spec();
}

// Measures the straight part alone, from the point after the start legs to the one before the end
// legs, and drops the fraction. A bar index outside the lines is moved to the nearest line.
int ChildRebar::StraightLength(int bar, const std::vector<BarLine>& lines) const {
    if (lines.empty()) return 0;
    const int i = std::clamp(bar, 0, static_cast<int>(lines.size()) - 1);
    std::vector<sys::Point3d> v;
    BarPolyline(&v, i, lines[static_cast<std::size_t>(i)], true);
    const int e = startLegs.SegmentCount();
    const double l = (v[static_cast<std::size_t>(e + 1)] - v[static_cast<std::size_t>(e)]).Length();
    // The limit keeps the conversion within int; a longer bar, or a length that is not a number,
    // gives 0.
    return l < 2e9 ? static_cast<int>(l) : 0;
}

// A positive b lengthens the end and a negative one shortens it. Joint positions count from the
// start, so a change there has to be passed on to the joints.
void ChildRebar::ExtendEnd(bool atStart, int b) {
    if (atStart) {
        AddToStart(*this, b);
        ExtendJointsAtStart(joints, b);
        return;
    }
    AddToEnd(*this, b);
    // Lengthening the far end leaves the joints where they are. Shortening may affect them, so
    // they are then adjusted to the new straight lengths of the first and last bar, measured after
    // endExt has changed.
    if (joints.empty() || b > 0 || owner == nullptr) return;
    std::vector<BarLine> lines;
    owner->BarLines(&lines, false);
    int first = 0, last = 0;
    BarRange(&first, &last);
    ExtendJointsAtEnd(joints, b, StraightLength(first, lines), StraightLength(last, lines));
}

// This group keeps the part at the start, and piece receives the part at the end. A joint of 0
// breaks at the point; otherwise it is the number, from 1, of the joint to break at. When the
// result is false neither this group nor piece has been changed, so checks must stay ahead of the
// first edit.
bool ChildRebar::BreakAt(const sys::Point2d& point, int a, int b, int joint, ChildRebar* piece) {
    if (owner == nullptr || piece == nullptr) return false;
    std::vector<BarLine> lines;
    owner->BarLines(&lines, false);
    if (lines.empty()) return false;
    const PlanBar bar = PlanBarOf(*this, lines);
    const sys::Point3d P0 = bar.p[static_cast<std::size_t>(bar.e)],
                       P1 = bar.p[static_cast<std::size_t>(bar.e + 1)];
    const sys::Point3d D = owner->barDir;
    const sys::Point2d d2 = sys::PlanPoint(D);
    double S = 0, cut = 0;
    // Copied before any change, so the piece still has the original end legs, end extension and
    // full list of joints.
    ChildRebar n = *this;
    if (joint == 0) {
        const double L = (P1 - P0).Dot(D);
        const double d = (point - sys::PlanPoint(P0)).Dot(d2);
        if (b + d < kLeastPiece || b + d > L - kLeastPiece) return false;
        // The point must lie near the drawn bar: 50 or less to the side of its line in plan.
        if (std::fabs((point - sys::PlanPoint(P0)).Dot(d2.Perpendicular())) > kNearBar) return false;
        int first = 0, last = 0;
        BarRange(&first, &last);
        const int L1 = StraightLength(first, lines), L2 = StraightLength(last, lines);
        // Bars may vary in length across the group, so the shorter end bar decides whether the
        // break fits. Differences of up to 5 are treated as equal, and the first bar then counts.
        const int least = (std::abs(L1 - L2) > 5 && L2 < L1) ? L2 : L1;
        if (least - a - d < kLeastPiece) return false;
        // The cut ends are straight: the piece loses its start legs and this group its end legs.
        n.startLegs.segments.clear();
        endLegs.segments.clear();
        S = d;
        // Shortens this group to d + a, while the piece will start at d - b. For a bar of 6000 cut
        // at 2000 with a and b both 100, this group ends at 2100 and the piece starts at 1900, an
        // overlap of 200.
        cut = L - d - a;
    } else {
        const std::size_t k = static_cast<std::size_t>(joint - 1);
        if (k >= joints.size()) return false;
        const RaftJoint J = joints[k];
        n.startLegs.segments.clear();
        endLegs.segments.clear();
        // Adds up to the centre of the chosen joint, in the same way as DrawGroupJointsForPick, so
        // that the break falls where the joint was shown.
        for (std::size_t i = 0; i <= k; ++i) {
            S += joints[i].position;
            S += i == 0 ? std::trunc(joints[0].LapLength() * 0.5)
                        : std::trunc((joints[i - 1].LapLength() + joints[i].LapLength()) * 0.5);
        }
        cut = std::trunc((P1 - P0).Length()) - S;
        if (J.IsLapOrWeld()) {
            // With no lengths given, both parts reach half the joint's length past its centre. For
            // a joint of 400 centred at 3200, this group ends at 3400 and the piece starts at
            // 3000, which keeps the lap of 400.
            if (a == 0 && b == 0) {
                b = J.length / 2;
                cut -= b;
            }
        } else if (J.Type() == 2) {
            // Types 2 and 3 mark the two cut ends as mechanical. The piece's start gets 6 in both
            // cases; the code on this group's end tells the types apart.
            n.startLegs.SetMechanical(6);
            endLegs.SetMechanical(4);
        } else if (J.Type() == 3) {
            n.startLegs.SetMechanical(6);
            endLegs.SetMechanical(5);
        }
    }
    // Moves the piece one step sideways, so that its representative bar is not placed at the same
    // across position as this group's: 50 becomes 51 when the low two flag bits equal 2, and 49
    // otherwise.
    n.acrossPos = static_cast<std::uint8_t>((n.flags & 3) == 2 ? n.acrossPos + 1 : n.acrossPos - 1);
    AddToEnd(*this, -static_cast<long long>(cut));
    const double shift = S - b;
    AddToStart(n, -static_cast<long long>(shift));
    n.joints.clear();
    double r = shift;
    for (std::size_t j = 0; j < joints.size(); ++j) {
        // The first joint beyond the piece's start goes to the piece with those after it. With
        // positions 3000 and 4000 and a shift of 4500, r is 1500 at the second joint, which moves
        // over with position 2500, and this group keeps the first.
        if (r < joints[j].position) {
            // The position must be reduced before the joints are copied, and the copy made before
            // the resize drops them here.
            joints[j].position -= static_cast<std::int32_t>(r);
            n.joints.assign(joints.begin() + static_cast<long>(j), joints.end());
            joints.resize(j);
            break;
        }
        r -= joints[j].position;
    }
    // The joint broken at is now the gap between the two groups, so it and any joint after it
    // leave this group.
    if (joint > 0 && joints.size() > static_cast<std::size_t>(joint - 1))
        joints.resize(static_cast<std::size_t>(joint - 1));
    *piece = n;
    return true;
}

void ChildRebar::LayOutJoints(const std::vector<int>& stock, bool reverse) {
    if (owner == nullptr) return;
    JointLayoutInput in;
    in.stock = stock;
    // Zeros at the end of the stock list are dropped; a zero between other lengths stays.
    while (!in.stock.empty() && in.stock.back() == 0)
        in.stock.pop_back();
    const sys::GradeDiameter spec = BarSpec();
    const int diameter = spec.DiameterInt();
    sys::Application* app = Host();
    // Without an open document, projectStockLength keeps the value JointLayoutInput starts with.
    if (sys::Document* document = app != nullptr ? app->GetDocument() : nullptr)
        document->Query(15, &in.projectStockLength, spec);
    std::vector<BarLine> lines;
    owner->BarLines(&lines, false);
    int first = 0, last = 0;
    BarRange(&first, &last);
    in.firstStraight = StraightLength(first, lines);
    // A group of one bar has no separate last bar, so both ends of the range take the same length.
    in.lastStraight = GroupBarCount() == 1 ? in.firstStraight : StraightLength(last, lines);
    int sf = 0, sl = 0, ef = 0, el = 0;
    startLegs.LengthRange(&sf, &sl);
    endLegs.LengthRange(&ef, &el);
    in.firstLegs = sf + ef;
    in.lastLegs = sl + el;
    startLegs.TotalLength(diameter, &ProjectBendFactor, &in.startExtra);
    endLegs.TotalLength(diameter, &ProjectBendFactor, &in.endExtra);
    FillJointFromProject(in.joint, FloorConcreteGrade(0, kFoundationFamily), spec);
    in.reverse = reverse;
    ::nostrel::LayOutJoints(joints, in);
    // When the variable is 1 and the bars have legs at both ends, a last joint of type 2 becomes
    // type 3. This has to follow the layout, which fills the joints.
    const sys::Variant* fs = FindKorvathVariable(KorvathVariable::kBaseJointFs);
    if (fs != nullptr && fs->ToInt() == 1 && !joints.empty() && joints.back().Type() == 2 &&
        startLegs.SegmentCount() > 0 && endLegs.SegmentCount() > 0)
        joints.back().SetType(3);
}

// Without groups any id leads to the default group. The pointer returned points into groups or the
// object itself, so adding or removing groups can leave it dangling.
ChildRebar* ZrdAddRebar::GroupOfHit(std::uint64_t id) {
    if (groups.empty()) return &defaultGroup;
    const int g = GroupIndex(id);
    if (g < 0 || g >= static_cast<int>(groups.size())) return nullptr;
    return &groups[static_cast<std::size_t>(g)];
}

void ZrdAddRebar::ExtendPicked(std::uint64_t id, int amount) {
    ChildRebar* g = GroupOfHit(id);
    // Bit 0 is set for the start half, as DrawGroupEndsForPick draws it.
    if (g != nullptr && amount != 0) g->ExtendEnd((id & 1) != 0, amount);
}

void ZrdAddRebar::ExtendRebar(sys::Transaction*, const sys::Bound3d& box, const wchar_t* length) {
    if (length == nullptr) return;
    const std::vector<std::uint64_t> ids = Pick(&DrawGroupEndsForPick, this, box);
    // The box must touch one half of one group. If it reaches both halves or a second group, the
    // end meant is unclear and nothing changes.
    if (ids.size() != 1) return;
    ChildRebar* g = GroupOfHit(ids[0]);
    if (g == nullptr) return;
    // The text is evaluated with the picked group's own bars, since an odd group uses the second
    // spec.
    ExtendPicked(ids[0], EvaluateBarLengthText(length, g->BarSpec()));
}

void ZrdAddRebar::BreakPicked(std::uint64_t id, const sys::Point2d& point, int a, int b) {
    if (!TakesGroupEdits(*this)) return;
    ChildRebar* g = GroupOfHit(id);
    if (g == nullptr) return;
    ChildRebar piece;
    // The low 7 bits are the joint number, 0 for the straight part. BreakAt changes the group in
    // place, and g must not be used after the push_back calls below, which may move the groups.
    if (!g->BreakAt(point, a, b, static_cast<int>(id & 0x7F), &piece)) return;
    // The first break turns the default group, already shortened by BreakAt, into group 0; the
    // piece then becomes group 1.
    if (groups.empty()) groups.push_back(defaultGroup);
    groups.push_back(piece);
    for (ChildRebar& x : groups)
        x.owner = this;
}

void ZrdAddRebar::BreakRebar(sys::Transaction*, const sys::Point3d& point, const wchar_t* text) {
    if (!TakesGroupEdits(*this)) return;
    const std::vector<std::uint64_t> ids = Pick(&DrawGroupJointsForPick, this, sys::Bound3d(point));
    if (ids.empty()) return;
    // A point on a joint also hits the straight part beneath it. The joint's id is the higher of
    // the two, so taking the maximum picks the joint.
    const std::uint64_t id = *std::max_element(ids.begin(), ids.end());
    ChildRebar* g = GroupOfHit(id);
    if (g == nullptr) return;
    int a = 0, b = 0;
    if (text != nullptr) {
        const int v = EvaluateBarLengthText(text, g->BarSpec());
        if (v != 0) {
            // The leading sign chooses who gets the overlap. "+" shares it, so a value of 300
            // gives both parts 150. With "-" a value of -300 lets the new piece reach back 300,
            // and without a sign this group runs on past the cut.
            if (text[0] == L'+') {
                a = b = v / 2;
            } else if (text[0] == L'-') {
                b = -v;
            } else {
                a = v;
            }
        }
    }
    BreakPicked(id, sys::PlanPoint(point), a, b);
}

// The group lying first along the bars, F, takes over the far end of the other, S, which is then
// removed. A negative along means that the second pick lies first.
void ZrdAddRebar::JoinPicked(std::uint64_t id1, std::uint64_t id2, double along) {
    if (!TakesGroupEdits(*this) || id1 == id2) return;
    const int g1 = GroupIndex(id1), g2 = GroupIndex(id2);
    const int n = static_cast<int>(groups.size());
    if (g1 == g2 || g1 < 0 || g2 < 0 || g1 >= n || g2 >= n) return;
    const int fi = along < 0 ? g2 : g1;
    const int si = along < 0 ? g1 : g2;
    ChildRebar& F = groups[static_cast<std::size_t>(fi)];
    const ChildRebar S = groups[static_cast<std::size_t>(si)];
    // Both pieces must cover the same bars: equal parity bits and, where ranges are explicit, the
    // same range.
    if ((F.flags & 3) != (S.flags & 3)) return;
    const bool fr = (F.flags & ChildRebar::kExplicitRange) != 0,
               sr = (S.flags & ChildRebar::kExplicitRange) != 0;
    if (fr != sr || (fr && (F.rangeFirst != S.rangeFirst || F.rangeLast != S.rangeLast))) return;
    if (!S.joints.empty()) {
        long long sum = 0;
        for (const RaftJoint& j : F.joints)
            sum += j.position;
        // The first joint of S counts from the start of S and must now count on from the last
        // joint of F. If F has no joints and extension 0, and S starts at -3000, x is 3000 and a
        // position of 1000 becomes 4000.
        const long long x = FirstStartExtension(F) - sum - FirstStartExtension(S);
        std::vector<RaftJoint> moved = S.joints;
        moved.front().position = static_cast<std::int32_t>(moved.front().position + x);
        F.joints.insert(F.joints.end(), moved.begin(), moved.end());
    }
    F.endLegs = S.endLegs;
    F.endExt = S.endExt;
    // F's per-end flag described the end word that has just been replaced, so it is cleared before
    // the bits from S are added.
    F.flags = static_cast<std::uint8_t>((F.flags & ~ChildRebar::kEndPerEnd) | (S.flags & 0x32));
    // F refers into groups, so the erase has to come after its last use.
    groups.erase(groups.begin() + si);
    for (ChildRebar& x : groups)
        x.owner = this;
}

void ZrdAddRebar::JoinRebar(sys::Transaction*, const sys::Point3d& pick, sys::ZrRebarOwner* other,
                            const sys::Point3d& otherPick) {
    // Pieces can be joined within one object; a pick on another object is ignored.
    if (other != this) return;
    const std::vector<std::uint64_t> a = Pick(&DrawGroupEndsForPick, this, sys::Bound3d(pick));
    const std::vector<std::uint64_t> b = Pick(&DrawGroupEndsForPick, this, sys::Bound3d(otherPick));
    if (a.size() != 1 || b.size() != 1) return;
    // The sign of the step between the two picks, measured along the bars in plan, tells which
    // piece lies first.
    JoinPicked(a[0], b[0], sys::PlanPoint(otherPick - pick).Dot(sys::PlanPoint(barDir)));
}

// The picked group becomes the even half G and a copy of it the odd half N, and both keep its
// range, legs and joints.
void ZrdAddRebar::ExplodePicked(std::uint64_t id) {
    if (!TakesGroupEdits(*this)) return;
    const int g = groups.empty() ? 0 : GroupIndex(id);
    ChildRebar* found = GroupOfHit(id);
    if (found == nullptr) return;
    ChildRebar G = *found;
    // A group that is already an even or odd half cannot be split again.
    if (G.flags & 3) return;
    G.flags = static_cast<std::uint8_t>((G.flags & ~3) | ChildRebar::kEvenBars);
    ChildRebar N = G;
    N.flags = static_cast<std::uint8_t>((G.flags & ~3) | ChildRebar::kOddBars);
    // The owner must be set before the count, as GroupBarCount returns 0 without one.
    G.owner = N.owner = this;
    const int m = G.GroupBarCount();
    const double w = std::fabs(
        sys::PlanPoint(lastStart - firstStart).Dot(sys::PlanPoint(barDir).Normalized().Perpendicular()));
    // Coincident first and last bars have no width to place the second half by: it goes one
    // step beside the first.
    const double step = w > 1e-6 ? std::max(460 / w + 0.002, 0.01) : 0.01;
    const double across = std::clamp(G.acrossPos + step * 100, 0.0, 1e9);
    N.acrossPos = static_cast<std::uint8_t>(static_cast<long long>(across) & 0xFF);
    // Guards the division by m in spread.
    if (m > 0) {
        // The odd half begins one bar further on, so its first value moves along the slope. With 8
        // bars, no explicit range and values from 0 to 800, m is 4 and delta 200: the odd half
        // runs from 200 to 800 and the even half keeps 0 to 800.
        auto spread = [&](std::int32_t ChildRebar::*word, std::uint8_t flag) {
            if ((N.flags & flag) == 0) return;
            const int s1 = Half(N.*word, false), s2 = Half(N.*word, true);
            const int delta =
                static_cast<std::int16_t>(static_cast<int>(std::trunc(static_cast<double>(s2 - s1) / m)));
            int n1 = s1 + delta, n2 = s2;
            if (m == N.rangeLast + 2) n2 -= delta;
            N.*word = Pack(n1, n2);
            if (m == G.rangeLast + 2) G.*word = Pack(Half(G.*word, false), Half(G.*word, true) - delta);
        };
        spread(&ChildRebar::startExt, ChildRebar::kStartPerEnd);
        spread(&ChildRebar::endExt, ChildRebar::kEndPerEnd);
    }
    if (groups.empty()) {
        groups.push_back(G);
    } else {
        groups[static_cast<std::size_t>(g)] = G;
    }
    // The odd half goes in ahead of the even one. G has to be stored first, because the insertion
    // moves it to g + 1.
    groups.insert(groups.begin() + g, N);
    for (ChildRebar& x : groups)
        x.owner = this;
}

void ZrdAddRebar::ExplodeRebar(sys::Transaction*, const sys::Bound3d& box, const wchar_t*) {
    if (!TakesGroupEdits(*this)) return;
    const std::vector<std::uint64_t> ids = Pick(&DrawGroupEndsForPick, this, box);
    if (ids.size() == 1) ExplodePicked(ids[0]);
}

void ZrdAddRebar::MergePicked(const std::vector<std::uint64_t>& ids) {
    if (!TakesGroupEdits(*this) || groups.size() < 2) return;
    std::vector<int> picked;
    // Both halves of a bar may be hit, so ids are reduced to distinct groups before the check for
    // exactly two.
    for (std::uint64_t id : ids) {
        const int g = GroupIndex(id);
        if (g >= 0 && g < static_cast<int>(groups.size()) &&
            std::find(picked.begin(), picked.end(), g) == picked.end())
            picked.push_back(g);
    }
    if (picked.size() != 2) return;
    std::sort(picked.begin(), picked.end());
    // With more than two groups the two picked ones merge where the first of them lies.
    ChildRebar A = groups[static_cast<std::size_t>(picked[0])];
    const ChildRebar B = groups[static_cast<std::size_t>(picked[1])];
    if ((A.flags & 3) == (B.flags & 3)) return;
    // The extension words are mixed below, so both groups must hold them in the same form, single
    // or per end.
    if ((A.flags & ChildRebar::kStartPerEnd) != (B.flags & ChildRebar::kStartPerEnd)) return;
    if ((A.flags & ChildRebar::kEndPerEnd) != (B.flags & ChildRebar::kEndPerEnd)) return;
    const int ca = A.GroupBarCount(), cb = B.GroupBarCount();
    // Both counts are divisors in steps, so neither may be 0.
    if (ca < 1 || cb < 1) return;
    if (!A.startLegs.Matches(B.startLegs, ca, cb) || !A.endLegs.Matches(B.endLegs, ca, cb)) return;
    // Compares how much the extension changes from bar to bar in the two groups. Over 4 bars each,
    // differences of 400 and 408 give 100 and 102, which still merge; a gap of more than 2 does
    // not.
    auto steps = [&](std::int32_t ChildRebar::*word, std::uint8_t flag) {
        if ((A.flags & flag) == 0) return true;
        const int sa = static_cast<int>(
            std::trunc(static_cast<double>(Half(A.*word, true) - Half(A.*word, false)) / ca));
        const int sb = static_cast<int>(
            std::trunc(static_cast<double>(Half(B.*word, true) - Half(B.*word, false)) / cb));
        return std::abs(sb - sa) <= 2;
    };
    if (!steps(&ChildRebar::startExt, ChildRebar::kStartPerEnd) ||
        !steps(&ChildRebar::endExt, ChildRebar::kEndPerEnd))
        return;
    A.flags = static_cast<std::uint8_t>(
        A.flags & ~(ChildRebar::kEvenBars | ChildRebar::kOddBars | ChildRebar::kExplicitRange));
    // If B reaches further, the last bar of the merged group is B's, so the last halves of the
    // per-end words come from B and the first halves stay with A.
    if (A.rangeLast < B.rangeLast) {
        if (A.flags & ChildRebar::kStartPerEnd)
            A.startExt = Pack(Half(A.startExt, false), Half(B.startExt, true));
        if (A.flags & ChildRebar::kEndPerEnd) A.endExt = Pack(Half(A.endExt, false), Half(B.endExt, true));
        A.rangeLast = B.rangeLast;
    }
    A.startLegs.MergeLastLengths(B.startLegs);
    A.endLegs.MergeLastLengths(B.endLegs);
    // Keeps the shorter list of joints, and A's own when the numbers are equal.
    if (B.joints.size() < A.joints.size()) A.joints = B.joints;
    A.owner = this;
    // Once the two remaining groups are merged the object is whole again, which is represented by
    // defaultGroup and an empty list.
    if (groups.size() == 2) {
        defaultGroup = A;
        groups.clear();
        return;
    }
    groups[static_cast<std::size_t>(picked[0])] = A;
    // The indices are sorted, so removing the later group does not move the merged one.
    groups.erase(groups.begin() + picked[1]);
    for (ChildRebar& x : groups)
        x.owner = this;
}

void ZrdAddRebar::MergeRebar(sys::Transaction*, const std::uint64_t*, int, const sys::Bound3d& box,
                             const wchar_t*) {
    if (!TakesGroupEdits(*this) || groups.size() < 2) return;
    MergePicked(Pick(&DrawGroupEndsForPick, this, box));
}

void ZrdAddRebar::CombinePicked(const std::vector<std::uint64_t>& ids, const std::vector<int>& stock,
                                bool reverse) {
    if (!TakesGroupEdits(*this) || ids.empty()) return;
    if (groups.empty()) {
        defaultGroup.LayOutJoints(stock, reverse);
        return;
    }
    // A box can hit both halves of a group; the list keeps its joints from being laid out twice.
    std::vector<int> done;
    for (std::uint64_t id : ids) {
        const int g = GroupIndex(id);
        if (g < 0 || g >= static_cast<int>(groups.size()) ||
            std::find(done.begin(), done.end(), g) != done.end())
            continue;
        done.push_back(g);
        groups[static_cast<std::size_t>(g)].LayOutJoints(stock, reverse);
    }
}

void ZrdAddRebar::CombineRebar(sys::Transaction*, bool reverse, const sys::Bound3d& box,
                               const wchar_t* length) {
    if (!TakesGroupEdits(*this)) return;
    // The text is parsed into a list of stock lengths that is shared by the picked groups.
    CombinePicked(Pick(&DrawGroupEndsForPick, this, box), ParseStockLengths(length), reverse);
}

void ZrdAddRebar::SetRebarEnd(sys::Transaction*, const sys::Bound3d& box, const wchar_t* text) {
    // The hits are passed on here without a check of their number or of the object's kind.
    SetEndsPicked(Pick(&DrawGroupEndsForPick, this, box), text);
}

} // namespace nostrel
