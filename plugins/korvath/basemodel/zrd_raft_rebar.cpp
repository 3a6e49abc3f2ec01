/*
 * Keeps, stores and draws one set of raft bars that share their legs and joints. Each bar stores
 * only its straight body; BarPolyline adds the legs when a full path is wanted, and WorldDraw
 * draws that path as a tube with the joint marks on top. SplitAtJoints and JointPieces both walk
 * the joint gaps along bar 0, the first to make separate sets and the second to make plain point
 * runs. Clone carries the whole state and also serves Read, so a new field belongs in Clone,
 * IsEqual, Write and ReadRecord alike.
 */
#include "plugins/korvath/basemodel/zrd_raft_rebar.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/bar_tube.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

constexpr int kVersionWithStagger = 1;
constexpr int kVersionWithoutSpare = 2;
constexpr int kVersionWithCategory = 3;
// A range is shown when the last bar's length differs from the first's by more than this.
constexpr int kRangeDifference = 50;

void WriteLegs(sys::WriteStream& s, const RaftLegList& legs) {
    s.WriteVarUInt(static_cast<std::uint32_t>(legs.size()));
    for (const RaftLeg& leg : legs) {
        s.WriteVector3d(leg.direction);
        s.WriteVarUInt(leg.length);
        s.WriteVarUInt(leg.second);
    }
}

// The count is a claim: the list grows while the data is there.
void ReadLegs(sys::ReadStream& s, RaftLegList& legs) {
    const std::uint32_t n = s.ReadVarUInt();
    legs.clear();
    for (std::uint32_t i = 0; i < n; ++i) {
        RaftLeg leg;
        leg.direction = s.ReadVector3d();
        leg.length = static_cast<std::uint16_t>(s.ReadVarUInt());
        leg.second = static_cast<std::uint16_t>(s.ReadVarUInt());
        legs.push_back(leg);
    }
}

// The cast drops the fraction, so 2999.9 counts as 2999 before any rounding.
int Length(const RaftBar& bar) {
    return static_cast<int>((bar.end - bar.start).Length());
}

} // namespace

const sys::ClassDescriptor ZrdRaftRebar::ClassDesc{"ZrdRaftRebar", &sys::ZrRebar::ClassDesc, &ZrdRaftRebar::Create};

ZrdRaftRebar::~ZrdRaftRebar() = default;

sys::HandledObject* ZrdRaftRebar::Create() {
    return new (std::nothrow) ZrdRaftRebar;
}

const sys::ClassDescriptor* ZrdRaftRebar::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* ZrdRaftRebar::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdRaftRebar Error !", [this](ZrdRaftRebar& to) {
        to.ownerId_ = ownerId_;
        to.bars = bars;
        to.joints = joints;
        to.spec = spec;
        to.flags = flags;
        to.startLegs = startLegs;
        to.endLegs = endLegs;
        to.stagger = stagger;
        to.label = label;
        // Text left over from a time when the category bits were set is not passed on. IsEqual and
        // Write likewise heed the text only while a bit is set.
        to.categoryText = HasCustomCategory() ? categoryText : std::wstring();
    });
}

bool ZrdRaftRebar::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdRaftRebar& o) {
        if (HasCustomCategory() && categoryText != o.categoryText) return false;
        return flags == o.flags && startLegs == o.startLegs && endLegs == o.endLegs &&
               ownerId_ == o.ownerId_ && joints == o.joints && bars == o.bars && stagger == o.stagger &&
               label == o.label && spec == o.spec;
    });
}

void ZrdRaftRebar::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // ReadRecord takes the fields in exactly this order. A change of layout needs a higher version
    // number and a branch there, or stored records will be misread.
    s.WriteByte(kVersion);
    s.WriteUInt16(stagger);
    spec.Write(s);
    WriteLegs(s, startLegs);
    WriteLegs(s, endLegs);
    s.WriteWString(label.c_str());
    // The flags must come before the category text, because the reader learns from them whether
    // that text follows.
    s.WriteByte(flags);
    if (HasCustomCategory()) s.WriteWString(categoryText.c_str());
    s.WriteInt64(static_cast<std::int64_t>(ownerId_));
    WriteRebarJoints(joints, &s);
    s.WriteVarUInt(static_cast<std::uint32_t>(bars.size()));
    for (const RaftBar& bar : bars) {
        s.WritePoint3d(bar.start);
        s.WritePoint3d(bar.end);
    }
}

void ZrdRaftRebar::Read(sys::ReadStream* stream) {
    // The record is read into a copy, so a read that throws midway never touches this set.
    // Starting from a clone rather than an empty set means that a version 0 record, which has no
    // stagger, keeps the present one.
    ZrdRaftRebar work;
    Clone(&work);
    work.ReadRecord(*stream);
    work.Clone(this);
    if (!HasCustomCategory()) categoryText.clear();
}

void ZrdRaftRebar::ReadRecord(sys::ReadStream& s) {
    const int version = s.ReadByte();
    if (version >= kVersionWithStagger) stagger = s.ReadUInt16();
    // Versions 0 and 1 carry a 32-bit word here that is read only to reach the spec behind it.
    if (version < kVersionWithoutSpare) s.ReadUInt32();
    spec.Read(s);
    ReadLegs(s, startLegs);
    ReadLegs(s, endLegs);
    s.ReadWString(label);
    flags = s.ReadByte();
    if (version >= kVersionWithCategory && HasCustomCategory())
        s.ReadWString(categoryText);
    else
        categoryText.clear();
    ownerId_ = static_cast<std::uint64_t>(s.ReadInt64());
    ReadRebarJoints(joints, &s);
    const std::uint32_t n = s.ReadVarUInt();
    bars.clear();
    // The count is not used to reserve memory, so a false one cannot claim a huge block up front.
    for (std::uint32_t i = 0; i < n; ++i) {
        RaftBar bar;
        bar.start = s.ReadPoint3d();
        bar.end = s.ReadPoint3d();
        bars.push_back(bar);
    }
}

void ZrdRaftRebar::TransformBy(const sys::Matrix44& matrix) {
    for (RaftBar& bar : bars) {
        bar.start = matrix.TransformPoint3d(bar.start);
        bar.end = matrix.TransformPoint3d(bar.end);
    }
}

sys::GradeDiameter* ZrdRaftRebar::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = sys::GradeDiameter(spec.grade, spec.diameter);
    return out;
}

int ZrdRaftRebar::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    // Each bar is stored singly, which is why the multiplier is 1.
    return static_cast<int>(bars.size());
}

void ZrdRaftRebar::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += label;
}

void ZrdRaftRebar::CategoryText(std::wstring* text) const {
    if (text == nullptr) return;
    switch (RaftKind()) {
    case kSideBars: *text += L"侧面筋"; break;
    case kUBars: *text += L"U型筋"; break;
    case kPitMouthBars: *text += L"基坑口"; break;
    default: break;
    }
}

// The points must already hold the bar's body, since the first leg starts from its outer point.
// Start legs are inserted at the front, so the outermost one ends up first and the path still runs
// from one tip to the other.
void ZrdRaftRebar::AppendLegs(const RaftLegList& legs, std::size_t i, bool atStart,
                              std::vector<sys::Point3d>* points) const {
    if (legs.empty() || IsEndCode(legs)) return;
    const int n = static_cast<int>(bars.size());
    const int index = static_cast<int>(i);
    const auto add = [&](const sys::Point3d& p) {
        if (atStart)
            points->insert(points->begin(), p);
        else
            points->push_back(p);
    };
    sys::Point3d from = atStart ? points->front() : points->back();
    // Here the list adds a single point per bar, with the length of the first leg throughout. The
    // length field of each later entry is a bar index: with 4 and 9, bars 0 to 3 take the first
    // direction, 4 to 8 the second and 9 onward the third.
    if ((RaftKind() == kSideBars || RaftKind() == kUBars) && legs.size() >= 2) {
        // The legs name, by bar index, from which bar on each direction applies.
        sys::Point3d direction = legs.front().direction;
        for (std::size_t k = 1; k < legs.size(); ++k)
            if (legs[k].length <= index) direction = legs[k].direction;
        // Bars before the second entry's index keep the first direction even if a later entry
        // names a lower index.
        if (index < legs[1].length) direction = legs.front().direction;
        add(from + direction * legs.front().length);
        return;
    }
    // In other sets the legs form a chain, each starting where the one before ended, with a length
    // worked out for this bar's place in the set.
    for (const RaftLeg& leg : legs) {
        from = from + leg.direction * leg.LengthFor(n, index);
        add(from);
    }
}

void ZrdRaftRebar::BarPolyline(std::size_t i, std::vector<sys::Point3d>* out) const {
    out->clear();
    if (i >= bars.size()) return;
    *out = {bars[i].start, bars[i].end};
    AppendLegs(startLegs, i, true, out);
    AppendLegs(endLegs, i, false, out);
}

void ZrdRaftRebar::SplitAtJoints(std::vector<ZrdRaftRebar>* out) const {
    out->clear();
    if (bars.empty()) return;
    sys::Point3d p = bars[0].start;
    const sys::Point3d u = (bars[0].end - bars[0].start).Normalized();
    ZrdRaftRebar current;
    Clone(&current);
    current.bars = {bars[0]};
    current.joints.clear();
    double s = 0.0;
    for (const RebarJoint& joint : joints) {
        // Gaps add up from the start of the current piece, so joints that do not cut still move
        // the next cut along.
        s += joint.gap;
        if ((joint.kind & kPartitionCut) == 0) {
            current.joints.push_back(joint);
            continue;
        }
        const sys::Point3d q = p + u * s;
        // The piece runs past the cut by the joint length while the next starts at the cut. On a
        // 10000 bar with a cut at gap 4000 and length 500, the pieces are 0 to 4500 and 4000 to
        // 10000.
        current.bars[0].end = q + u * joint.length;
        // A cut end has no legs. Only the first piece keeps the set's start legs and only the last
        // its end legs; a sleeve puts the same end code on both sides of the cut.
        current.endLegs.clear();
        ZrdRaftRebar next;
        Clone(&next);
        next.bars = {{q, bars[0].end}};
        next.joints.clear();
        next.startLegs.clear();
        const int type = joint.Type();
        if (type == RebarJoint::kSleeve || type == RebarJoint::kReverseSleeve) {
            const int code = type == RebarJoint::kSleeve ? 7 : 8;
            SetEndCode(current.endLegs, code);
            SetEndCode(next.startLegs, code);
        }
        out->push_back(std::move(current));
        current = std::move(next);
        p = q;
        s = 0.0;
    }
    // The piece after the last cut is still open here; without cuts it is the whole of bar 0.
    out->push_back(std::move(current));
}

void ZrdRaftRebar::JointPieces(std::vector<std::vector<sys::Point3d>>* out) const {
    out->clear();
    if (bars.empty()) return;
    const sys::Point3d end = bars[0].end;
    sys::Point3d a = bars[0].start;
    const sys::Point3d u = (end - a).Normalized();
    int c = 0;
    for (std::size_t k = 0; k < joints.size(); ++k) {
        const int d = joints[k].gap;
        const int l = joints[k].length;
        // The first gap reaches to the start of its overlap, later gaps run from centre to centre.
        // Joints of gap 4000 and 3000, both 500 long, give e = 4500 and then 3000 + 250 + 250 =
        // 3500, so the pieces are 0 to 4500, 4000 to 7500 and 7000 to the end.
        const double e = k == 0 ? d + l : d + l / 2 + c;
        const sys::Point3d pieceEnd = a + u * e;
        out->push_back({a, pieceEnd});
        a = pieceEnd - u * l;
        c = l / 2;
    }
    // This makes one piece more than there are joints, and PieceInPartition relies on joint k
    // lying between pieces k and k + 1.
    out->push_back({a, end});
}

bool ZrdRaftRebar::BodyLengthRange(std::uint64_t* value) const {
    *value = 0;
    if (bars.empty()) return false;
    int first = Length(bars.front());
    RoundBarLength(&first);
    *value = static_cast<std::uint32_t>(first);
    if (bars.size() < 2) return false;
    int last = Length(bars.back());
    RoundBarLength(&last);
    // A difference of exactly 50 is no range. Rounded lengths of 3000 for the first bar and 2000
    // for the last give 2000 in the low 32 bits and 3000 in the high ones.
    if (std::abs(last - first) <= kRangeDifference) return false;
    *value = static_cast<std::uint32_t>(last) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 32);
    return true;
}

void ZrdRaftRebar::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    std::vector<sys::Point3d> path;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (colorMode == 0) {
            switch (RaftKind()) {
            case kSideBars: draw->SetColor(0, 128, 0); break;
            case kUBars: draw->SetColor(128, 155, 192); break;
            case kPitMouthBars: draw->SetColor(173, 255, 89); break;
            default: break;
            }
        }
        // This bit is tested after the colours by kind, and red wins whenever it is set.
        if ((colorMode & 0x02) != 0) draw->SetColor(255, 0, 0);
        BarPolyline(i, &path);
        DrawBarTube(*draw, path);
        const sys::Point3d s = bars[i].start;
        const sys::Point3d u = (bars[i].end - s).Normalized();
        double pos = 0.0;
        for (const RebarJoint& joint : joints) {
            pos += joint.gap;
            // The mark reaches at least 25 to each side of the joint, so a joint of no length
            // still shows, as a mark 50 long.
            const double h = std::max(joint.EffectiveLength() / 2, 25);
            const sys::Point3d mark[2] = {s + u * (pos - h), s + u * (pos + h)};
            if ((joint.kind & kPartitionCut) != 0)
                draw->SetColor(255, 128, 64);
            else
                draw->SetColor(0, 255, 255);
            draw->DrawTube(8, 8, mark, 2, 15, false);
        }
    }
}

} // namespace korvath
