/*
 * Holds one set of pile cap bars as an entity: its groups, kind, spacing and text, with the means
 * to copy, compare, store, describe and edit them. The kind, set when the bars are laid, decides
 * the colour, the wording and the shape shown in the bar list. DescribeShape numbers the parts of
 * a bar as start leg, segments, end leg, and ApplyListEdit reads record numbers in that same
 * order, so the two must change together. Both take the first group as the pattern for all the
 * groups.
 */
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <optional>

#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/pilecaps/pile_bar_rows.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

constexpr int kLengthColumn = 1;
constexpr int kSpecColumn = 4;
constexpr int kMinEditLength = 50;
constexpr std::size_t kShapeRecords = 50;

sys::Color KindColour(std::uint8_t kind) {
    switch (kind) {
    case ZrdPileRebar::kBottomSpaced:
        return sys::Color::FromRgb(255, 166, 166);
    case ZrdPileRebar::kSideBars:
        return sys::Color::FromRgb(65, 105, 225);
    case ZrdPileRebar::kLegs:
    case ZrdPileRebar::kTies:
        return sys::Color::FromRgb(255, 255, 152);
    case ZrdPileRebar::kTopRow:
    case ZrdPileRebar::kBottomRow:
        return sys::Color::FromRgb(255, 0, 255);
    default:
        return sys::Color::FromRgb(255, 255, 255);
    }
}

int RoundedLength(double length) {
    int v = static_cast<int>(length);
    RoundBarLength(&v);
    return v;
}

// The length of segment k as the list shows it: one value, or the first and the last bar's
// lengths packed when a varying group changes it by more than 50.
sys::RebarShapeVertex SegmentRecord(const PileBarGroup& g, std::size_t k) {
    sys::RebarShapeVertex r;
    const int l1 = RoundedLength(g.segments[k].Length());
    r.length = l1;
    // The last bar's segments are read only when there are as many as the first bar's, since k
    // indexes both lists.
    if (g.IsVarying() && g.lastSegments.size() == g.segments.size()) {
        const int l2 = RoundedLength(g.lastSegments[k].Length());
        if (std::abs(l2 - l1) > 50) {
            // The first length goes into the upper 32 bits and the last into the lower, and flags
            // marks the value as a pair. Lengths of 1000 and 1200 are packed; 1000 and 1050 show
            // just 1000, as the difference must exceed 50.
            r.length = static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(l1)) << 32) |
                                                 static_cast<std::uint32_t>(l2));
            r.flags = 2 << 1;
        }
    }
    return r;
}

// A leg is cut to whole millimetres but, unlike a segment, not passed through the rounding rule.
sys::RebarShapeVertex LegRecord(const sys::Point3d& leg) {
    sys::RebarShapeVertex r;
    r.length = static_cast<std::int64_t>(static_cast<std::uint32_t>(leg.Length()));
    return r;
}

bool NearlyVertical(const sys::Point3d& segment) {
    // Counts as vertical within about 26 degrees of the z axis, upwards or downwards.
    return std::fabs(PileCapUnit(segment).z) > 0.9;
}

// Moves segment k of a uniform group to length v, keeping the joints the edit is about.
void EditSegment(PileBarGroup& g, std::size_t k, int v) {
    if (g.IsVarying() || k >= g.segments.size()) return;
    const sys::Point3d u = PileCapUnit(g.segments[k]);
    const int lk = static_cast<int>(g.segments[k].Length());
    // For the first segment the joint with the second stays and the free end moves: from 1000 to
    // 1200 the start goes back by 200. The middle one grows evenly about its centre, carrying both
    // outer segments along, and the last moves only its far end.
    if (k == 0) g.start = g.start + u * static_cast<double>(lk - v);
    if (k == 1) g.start = g.start + u * ((lk - v) / 2.0);
    g.segments[k] = u * static_cast<double>(v);
}

} // namespace

// The cap's drawing and grip code compares this name before casting, so the two must match.
const sys::ClassDescriptor ZrdPileRebar::ClassDesc{"ZrdPileRebar", &sys::ZrRebar::ClassDesc, &ZrdPileRebar::Create};

ZrdPileRebar::ZrdPileRebar(const std::uint64_t* ownerId, std::uint8_t barKind, std::uint16_t barSpacing)
    : sys::ZrRebar(ownerId != nullptr ? *ownerId : 0), kind(barKind), spacing(barSpacing) {
    SetColor(KindColour(barKind));
}

ZrdPileRebar::ZrdPileRebar(const ZrdPileRebar& other) : sys::ZrRebar() {
    other.Clone(this);
}

ZrdPileRebar::~ZrdPileRebar() = default;

sys::HandledObject* ZrdPileRebar::Create() {
    return new (std::nothrow) ZrdPileRebar;
}

const sys::ClassDescriptor* ZrdPileRebar::GetClassDesc() const {
    return &ClassDesc;
}

// Every field listed here also has to appear in IsEqual, Write and ReadRecord. Read passes through
// Clone as well, so a field left out here would be lost on loading.
sys::HandledObject* ZrdPileRebar::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdPileRebar Error !", [this](ZrdPileRebar& to) {
        to.ownerId_ = ownerId_;
        to.groups = groups;
        to.text = text;
        to.spacing = spacing;
        to.kind = kind;
    });
}

// Groups are compared in order, and a different number of groups already makes the entities
// unequal.
bool ZrdPileRebar::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdPileRebar& o) {
        return ownerId_ == o.ownerId_ &&
               std::equal(groups.begin(), groups.end(), o.groups.begin(), o.groups.end(),
                          [](const PileBarGroup& a, const PileBarGroup& b) { return a.Equals(b); }) &&
               text == o.text && spacing == o.spacing && kind == o.kind;
    });
}

// The order and widths of these writes are what ReadRecord expects; a new field needs a higher
// kVersion and a version check there.
void ZrdPileRebar::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteByte(kind);
    s.WriteUInt32(GetColor().Rgb());
    s.WriteUInt64(ownerId_);
    s.WriteWString(text.c_str());
    s.WriteUInt16(spacing);
    s.WriteVarUInt(static_cast<std::uint32_t>(groups.size()));
    for (const PileBarGroup& g : groups)
        g.Write(s);
}

// The record is read into a copy, which is cloned back only after the whole of it has been read.
// Starting from a copy also means that a field an old record lacks keeps its present value.
void ZrdPileRebar::Read(sys::ReadStream* stream) {
    ZrdPileRebar work;
    Clone(&work);
    work.ReadRecord(*stream);
    work.Clone(this);
}

void ZrdPileRebar::ReadRecord(sys::ReadStream& s) {
    // Newer records are read with the current layout.
    const int version = std::min<int>(s.ReadByte(), kVersion);
    kind = s.ReadByte();
    SetColor(sys::Color(s.ReadUInt32() & 0xFFFFFF));
    ownerId_ = s.ReadUInt64();
    s.ReadWString(text);
    // Version 0 stored no spacing; for the spaced kinds it is taken from the first group further
    // down.
    if (version >= 1) spacing = s.ReadUInt16();
    const std::uint32_t n = s.ReadVarUInt();
    groups.clear();
    // Each group reads its own bytes, so a forged count ends at the end of the stream.
    for (std::uint32_t i = 0; i < n; ++i) {
        PileBarGroup g;
        g.Read(s, version);
        groups.push_back(std::move(g));
    }
    // Records before version 2 get the label places that AddGroup gives to new groups.
    if (version < 2)
        for (PileBarGroup& g : groups)
            g.SetLabelPos(0, kind == kTopSpaced ? 30 : 70);
    if (version == 0 && kind <= kBottomSpaced && !groups.empty()) spacing = groups.front().spec.number;
}

void ZrdPileRebar::AddGroup(const PileBarGroup& group) {
    groups.push_back(group);
    groups.back().SetLabelPos(0, kind == kTopSpaced ? 30 : 70);
}

void ZrdPileRebar::SetLegs(const sys::Point3d& startLeg, const sys::Point3d& endLeg) {
    for (PileBarGroup& g : groups) {
        g.startLeg = startLeg;
        g.endLeg = endLeg;
    }
}

// Sorts the groups by the partition their centre lies in. This entity keeps the partition met
// first, and each other one goes to out as a copy with the same owner, kind and text. Groups in
// partitions 4, 4 and 7 leave two here and one in out. When all share one partition the result is
// false, with out emptied and this entity unchanged.
bool ZrdPileRebar::SplitByPartition(const sys::PartitionObj* partitions, std::vector<ZrdPileRebar>* out) {
    if (partitions == nullptr || groups.size() < 2 || out == nullptr) return false;
    out->clear();
    std::vector<std::int32_t> keys;
    std::vector<std::vector<PileBarGroup>> buckets;
    for (const PileBarGroup& g : groups) {
        const sys::Point2d centre = g.CenterPoint();
        const std::int32_t key = partitions->IndexOfPoint(&centre);
        const auto it = std::find(keys.begin(), keys.end(), key);
        if (it == keys.end()) {
            keys.push_back(key);
            buckets.push_back({g});
        } else {
            buckets[static_cast<std::size_t>(it - keys.begin())].push_back(g);
        }
    }
    if (buckets.size() < 2) return false;
    for (std::size_t b = 1; b < buckets.size(); ++b) {
        out->emplace_back(*this);
        out->back().groups = std::move(buckets[b]);
    }
    groups = std::move(buckets[0]);
    return true;
}

sys::Point2d ZrdPileRebar::CenterPoint() const {
    return groups.empty() ? sys::Point2d(0.0, 0.0) : groups.front().CenterPoint();
}

sys::GradeDiameter* ZrdPileRebar::GetGradeDiameter(sys::GradeDiameter* out) const {
    return FirstRowGradeDiameter(groups, out);
}

int ZrdPileRebar::GetCount(std::uint16_t* multiplier, int) const {
    return RowsBarCount(groups, multiplier);
}

// Adds to what out already holds: the entity's own text first, then the wording of the kind. A top
// row at 150 adds 面筋@150.
void ZrdPileRebar::AppendDescription(std::wstring* out) const {
    if (out == nullptr) return;
    *out += text;
    switch (kind) {
    case kTopSpaced:
        *out += L"面筋@" + std::to_wstring(spacing);
        break;
    case kBottomSpaced:
        *out += L"底筋@" + std::to_wstring(spacing);
        break;
    case kSideBars:
        *out += L"腰筋";
        break;
    case kLegs:
        *out += L"肢箍";
        break;
    case kTies:
        *out += L"拉钩";
        break;
    case kTopRow:
        *out += L"面筋";
        break;
    case kBottomRow:
        *out += L"底筋";
        break;
    default:
        break;
    }
}

void ZrdPileRebar::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr || groups.empty()) return;
    const PileBarGroup& g = groups.front();
    if (g.segments.empty()) return;
    // Legs and ties are listed as one straight length, whatever legs their group has.
    if (kind == kLegs || kind == kTies) {
        const sys::RebarShapeVertex r = SegmentRecord(g, 0);
        visitor->StraightBar(static_cast<std::uint64_t>(r.length), 1, 2, kind == kLegs ? 9 : 90);
        return;
    }
    const bool hasStart = !g.startLeg.IsEqual(sys::Point3d::Origin);
    const bool hasEnd = !g.endLeg.IsEqual(sys::Point3d::Origin);
    std::vector<sys::RebarShapeVertex> records;
    records.reserve(kShapeRecords);
    int startCode = 0;
    int endCode = 0;
    const bool straightKinds = kind == kBottomSpaced || kind == kSideBars || kind == kBottomRow;
    const bool topKinds = kind == kTopSpaced || kind == kTopRow;
    if (!straightKinds && !topKinds) return;
    if (hasStart) records.push_back(LegRecord(g.startLeg));
    if (straightKinds || g.segments.size() == 1) {
        records.push_back(SegmentRecord(g, 0));
        const int code = straightKinds ? 2 : 1;
        startCode = hasStart ? code : 0;
        endCode = hasEnd ? code : 0;
    } else {
        for (std::size_t k = 0; k < g.segments.size(); ++k)
            records.push_back(SegmentRecord(g, k));
        // An end without a leg is coded by the direction of its outermost segment, steep or flat.
        startCode = hasStart ? 13 : (NearlyVertical(g.segments.front()) ? 1 : 3);
        endCode = hasEnd ? 13 : (NearlyVertical(g.segments.back()) ? 1 : 3);
    }
    if (hasEnd) records.push_back(LegRecord(g.endLeg));
    const int n = static_cast<int>(records.size());
    // The number of real records is taken before the list is padded to its full size. Two legs and
    // three segments make 5 records, and 6 are announced, the sixth being an empty one.
    records.resize(kShapeRecords);
    visitor->Polyline(records.data(), n + 1, startCode, endCode);
}

// Changes the first segment about its middle: from 3000 to 2800 the start moves 100 along the bar
// and the far end comes back by 100.
void ZrdPileRebar::CentreFirstSegment(int v) {
    for (PileBarGroup& g : groups) {
        if (g.segments.empty()) continue;
        const sys::Point3d u = PileCapUnit(g.segments[0]);
        const int l = static_cast<int>(g.segments[0].Length());
        g.start = g.start + u * ((l - v) / 2.0);
        g.segments[0] = u * static_cast<double>(v);
    }
}

// The second byte of code is the column and the lowest byte the record: 0x0102 is record 2 of the
// length column. Returns false when the edit is not taken.
bool ZrdPileRebar::ApplyListEdit(int code, const wchar_t* value) {
    const int column = (code >> 8) & 0xFF;
    const int record = code & 0xFF;
    if (column == kSpecColumn) {
        RebarSpec spec;
        // The text is parsed into a local spec first, so a bad one changes no group. Only the bar
        // spec is replaced; the number stored beside it stays.
        if (value == nullptr || !RebarSpec::Parse(value, &spec)) return false;
        for (PileBarGroup& g : groups)
            g.spec.spec = spec;
        return true;
    }
    if (column != kLengthColumn || value == nullptr || groups.empty() || groups.front().segments.empty())
        return false;
    // The size of the number at the front of the text, its fraction dropped; shorter than the
    // list edits, or past what the bar's int lengths hold, it changes nothing, without a word.
    const double typed = std::trunc(std::fabs(sys::ReadTypedDecimal(value)));
    if (typed < kMinEditLength || typed > static_cast<double>(INT_MAX)) return false;
    const int v = static_cast<int>(typed);
    const PileBarGroup& first = groups.front();
    const bool hasStart = !first.startLeg.IsEqual(sys::Point3d::Origin);
    const bool hasEnd = !first.endLeg.IsEqual(sys::Point3d::Origin);
    // Length and direction are copied out here because the loops below overwrite the first group,
    // to which first refers.
    const int l = static_cast<int>(first.segments[0].Length());
    const sys::Point3d u = PileCapUnit(first.segments[0]);
    const auto setStartLegs = [&] {
        for (PileBarGroup& g : groups)
            g.startLeg = PileCapUnit(g.startLeg) * static_cast<double>(v);
    };
    const auto setEndLegs = [&] {
        for (PileBarGroup& g : groups)
            g.endLeg = PileCapUnit(g.endLeg) * static_cast<double>(v);
    };
    if (kind == kLegs || kind == kTies) {
        CentreFirstSegment(v);
        return true;
    }
    const std::size_t segmentCount = first.segments.size();
    // Bars with one segment: record 0 is the start leg if there is one, otherwise the segment, and
    // the end leg comes last. The segment is changed about its middle when both ends or neither
    // have a leg.
    if (kind != kTopSpaced || segmentCount == 1) {
        if (record == 0 && hasStart) {
            setStartLegs();
        } else if (record == 0 && !hasEnd) {
            CentreFirstSegment(v);
        } else if (record == 0) {
            for (PileBarGroup& g : groups) {
                if (g.segments.empty()) continue;
                // With only an end leg, the end that carries it stays put: from 3000 to 2500 the
                // start moves 500 towards it.
                g.start = g.start + u * static_cast<double>(l - v);
                g.segments[0] = u * static_cast<double>(v);
            }
        } else if (record == 2 || (record == 1 && !hasStart)) {
            setEndLegs();
        } else if (record == 1 && hasEnd) {
            CentreFirstSegment(v);
        } else if (record == 1) {
            // With only a start leg the start stays where it is and the plain far end moves.
            for (PileBarGroup& g : groups)
                if (!g.segments.empty()) g.segments[0] = u * static_cast<double>(v);
        } else {
            return false;
        }
        return true;
    }
    if (segmentCount != 3) return false;
    // A start leg pushes the segments one record on: with it they are records 1 to 3 and the end
    // leg is 4, without it 0 to 2 and 3.
    const int shift = hasStart ? 1 : 0;
    if (record == 0 && hasStart) {
        setStartLegs();
    } else if (hasEnd && record == 3 + shift) {
        setEndLegs();
    } else {
        const int k = record - shift;
        if (k < 0) return false;
        for (PileBarGroup& g : groups)
            EditSegment(g, static_cast<std::size_t>(k), v);
    }
    return true;
}

} // namespace korvath
