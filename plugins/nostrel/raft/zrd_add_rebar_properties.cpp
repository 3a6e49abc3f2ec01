// How the user changes a raft rebar object in place: its rows in the property pane, its grips
// (the outline's corners and each group's number), the texts typed over its plan annotation,
// and moves, turns and mirrors. The groups' joint lists answer for their own edits.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

#include "plugins/nostrel/common/elevation_text.h"
#include "plugins/nostrel/common/floor_grade.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/raft/project_joint.h"
#include "plugins/nostrel/raft/raft_joint_layout.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/plugin/notation_text.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"

namespace nostrel {

namespace {

using BarLine = ZrdAddRebar::BarLine;
using ChildRebar = ZrdAddRebar::ChildRebar;

constexpr double kLeastGap = 50;  // mm between the first and the last bar
constexpr double kSnapUnits = 25; // screen units a corner snaps over
constexpr std::size_t kLabelPane = 199;
constexpr std::size_t kLabelInPlace = 19;
constexpr std::size_t kNotationInPlace = 29;

// Trims before cutting, so leading blanks do not use up the limit; null or all-blank text gives an
// empty string.
std::wstring WithoutLeadingBlanks(const wchar_t* text, std::size_t limit) {
    std::wstring t = text != nullptr ? text : L"";
    const std::size_t from = t.find_first_not_of(L" \t\u3000");
    t = from == std::wstring::npos ? std::wstring() : t.substr(from);
    return t.substr(0, limit);
}

std::wstring SpecText(const sys::RebarAltSpacingSpec& spec) {
    const sys::GradeDiameter gd = spec.Spec();
    if (!gd.IsValid() || spec.Spacing() <= 0) return L"";
    wchar_t buf[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buf, true);
    return buf;
}

// At a viewUnit of 10, a coordinate less than 250 from the target jumps onto it; a viewUnit of
// zero or less switches snapping off.
void SnapCoordinate(double viewUnit, double& coordinate, double target) {
    if (viewUnit > 0 && std::fabs(coordinate - target) / viewUnit < kSnapUnits) coordinate = target;
}

// Where the line through p and q meets the line through a along d; a when they are parallel.
sys::Point2d ZrdAddRebarPropertiesMeet(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& a,
                  const sys::Point2d& d) {
    const sys::Point2d e = q - p;
    // Lines this close to parallel meet, if at all, far beyond the outline.
    if (std::fabs(d.x * e.y - d.y * e.x) < 1e-12) return a;
    sys::Point3d m;
    sys::Line3d(sys::Point3d(a.x, a.y, 0), sys::Point3d(d.x, d.y, 0))
        .IntersectLine(sys::Line3d(sys::Point3d(p.x, p.y, 0), sys::Point3d(e.x, e.y, 0)), &m);
    return {m.x, m.y};
}

std::uint32_t Length(double v) {
    return v > 0 && v < 4e9 ? static_cast<std::uint32_t>(v) : 0;
}

// The number after the text's first "+", "-" or digit; false when there is none.
bool NumberFrom(const wchar_t* text, const wchar_t** start) {
    // start keeps the sign, so "L-200" is parsed from "-200". It is not written when nothing is
    // found.
    for (const wchar_t* p = text; p != nullptr && *p != 0; ++p) {
        if (*p == L'+' || *p == L'-' || (*p >= L'0' && *p <= L'9')) {
            *start = p;
            return true;
        }
    }
    return false;
}

int Truncated(double v) {
    return std::fabs(v) < 2e9 ? static_cast<int>(v) : 0;
}

int ZrdAddRebarPropertiesLegsTotal(const RaftBarEnd& legs, int diameter) {
    int total = 0;
    legs.TotalLength(diameter, &ProjectBendFactor, &total);
    return total;
}

} // namespace

void ChildRebar::RemoveJoint(int k) {
    ::nostrel::RemoveJoint(joints, k);
}

void ChildRebar::SetSegmentLength(int k, int value) {
    if (joints.empty()) return;
    int p = 0, q = 0;
    EndLengths(&p, &q, nullptr);
    ::nostrel::SetSegmentLength(joints, k, value, std::min(p, q));
}

// Positions are relative: a new joint takes its share out of the joint it is put in front of.
// Typed at 2000 with length 400 before a joint at 6000, it is stored at 1600 and the old one drops
// to 4400, the two still adding up to 6000. A position of 0 inserts nothing, and a k outside the
// list appends.
void ChildRebar::InsertJoint(RaftJoint joint, int k) {
    if (joint.position == 0) return;
    FillJointFromProject(joint, FloorConcreteGrade(0, kFoundationFamily), BarSpec());
    // A dimension typed at the bar's start includes the bent legs: with legs of 300, 2000 counts
    // as 1700.
    if (k == 0 && startLegs.SegmentCount() > 0) joint.position -= ZrdAddRebarPropertiesLegsTotal(startLegs, BarDiameter());
    joint.position -= joint.length;
    if (!joints.empty() && k >= 0 && k < static_cast<int>(joints.size())) {
        // Must come before the insert, after which index k is the new joint.
        joints[static_cast<std::size_t>(k)].position -= joint.position;
        joints.insert(joints.begin() + k, joint);
    } else {
        joints.push_back(joint);
    }
}

void ChildRebar::TrimJoints(const std::vector<BarLine>& lines) {
    if (joints.empty()) return;
    int p = 0, q = 0;
    EndLengths(&p, &q, &lines);
    ::nostrel::TrimJoints(joints, std::min(p, q));
}

void ZrdAddRebar::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    const std::wstring name = DisplayName();
    // Cuts the three-character prefix, so "筏板:面加筋" shows as "面加筋". The size test leaves nameless
    // kinds blank, where substr would throw.
    const sys::Variant kind = sys::Variant::FromString(name.size() > 3 ? name.substr(3).c_str() : L"");
    list->Add(sys::kMemberCategory, L"类型", &kind, L"无法修改", nullptr);
    const sys::Variant number = sys::Variant::FromString(label.c_str());
    list->Add(sys::kMemberCategory, L"编号", &number, L"", L"");
    const sys::Variant top = sys::Variant::FromString(FormatTopElevationText(TopElevation()).c_str());
    list->Add(sys::kMemberCategory, L"标高(m)", &top, L"支持格式：3米(3000或3.0)\n距本层顶标高(实际顶标高)",
              L"");
    const sys::Variant notation = sys::Variant::FromString(SpecText(spec).c_str());
    list->Add(sys::kBarsCategory, L"规格", &notation, L"支持格式：\nC8@200、C8/10@200", L"");
}

// The label, notation and elevation rows write the stored result back into value, so the pane
// shows what was kept, not what was typed.
bool ZrdAddRebar::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return false;
    const wchar_t* text = value->GetString() != nullptr ? value->GetString() : L"";
    const std::wstring n = name;
    if (n == L"加筋类型") {
        const std::wstring t = text;
        const int kind = t == L"面加筋" ? 11 : t == L"底加筋" ? 12 : 13;
        kindFlags = static_cast<std::uint8_t>((kindFlags & ~kKindMask) | kind);
        return true;
    }
    if (n == L"编号") {
        label = WithoutLeadingBlanks(text, kLabelPane);
        value->AssignString(label.c_str());
        return true;
    }
    if (n == L"规格") {
        spec.Clear();
        spec.AssignText(text);
        value->AssignString(SpecText(spec).c_str());
        return true;
    }
    if (n == L"标高(m)") {
        int v = TopElevation();
        if (!ParseTopElevationText(text, &v, FloorTopElevation(0))) return false;
        if (RebarKind() != 13) v += FloorElevation(BlockId());
        // A sloping field moves as a whole: the higher end takes the new level and the lower one
        // keeps its distance, cut to whole millimetres. Ends at 3000 and 2499.5 set to 4000 become
        // 4000 and 3500. Ends within 1 mm of each other are levelled.
        if (std::fabs(firstStart.z - lastStart.z) > 1) {
            const double rise = std::trunc(std::fabs(firstStart.z - lastStart.z));
            // Both references are bound before either z is written, since the comparison could
            // answer differently afterwards.
            sys::Point3d& high = firstStart.z > lastStart.z ? firstStart : lastStart;
            sys::Point3d& low = firstStart.z > lastStart.z ? lastStart : firstStart;
            high.z = v;
            low.z = v - rise;
        } else {
            firstStart.z = lastStart.z = v;
        }
        value->AssignString(FormatTopElevationText(TopElevation()).c_str());
        return true;
    }
    return false;
}

// The directions are brought back to unit length because lengths and distances are measured along
// them. The bar lengths stay untouched, which fits moves, turns and mirrors.
void ZrdAddRebar::TransformBy(const sys::Matrix44& m) {
    firstStart = m.TransformPoint3d(firstStart);
    lastStart = m.TransformPoint3d(lastStart);
    barDir = m.TransformVector3d(barDir).Normalized();
    spreadDir = m.TransformVector3d(spreadDir).Normalized();
}

void ZrdAddRebar::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr) return;
    const int kind = RebarKind();
    if (kind == kUBars || kind == kRadialBars) return;
    // A sloping field gets just its groups' grips. Corners are indexed 1 to 4, which leaves bits 8
    // to 15 zero; MoveGrip knows them by that.
    if (std::fabs(firstStart.z - lastStart.z) < 1) {
        std::vector<sys::Point2d> c;
        Outline(&c);
        for (int k = 0; k < 4; ++k)
            grips->AddGrip(
                sys::Point3d(c[static_cast<std::size_t>(k)].x, c[static_cast<std::size_t>(k)].y, 0), k + 1);
    }
    std::vector<BarLine> lines;
    BarLines(&lines, false);
    if (groups.empty()) {
        defaultGroup.AddGrip(grips, 0, lines);
        return;
    }
    for (std::size_t g = 0; g < groups.size(); ++g)
        groups[g].AddGrip(grips, static_cast<int>(g), lines);
}

// Bits 8 to 15 of the index hold a one-based group number: 0x0203 addresses groups[1], while
// 0x0003 is the third corner. Without groups a nonzero number means defaultGroup, and a number
// past the list is ignored.
void ZrdAddRebar::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool commit) {
    if (grip == nullptr) return;
    sys::Point3d at;
    grip->Position(at);
    const sys::Point2d to = sys::PlanPoint(at + drag.offset);
    const int id = grip->Index();
    const int group = (id >> 8) & 0xFF;
    if (group != 0) {
        std::vector<BarLine> lines;
        BarLines(&lines, false);
        ChildRebar* g = groups.empty() ? &defaultGroup
                        : group - 1 < static_cast<int>(groups.size())
                            ? &groups[static_cast<std::size_t>(group - 1)]
                            : nullptr;
        if (g != nullptr) g->MoveGrip(to, lines);
        return;
    }
    if (IsLocked() || id < 1 || id > 4) return;
    MoveCorner(id, to, drag.pixelSize, commit);
}

// Outline gives the first bar's start and end as corners 0 and 1, then the last bar's end and
// start as 2 and 3. A drag rewrites the one bar its corner lies on: the corner is snapped, held 50
// mm off the other bar, and the bar is then refitted between the two end edges. grip must be 1 to
// 4, which MoveGrip checks.
void ZrdAddRebar::MoveCorner(int grip, sys::Point2d w, double viewUnit, bool commit) {
    std::vector<sys::Point2d> c;
    Outline(&c);
    const sys::Point2d d = sys::PlanPoint(barDir).Normalized();
    // Twice the signed area, used for its sign: a mirrored field has its corners in the opposite
    // order, and flipping n then makes it point from the first bar to the last again.
    double area = 0;
    for (std::size_t k = 0; k < 4; ++k)
        area += c[k].Cross(c[(k + 1) % 4]);
    sys::Point2d n = d.Perpendicular();
    if (area < 0) n = -n;
    struct Rule {
        int target;       // the snap target corner
        bool below;       // clamp when the corner comes within 50 of the other bar from this side
        int clampFrom;    // the corner whose position the clamp test measures against
        int edgeA, edgeB; // the edge of this end, used when the drag runs along the bars
    };
    // Row k serves corner k. Corners 0 and 1 lie on the first bar and must stay below the last one
    // along n; 2 and 3 must stay above the first. The target is the corner at the same end of the
    // other bar.
    static constexpr Rule kRules[4] = {
        {3, true, 3, 3, 0}, {2, true, 2, 2, 1}, {1, false, 0, 2, 1}, {0, false, 0, 3, 0}};
    const Rule& r = kRules[grip - 1];
    const sys::Point2d T = c[static_cast<std::size_t>(r.target)];
    // x and y snap separately, so a corner can line up on one axis alone. Snapping may put it
    // right on the other bar, so the gap is enforced afterwards.
    SnapCoordinate(viewUnit, w.x, T.x);
    SnapCoordinate(viewUnit, w.y, T.y);
    const double side = (w - c[static_cast<std::size_t>(r.clampFrom)]).Dot(n);
    if (r.below ? side > -kLeastGap : side < kLeastGap) {
        const sys::Point2d through = T + n * (r.below ? -kLeastGap : kLeastGap);
        // When the corner is level with T, the line joining them runs along the bars and gives no
        // usable crossing, so the field's own edge is used instead.
        if (std::fabs((w - T).Dot(n)) < 1) {
            w = ZrdAddRebarPropertiesMeet(c[static_cast<std::size_t>(r.edgeA)], c[static_cast<std::size_t>(r.edgeB)], through, d);
        } else {
            // Slides along the line from T: with T at (0, 2000), n along +y and corner 0 dropped
            // unsnapped at (100, 1980), side is -20, so the corner goes to (250, 1950).
            w = ZrdAddRebarPropertiesMeet(T, w, through, d);
        }
    }
    const sys::Point2d old = grip == 1 ? c[0] : grip == 2 ? c[1] : grip == 3 ? c[2] : c[3];
    switch (grip) {
    // On a field of 3000 by 2000 starting at the origin, dropping this corner at (500, -300) puts
    // firstStart there; its line meets the end edge at (3000, -300), so the length becomes 2500. A
    // drop past the bar's other end changes nothing.
    case 1: {
        if ((c[1] - w).Dot(d) < 0) return;
        const sys::Point2d e = ZrdAddRebarPropertiesMeet(c[2], c[1], w, d);
        firstStart.x = w.x;
        firstStart.y = w.y;
        firstLength = Length((e - w).Dot(d));
        break;
    }
    // The start has to move too, along the start edge, because the whole bar shifts sideways with
    // its end.
    case 2: {
        if ((w - c[0]).Dot(d) < 0) return;
        const sys::Point2d e = ZrdAddRebarPropertiesMeet(c[3], c[0], w, d);
        firstStart.x = e.x;
        firstStart.y = e.y;
        firstLength = Length((w - c[0]).Dot(d));
        break;
    }
    case 3: {
        if ((w - c[3]).Dot(d) < 0) return;
        const sys::Point2d e = ZrdAddRebarPropertiesMeet(c[3], c[0], w, d);
        lastStart.x = e.x;
        lastStart.y = e.y;
        lastLength = Length((w - c[3]).Dot(d));
        break;
    }
    default: {
        if ((c[2] - w).Dot(d) < 0) return;
        const sys::Point2d e = ZrdAddRebarPropertiesMeet(c[2], c[1], w, d);
        lastStart.x = w.x;
        lastStart.y = w.y;
        lastLength = Length((e - w).Dot(d));
        break;
    }
    }
    std::vector<sys::Point2d> now;
    Outline(&now);
    const sys::Point2d moved = now[static_cast<std::size_t>(grip - 1)];
    const bool wasMoved = moved.x != old.x || moved.y != old.y;
    // Before the commit the groups are dropped and no joints are trimmed; with the list empty,
    // defaultGroup stands for all the bars.
    if (!commit) {
        groups.clear();
        return;
    }
    bool ranged = false;
    int firsts = 0, seconds = 0;
    for (const ChildRebar& g : groups) {
        ranged = ranged || (g.flags & ChildRebar::kExplicitRange) != 0;
        if (g.flags & ChildRebar::kEvenBars) ++firsts;
        if (g.flags & ChildRebar::kOddBars) ++seconds;
    }
    // An explicit range drops the groups even when the corner has not moved; several groups of one
    // parity do so when it has. One even and one odd group, as SetUpRange makes them, survive and
    // have their joints trimmed below.
    if (ranged || (wasMoved && (firsts > 1 || seconds > 1))) {
        groups.clear();
        defaultGroup.startExt = defaultGroup.endExt = 0;
        defaultGroup.flags = 0;
        return;
    }
    std::vector<BarLine> lines;
    BarLines(&lines, false);
    if (groups.empty()) defaultGroup.TrimJoints(lines);
    for (ChildRebar& g : groups)
        g.TrimJoints(lines);
}

// field packs the kind of text in bits 16 to 19, a zero-based group index in bits 8 to 15 and a
// one-based item in the low byte: 0x040203 is kind 4, groups[2], n = 2. In MoveGrip the group
// numbers start at one instead.
void ZrdAddRebar::SetTextField(int field, const wchar_t* text, int option) {
    if (IsLocked() || text == nullptr) return;
    const int which = (field >> 16) & 0xF;
    const int index = (field >> 8) & 0xFF;
    const int n = (field & 0xFF) - 1;
    if (which == 1) {
        label = WithoutLeadingBlanks(text, kLabelInPlace);
        return;
    }
    ChildRebar* g = groups.empty()                            ? &defaultGroup
                    : index < static_cast<int>(groups.size()) ? &groups[static_cast<std::size_t>(index)]
                                                              : nullptr;
    if (g == nullptr) return;
    switch (which) {
    case 2: {
        std::wstring t = std::wstring(text).substr(0, kNotationInPlace);
        sys::NormalizeNotationText(t);
        sys::RebarCountSpec counted;
        bool hasCount = counted.Parse(t.c_str()) != nullptr;
        sys::GradeDiameter gd;
        if (hasCount) {
            gd = counted.Spec();
        } else if (sys::GradeDiameter::ParsePrefix(t.c_str(), &gd, nullptr) == nullptr) {
            return;
        }
        // The grade takes the top four bits and is shared by both diameters; the lower twelve are
        // kept, so grade 3 turns 0x10C8 into 0x30C8.
        spec.word = static_cast<std::uint16_t>((spec.word & 0x0FFF) | ((gd.grade & 0xF) << 12));
        if (g->flags & ChildRebar::kOddBars)
            spec.secondDiameterByte = gd.diameter;
        else
            spec.diameterByte = gd.diameter;
        // Text without a count removes the edited group in favour of others over the same range.
        // That needs a second group, so a single group or a typed count ends here.
        if (hasCount || groups.size() < 2) return;
        const std::size_t edited = static_cast<std::size_t>(g - groups.data());
        auto mask = [](const ChildRebar& x) { return (x.flags & 3) != 0 ? (x.flags & 3) : 3; };
        bool sharing = false, any = false;
        for (std::size_t k = 0; k < groups.size(); ++k) {
            if (k == edited || groups[k].rangeFirst != g->rangeFirst || groups[k].rangeLast != g->rangeLast)
                continue;
            any = true;
            sharing = sharing || (mask(groups[k]) & mask(*g)) != 0;
        }
        if (!any) return;
        // An even and an odd group over one range do not overlap: editing the odd one clears the
        // even one's two bits, and it then stands for both halves.
        if (!sharing) {
            for (std::size_t k = 0; k < groups.size(); ++k)
                if (k != edited && groups[k].rangeFirst == g->rangeFirst &&
                    groups[k].rangeLast == g->rangeLast)
                    groups[k].flags = static_cast<std::uint8_t>(groups[k].flags & ~3);
        }
        // g points into groups and is invalid after the erase, so it may not be used from here on.
        groups.erase(groups.begin() + static_cast<long>(edited));
        for (ChildRebar& x : groups)
            x.owner = this;
        return;
    }
    case 3:
        if (n < 0 || n >= static_cast<int>(g->joints.size())) return;
        if (text[0] == L'-') {
            g->RemoveJoint(n);
        } else if (option != 0) {
            g->joints[static_cast<std::size_t>(n)].Parse(text, static_cast<int>(std::wcslen(text)));
        }
        return;
    case 4: {
        RaftJoint joint;
        if (ParseJointPosition(text, &joint)) {
            g->InsertJoint(joint, n);
            return;
        }
        g->SetSegmentLength(n, Truncated(sys::ParseDouble(text)));
        return;
    }
    case 5:
    case 6: {
        RaftBarEnd& legs = which == 5 ? g->startLegs : g->endLegs;
        legs.SetSegmentLength(n, Truncated(sys::ParseDouble(text)));
        return;
    }
    case 7:
    case 8: {
        const wchar_t* start = nullptr;
        if (!NumberFrom(text, &start)) return;
        RaftJoint joint;
        const bool atStart = which == 7;
        if (ParseJointPosition(start, &joint)) {
            g->InsertJoint(joint, atStart ? 0 : static_cast<int>(g->joints.size()));
            return;
        }
        const int v = Truncated(sys::ParseDouble(start));
        const int t = ZrdAddRebarPropertiesLegsTotal(atStart ? g->startLegs : g->endLegs, g->BarDiameter());
        // The typed dimension includes the bent legs, so they come off and the sign is kept: with
        // legs of 300, 5000 gives 4700 and -5000 gives -4700. The end segment's index equals the
        // joint count.
        g->SetSegmentLength(atStart ? 0 : static_cast<int>(g->joints.size()),
                            v < 0 ? t - std::abs(v) : v - t);
        return;
    }
    default:
        return;
    }
}

} // namespace nostrel
