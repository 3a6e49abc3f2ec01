/*
 * Holds the data side of a wall bar whose geometry is a list of runs, each a plan path plus one
 * level per bar: copying, comparing, the binary record and the bar counts. Write emits one layout,
 * while Read picks ReadCurrent or ReadOld by the leading version byte, and both fill the same
 * fields. Counting goes through the runs: the whole-bar count divides the sum of levels by the
 * leading-length groups, while the count for a partition first cuts every run at the joints and
 * looks up the pieces. A new stored field has to be added to Clone, IsEqual, Write, the readers
 * and the restore list in Read together.
 */
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <new>

#include "plugins/durvane/common/record_reads.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

// Hook styles of the wall whose bars end in a hook symbol when read from an old record.
constexpr int kStyleHalf135 = 5;  // 135°半套
constexpr int kStyleBoth135 = 6;  // 135°对抱

// The record has no field tags, so the count, length and angle must stay in the order ReadBends
// takes them.
void WriteBends(sys::WriteStream& s, const std::vector<QiangBarBend>& bends) {
    s.WriteVarInt(static_cast<std::int32_t>(bends.size()));
    for (const QiangBarBend& bend : bends) {
        s.WriteVarInt(bend.length);
        s.WriteVarInt(bend.angle);
    }
}

// The count comes from the record, so the list grows bend by bend and no memory is set aside on
// the count alone.
std::vector<QiangBarBend> ReadBends(sys::ReadStream& s) {
    std::vector<QiangBarBend> bends;
    const std::int32_t n = ReadVarCount(s);
    for (std::int32_t i = 0; i < n; ++i) {
        QiangBarBend bend;
        bend.length = s.ReadVarInt();
        bend.angle = s.ReadVarInt();
        bends.push_back(bend);
    }
    return bends;
}

void WriteJoints(sys::WriteStream& s, const std::vector<QiangBarJoint>& joints) {
    s.WriteVarInt(static_cast<std::int32_t>(joints.size()));
    for (const QiangBarJoint& joint : joints) {
        s.WriteVarInt(joint.segment);
        s.WriteVarInt(joint.lapLength);
        s.WriteVarInt(joint.kind);
        s.WriteVarInt(joint.position);
    }
}

// Takes the four values of a joint in exactly the order WriteJoints puts them; a swap here would
// still read without error but mix up lap and position.
std::vector<QiangBarJoint> ReadJoints(sys::ReadStream& s) {
    std::vector<QiangBarJoint> joints;
    const std::int32_t n = ReadVarCount(s);
    for (std::int32_t i = 0; i < n; ++i) {
        QiangBarJoint joint;
        joint.segment = s.ReadVarInt();
        joint.lapLength = s.ReadVarInt();
        joint.kind = s.ReadVarInt();
        joint.position = s.ReadVarInt();
        joints.push_back(joint);
    }
    return joints;
}

// The total is an integer, so the fraction is dropped at every edge: two edges of 10.6 give 10 and
// then 20, not 21. Bulges are ignored, so an arc edge counts as its chord, and a path of fewer
// than two vertices gives 0.
double ChordLengthSum(const QiangBarPath& path) {
    std::int32_t total = 0;
    for (std::size_t k = 0; k + 1 < path.size(); ++k)
        total = static_cast<std::int32_t>(total + path[k + 1].point.Subtract(path[k].point).Length());
    return total;
}

} // namespace

const sys::ClassDescriptor CQiang_SPGangJin::ClassDesc{"CQiang_SPGangJin", &sys::ZrRebar::ClassDesc,
                                                       &CQiang_SPGangJin::Create};

// Gives null instead of throwing when there is no memory for the object, so the result has to be
// tested.
sys::HandledObject* CQiang_SPGangJin::Create() {
    return new (std::nothrow) CQiang_SPGangJin();
}

CQiang_SPGangJin::CQiang_SPGangJin() : name(L"水平筋") {}

// The spacing goes into the text only, for example 200 gives "水平筋@200"; spec keeps its default
// until the caller sets it.
CQiang_SPGangJin::CQiang_SPGangJin(std::uint64_t ownerId, unsigned spacing) : WallBar(ownerId) {
    name = L"水平筋@" + std::to_wstring(spacing);
}

sys::HandledObject* CQiang_SPGangJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CQiang_SPGangJin& bar) {
        bar.spec = spec;
        bar.startBends = startBends;
        bar.endBends = endBends;
        bar.joints = joints;
        bar.ownerId_ = ownerId_;
        bar.isDowel = isDowel;
        bar.runs = runs;
        bar.name = name;
        bar.startJoint = startJoint;
        bar.endJoint = endJoint;
    });
}

bool CQiang_SPGangJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CQiang_SPGangJin& o) -> bool {
        // Equal sizes are settled first because the loop indexes both lists with one counter.
        // Order counts: the same runs in another sequence make the bars unequal.
        if (runs.size() != o.runs.size()) return false;
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (!runs[i].Equals(o.runs[i])) return false;
        return ownerId_ == o.ownerId_ && spec.diameterByte == o.spec.diameterByte && spec.word == o.spec.word &&
               startBends == o.startBends && endBends == o.endBends && joints == o.joints && isDowel == o.isDowel &&
               startJoint == o.startJoint && endJoint == o.endJoint && name == o.name;
    });
}

void CQiang_SPGangJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // The version goes first because Read needs it before it can tell which layout follows.
    s.WriteByte(kVersion);
    s.WriteUInt64(ownerId_);
    sys::WriteSpacingSpec(s, spec);
    s.WriteByte(isDowel ? 1 : 0);
    s.WriteWString(name.c_str());
    WriteBends(s, startBends);
    WriteBends(s, endBends);
    s.WriteByte(startJoint);
    s.WriteByte(endJoint);
    WriteJoints(s, joints);
    bool hasBulges = false;
    bool hasMarks = false;
    if (!runs.empty()) {
        for (const QiangBarVertex& v : runs.front().path) {
            hasBulges = hasBulges || std::fabs(v.bulge) > 0.001;
            hasMarks = hasMarks || v.mark != 0;
        }
    }
    // Both flags have to precede the runs: they tell the reader how many values each vertex takes,
    // so without a flag that value is missing from the vertices altogether.
    s.WriteByte(hasBulges ? 1 : 0);
    s.WriteByte(hasMarks ? 1 : 0);
    s.WriteVarUInt(static_cast<std::uint32_t>(runs.size()));
    for (const QiangBarRun& run : runs) {
        s.WriteByte(run.kind);
        s.WriteVarUInt(static_cast<std::uint32_t>(run.path.size()));
        for (const QiangBarVertex& v : run.path) {
            s.WritePoint2d(v.point);
            if (hasBulges) s.WriteDouble(v.bulge);
            if (hasMarks) s.WriteVarInt(v.mark);
        }
        s.WriteVarUInt(static_cast<std::uint32_t>(run.levels.size()));
        for (std::int32_t level : run.levels) s.WriteVarInt(level);
    }
}

void CQiang_SPGangJin::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    // A record newer than this class is refused before any field is touched, so nothing needs
    // restoring here.
    if (version > kVersion) throw "err";
    // A record cut short or forged leaves the bar as it was: the fields are read in place, so
    // they are put back when the stream fails part-way.
    const auto keptSpec = spec;
    const auto keptStartBends = startBends;
    const auto keptEndBends = endBends;
    const auto keptJoints = joints;
    const auto keptOwner = ownerId_;
    const bool keptDowel = isDowel;
    // Not const like the other kept copies, so that the handler can move the runs back instead of
    // copying them a second time.
    auto keptRuns = runs;
    const std::wstring keptName = name;
    const auto keptStartJoint = startJoint;
    const auto keptEndJoint = endJoint;
    try {
        // Version 7 already has the present layout apart from the end symbols, which ReadCurrent
        // skips for it.
        if (version >= 7) ReadCurrent(s, version);
        else ReadOld(s, version);
    } catch (...) {
        spec = keptSpec;
        startBends = keptStartBends;
        endBends = keptEndBends;
        joints = keptJoints;
        ownerId_ = keptOwner;
        isDowel = keptDowel;
        runs = std::move(keptRuns);
        name = keptName;
        startJoint = keptStartJoint;
        endJoint = keptEndJoint;
        throw;
    }
    // This has to follow the field reads, since the lookup needs the ownerId_ just read. Styles 5
    // and 6 put symbol 1 on both ends and the other styles from 1 to 7 put 0; for any other
    // answer, such as -1 for no wall, both ends keep the symbols they had before the read.
    if (version < 8) {
        // Old records kept no end symbols: the owner wall's hook style gives them.
        const int style = WallHookStyleOf(ownerId_);
        if (style == kStyleHalf135 || style == kStyleBoth135) startJoint = endJoint = 1;
        else if (style >= 1 && style <= 7) startJoint = endJoint = 0;
    }
}

// Mirrors Write field by field. It assigns straight into the bar, so it relies on Read to put the
// old values back when the stream throws.
void CQiang_SPGangJin::ReadCurrent(sys::ReadStream& s, int version) {
    ownerId_ = s.ReadUInt64();
    spec = sys::ReadSpacingSpec(s);
    isDowel = s.ReadByte() != 0;
    name = ReadText(s);
    startBends = ReadBends(s);
    endBends = ReadBends(s);
    if (version >= 8) {
        startJoint = static_cast<std::int8_t>(s.ReadByte());
        endJoint = static_cast<std::int8_t>(s.ReadByte());
    }
    joints = ReadJoints(s);
    const bool hasBulges = s.ReadByte() != 0;
    const bool hasMarks = s.ReadByte() != 0;
    // The loop below only appends, so runs the bar held before would otherwise stay in front of
    // the ones read.
    runs.clear();
    // Run, vertex and level counts are written unsigned, unlike those of bends and joints, and so
    // need the unsigned reader.
    const std::int32_t runCount = ReadVarUCount(s);
    for (std::int32_t r = 0; r < runCount; ++r) {
        QiangBarRun run;
        run.kind = s.ReadByte();
        const std::int32_t vertexCount = ReadVarUCount(s);
        for (std::int32_t k = 0; k < vertexCount; ++k) {
            QiangBarVertex v;
            v.point = s.ReadPoint2d();
            // The record stores a double, but the value is narrowed to float on the way in.
            if (hasBulges) v.bulge = static_cast<float>(s.ReadDouble());
            if (hasMarks) v.mark = s.ReadVarInt();
            run.path.push_back(v);
        }
        const std::int32_t levelCount = ReadVarUCount(s);
        for (std::int32_t k = 0; k < levelCount; ++k) run.levels.push_back(s.ReadVarInt());
        runs.push_back(std::move(run));
    }
}

// In the older layout the paths, kinds and levels are three separate lists, with bends, joints and
// the dowel flag between them. They are gathered in locals and joined into runs by index at the
// end.
void CQiang_SPGangJin::ReadOld(sys::ReadStream& s, int version) {
    ownerId_ = s.ReadUInt64();
    spec = sys::ReadSpacingSpec(s);
    // Only version 6 has the flag. For earlier ones it is taken as true, and the version test at
    // the vertex then decides: versions 3 to 5 always carry a bulge, 0 to 2 never.
    const bool hasBulges = version >= 6 ? s.ReadByte() != 0 : true;
    std::vector<QiangBarPath> paths;
    const std::int32_t pathCount = ReadVarCount(s);
    for (std::int32_t p = 0; p < pathCount; ++p) {
        QiangBarPath path;
        const std::int32_t vertexCount = ReadVarCount(s);
        for (std::int32_t k = 0; k < vertexCount; ++k) {
            QiangBarVertex v;
            v.point = s.ReadPoint2d();
            if (version >= 3 && hasBulges) v.bulge = static_cast<float>(s.ReadDouble());
            path.push_back(v);
        }
        paths.push_back(std::move(path));
    }
    startBends = ReadBends(s);
    endBends = ReadBends(s);
    joints = ReadJoints(s);
    isDowel = s.ReadByte() != 0;
    std::vector<std::uint8_t> kinds;
    const std::int32_t kindCount = ReadVarCount(s);
    for (std::int32_t k = 0; k < kindCount; ++k) kinds.push_back(s.ReadByte());
    std::vector<std::vector<std::int32_t>> levelLists;
    const std::int32_t listCount = ReadVarCount(s);
    for (std::int32_t l = 0; l < listCount; ++l) {
        std::vector<std::int32_t> levels;
        const std::int32_t n = ReadVarCount(s);
        for (std::int32_t k = 0; k < n; ++k) levels.push_back(s.ReadVarInt());
        levelLists.push_back(std::move(levels));
    }
    // The lists carry their own counts, which may differ, so only indices present in all three
    // become runs: 3 paths, 3 kinds and 2 level lists give 2 runs.
    const std::size_t n = std::min({paths.size(), levelLists.size(), kinds.size()});
    runs.clear();
    for (std::size_t i = 0; i < n; ++i) runs.emplace_back(std::move(paths[i]), std::move(levelLists[i]), kinds[i]);
    // Version 4 has one more byte here; it is read and dropped so that the name starts at the
    // right place.
    if (version == 4) s.ReadByte();
    name = ReadText(s);
}

// Hands back the pointer it was given, so null in means null out and nothing is written.
sys::GradeDiameter* CQiang_SPGangJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec.Spec();
    return out;
}

// LeadLengthCount is at least 1, so the division has no zero case. Four runs of 5 levels with
// chord lengths 3000, 3000, 2000 and 2000 give 20 / 2 = 10 bars in 2 groups. The merge count is
// added after the division and so is not divided; a value of -1 adds nothing. The result keeps
// only the low 16 bits.
int CQiang_SPGangJin::GetCount(std::uint16_t* groups, int) const {
    const int lead = LeadLengthCount();
    if (groups != nullptr) *groups = static_cast<std::uint16_t>(lead);
    long long total = 0;
    for (const QiangBarRun& run : runs) total += static_cast<long long>(run.levels.size());
    total /= lead;
    if (mergedCount > 0) total += mergedCount;
    return static_cast<std::uint16_t>(total);
}

int CQiang_SPGangJin::GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const {
    if (partitions == nullptr || partitions->Selected() == 0) return GetCount(groups, 0);
    return CountInPartition(groups, *partitions);
}

void CQiang_SPGangJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

// Each joint adds two points, so points 0-1, 2-3 and so on are the single bars. A run from 0 to
// 10000 with a joint at position 4000 and lap 500 gives 0, 4500, 4000, 10000: bars 0 to 4500 and
// 4000 to 10000, overlapping by 500. The joints are taken in list order without sorting, and out
// is appended to, not cleared.
void CQiang_SPGangJin::SplitAtJoints(std::vector<std::vector<sys::Point2d>>& out) const {
    for (const QiangBarRun& run : runs) {
        std::vector<sys::Point2d> points;
        if (run.path.empty()) {
            // An empty run still gets its own empty list, because CountInPartition matches pieces
            // to runs by index.
            out.push_back(std::move(points));
            continue;
        }
        points.push_back(run.path.front().point);
        for (const QiangBarJoint& joint : joints) {
            if (joint.position == 0) continue;
            // A joint on an edge this run does not have splits nothing of it.
            if (joint.segment < 0 || static_cast<std::size_t>(joint.segment) + 1 >= run.path.size()) continue;
            const sys::Point2d s = run.path[static_cast<std::size_t>(joint.segment)].point;
            const sys::Point2d d = run.path[static_cast<std::size_t>(joint.segment) + 1].point.Subtract(s).Normalized();
            const sys::Point2d end = s.Add(d.Multiply(static_cast<double>(joint.position) + joint.lapLength));
            points.push_back(end);
            points.push_back(end.Subtract(d.Multiply(joint.lapLength)));
        }
        points.push_back(run.path.back().point);
        out.push_back(std::move(points));
    }
}

std::int32_t CQiang_SPGangJin::RunChordLength(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= runs.size()) return 0;
    return static_cast<std::int32_t>(ChordLengthSum(runs[static_cast<std::size_t>(i)].path));
}

// Run 0 sets the leading length, and only the first and last runs decide whether lengths differ,
// by more than 10. Lengths 3000, 3000, 2000 give 2. The size test comes first so that front() is
// not called on an empty list.
int CQiang_SPGangJin::LeadLengthCount() const {
    if (runs.size() <= 1 || runs.front().path.size() != 2) return 1;
    const std::int32_t a = RunChordLength(0);
    const std::int32_t b = RunChordLength(static_cast<int>(runs.size()) - 1);
    if (std::abs(a - b) <= 10) return 1;
    int count = 1;
    for (std::size_t i = 1; i < runs.size(); ++i)
        if (RunChordLength(static_cast<int>(i)) == a) ++count;
    return count;
}

int CQiang_SPGangJin::CountInPartition(std::uint16_t* groups, const sys::PartitionObj& partitions) const {
    if (groups != nullptr) *groups = static_cast<std::uint16_t>(LeadLengthCount());
    const std::int32_t current = partitions.Selected();
    std::vector<std::vector<sys::Point2d>> pieces;
    SplitAtJoints(pieces);
    long long total = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::vector<sys::Point2d>& points = pieces[r];
        // Steps by two, since a pair starting at an odd index would be the overlap of a joint and
        // not a bar.
        for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
            const sys::PolyVertex start(points[k], 0.0f);
            if (partitions.IndexOfEdge(&start, &points[k + 1]) == current) {
                total += static_cast<long long>(runs[r].levels.size());
                // One hit is enough for the run: 10 levels cut into two bars that both lie in the
                // partition add 10, not 20.
                break;
            }
        }
    }
    if (mergedCount > 0) total += mergedCount;
    return static_cast<std::uint16_t>(total);
}

// True as soon as one single bar of some run lies in the given partition; a bar without runs, or
// whose first path is empty, lies in none.
bool CQiang_SPGangJin::LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const {
    if (runs.empty() || runs.front().path.empty()) return false;
    std::vector<std::vector<sys::Point2d>> pieces;
    SplitAtJoints(pieces);
    for (const std::vector<sys::Point2d>& points : pieces) {
        for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
            const sys::PolyVertex start(points[k], 0.0f);
            if (partitions.IndexOfEdge(&start, &points[k + 1]) == current) return true;
        }
    }
    return false;
}

} // namespace durvane
