/*
 * Holds a group of slab bars: builds its corner points from picked points, copies and compares it,
 * and moves it to and from its versioned record. The four corners are the ends of the first and
 * the last bar, and Relayout is run once they are known, both for a new group and for a loaded
 * one. Runs and stirrup sets point back to their group, so every copy goes through AssignFields,
 * which turns those pointers to the new owner. Loading uses the same path: a temporary group reads
 * the record and is then assigned.
 */
#include "plugins/gravik/bars/zsteel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/end_texts.h"
#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/bars/stored_offset.h"
#include "tolvek/sys/plugin/stored_spec_text.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace gravik {

namespace {

// The number of runs, like that of stirrup sets, is stored in one byte.
constexpr std::size_t kMaxRecordedRuns = 255;
// ReadSegments takes the count as a signed 16-bit number, so 32767 is the most it can read back. A
// larger count would come out negative and give an empty list.
constexpr std::size_t kMaxRecordedPieces = 32767;

void WriteSegments(sys::WriteStream& s, const std::vector<ZSteelSegment>& list) {
    const std::size_t n = list.size() < kMaxRecordedPieces ? list.size() : kMaxRecordedPieces;
    s.WriteUInt16(static_cast<std::uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const ZSteelSegment& g = list[i];
        s.WriteInt32(g.joint);
        s.WriteInt32(g.lapLength);
        s.WriteInt32(g.length);
        s.WriteInt32(g.length2);
        s.WriteByte(g.marked ? 1 : 0);
    }
}

// Needs the version of the enclosing record, because the mark byte is there only from version 5;
// older segments keep the default mark. A count of zero or less gives an empty list.
std::vector<ZSteelSegment> ReadSegments(sys::ReadStream& s, int version) {
    const std::int16_t n = s.ReadInt16();
    std::vector<ZSteelSegment> list;
    for (std::int16_t i = 0; i < n; ++i) {
        ZSteelSegment g;
        g.joint = s.ReadInt32();
        g.lapLength = s.ReadInt32();
        g.length = s.ReadInt32();
        g.length2 = s.ReadInt32();
        if (version >= 5) g.marked = s.ReadByte() != 0;
        list.push_back(g);
    }
    return list;
}

} // namespace

const sys::ClassDescriptor ZSteel::ClassDesc{"ZSteel", &sys::ZrRebarOwner::ClassDesc, &ZSteel::Create};

sys::HandledObject* ZSteel::Create() { return new (std::nothrow) ZSteel(); }

// Codes 1 to 5 derive the corners from a bar line p1-p2 and a range p3-p4. Codes from 6 up take
// the four points as the corners themselves, in the order first start, first end, last start, last
// end. Code 0 leaves the corners at their defaults.
ZSteel::ZSteel(std::uint8_t kindCode, const wchar_t* notation, sys::Point2d p1, sys::Point2d p2, sys::Point2d p3,
               sys::Point2d p4, float ratio) {
    spec = sys::RebarAltSpacingSpec::FromText(notation != nullptr ? notation : L"");
    // Codes above 10 are a kind plus 10, meaning that corners are given: 13 is kind 3. The
    // branches below test kindCode, not kind, so 13 takes its points as they are while 3 derives
    // them.
    kind = kindCode > 10 ? static_cast<std::uint8_t>(kindCode - 10) : kindCode;
    barRatio = ratio;
    textRatio = 0.5f;
    if (kindCode >= 6) {
        firstStart = p1;
        firstEnd = p2;
        lastStart = p3;
        lastEnd = p4;
    } else if (kindCode >= 1) {
        OrderRangeEnds(p1, p2);
        OrderRangeEnds(p3, p4);
        const double length = (p2 - p1).Length();
        const sys::Point2d d = (p2 - p1).Normalized();
        const sys::Point2d n = d.Perpendicular();
        // Both range points are moved onto the line through p1 at right angles to the bar, so the
        // group becomes a rectangle. With p1 (0,0), p2 (4000,0), p3 (1000,500) and p4 (1000,3500),
        // the range ends become (0,500) and (0,3500), and the first bar runs from (0,500) to
        // (4000,500).
        ProjectOntoLine(p3, p1, p1 + n, 1e9);
        ProjectOntoLine(p4, p1, p1 + n, 1e9);
        firstStart = p3;
        lastStart = p4;
        firstEnd = firstStart + d * length;
        lastEnd = lastStart + d * length;
        if (kindCode == kSupportTopBars) {
            const double across = (lastStart - firstStart).Length();
            // The ratio places the bar at the picked p1, as a share of the range. In the example
            // above it is 500 / 3000, about 0.167. A range of no width gives 0 instead of a
            // division by zero.
            barRatio = across > 0 ? StoredFloat((firstStart - p1).Length() / across) : 0.0f;
        }
    }
    const double firstLength = (firstEnd - firstStart).Length();
    // Moves the text 500 along the first bar from its middle: at length 4000 the ratio becomes 0.5
    // + 0.125 = 0.625. A bar of no length is skipped, as it would divide by zero.
    if (kindCode == kTemperatureBars && firstLength > 0) textRatio += StoredFloat(500 / firstLength);
    // The longer of the two edge bars gives the direction, so a group that narrows to a point at
    // one side still gets a usable one. At equal lengths the last bar is taken.
    direction = firstLength > (lastEnd - lastStart).Length() ? (firstEnd - firstStart).Normalized()
                                                             : (lastEnd - lastStart).Normalized();
    // Runs last because the corners, spec and direction have to be set by then.
    Relayout(0);
}

// Written out because a memberwise copy would leave the runs and stirrup sets pointing to the
// group they were copied from.
ZSteel::ZSteel(const ZSteel& o) : sys::ZrRebarOwner(o), SlabBarGroupView(o) { AssignFields(o); }

// Copying, cloning and loading all pass through here, so a field added to the class but not to
// this list would be lost in each of them. The layer is not assigned here; Read carries it over
// itself.
void ZSteel::AssignFields(const ZSteel& o) {
    kind = o.kind;
    skewed = o.skewed;
    barStart = o.barStart;
    barEnd = o.barEnd;
    altBarStart = o.altBarStart;
    altBarEnd = o.altBarEnd;
    direction = o.direction;
    firstStart = o.firstStart;
    firstEnd = o.firstEnd;
    lastStart = o.lastStart;
    lastEnd = o.lastEnd;
    layoutFrom = o.layoutFrom;
    layoutTo = o.layoutTo;
    layoutWidth = o.layoutWidth;
    layoutDirection = o.layoutDirection;
    startEdgeDirection = o.startEdgeDirection;
    endEdgeDirection = o.endEdgeDirection;
    barRatio = o.barRatio;
    textRatio = o.textRatio;
    splitInTwo = o.splitInTwo;
    for (int i = 0; i < 4; ++i) endOffsets[i] = o.endOffsets[i];
    spec = o.spec;
    spacing = o.spacing;
    barCount = o.barCount;
    startDistance = o.startDistance;
    leftEnd = o.leftEnd;
    rightEnd = o.rightEnd;
    leftThickness = o.leftThickness;
    rightThickness = o.rightThickness;
    topOffset = o.topOffset;
    lowered = o.lowered;
    number = o.number;
    beamBars = o.beamBars;
    beamWidth = o.beamWidth;
    rebarIds = o.rebarIds;
    supportMarks = o.supportMarks;
    segments1 = o.segments1;
    segments2 = o.segments2;
    runs = o.runs;
    // The copied runs still name o as their owner. Without this they would point to a destroyed
    // object once o is gone, which after Read is at once.
    for (MySteel& run : runs) run.owner = this;
    stirrups = o.stirrups;
    for (GuJin& set : stirrups) set.owner = this;
}

sys::HandledObject* ZSteel::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](ZSteel& copy) { copy.AssignFields(*this); });
}

bool ZSteel::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZSteel& o) {
        const auto same = [](const auto& a, const auto& b) { return a.IsEqual(b); };
        // Passing both ends of both lists makes a difference in length count as unequal, with no
        // reading past the shorter one. Order matters too: the same runs in another sequence are
        // not equal.
        if (!std::equal(runs.begin(), runs.end(), o.runs.begin(), o.runs.end(), same) ||
            !std::equal(stirrups.begin(), stirrups.end(), o.stirrups.begin(), o.stirrups.end(), same) ||
            !std::equal(std::begin(endOffsets), std::end(endOffsets), std::begin(o.endOffsets)))
            return false;
        return kind == o.kind && skewed == o.skewed && barStart == o.barStart && barEnd == o.barEnd &&
               altBarStart == o.altBarStart && altBarEnd == o.altBarEnd && direction == o.direction &&
               firstStart == o.firstStart && firstEnd == o.firstEnd && lastStart == o.lastStart &&
               lastEnd == o.lastEnd && layoutFrom == o.layoutFrom && layoutTo == o.layoutTo &&
               layoutWidth == o.layoutWidth && layoutDirection == o.layoutDirection &&
               startEdgeDirection == o.startEdgeDirection && endEdgeDirection == o.endEdgeDirection &&
               barRatio == o.barRatio && textRatio == o.textRatio && splitInTwo == o.splitInTwo &&
               spec.diameterByte == o.spec.diameterByte &&
               spec.secondDiameterByte == o.spec.secondDiameterByte && spec.word == o.spec.word &&
               spacing == o.spacing && barCount == o.barCount && startDistance == o.startDistance &&
               leftEnd == o.leftEnd && rightEnd == o.rightEnd && leftThickness == o.leftThickness &&
               rightThickness == o.rightThickness && number == o.number &&
               beamBars.count == o.beamBars.count && beamBars.gradeByte == o.beamBars.gradeByte &&
               beamBars.diameterByte == o.beamBars.diameterByte && beamWidth == o.beamWidth &&
               rebarIds == o.rebarIds && supportMarks == o.supportMarks && segments1 == o.segments1 &&
               segments2 == o.segments2;
    });
}

// The sequence must match ReadRecord field for field, as the record holds no field names or sizes.
void ZSteel::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // A group whose first bar is shorter than 1 is stored as a single marker byte. Its other
    // fields are not saved, and it loads as a new, empty group.
    if ((firstEnd - firstStart).Length() < 1.0) {
        s.WriteByte(kDegenerateRecord);
        return;
    }
    s.WriteByte(kVersion);
    s.WriteByte(kind);
    s.WritePoint2d(firstStart);
    // Offsets from firstStart in the order last start, first end, last end, which is not the order
    // of the constructor's points.
    WriteOffset(s, lastStart - firstStart);
    WriteOffset(s, firstEnd - firstStart);
    WriteOffset(s, lastEnd - firstStart);
    s.WriteVector2d(direction);
    s.WriteFloat(barRatio);
    s.WriteFloat(textRatio);
    s.WriteWString(sys::StoredSpecText(spec).c_str());
    s.WriteUInt16(startDistance);
    s.WriteWString(leftEnd.c_str());
    s.WriteWString(rightEnd.c_str());
    s.WriteInt32(leftThickness);
    s.WriteInt32(rightThickness);
    s.WriteInt32(static_cast<std::int32_t>(rebarIds.size()));
    for (const std::uint64_t id : rebarIds) s.WriteUInt64(id);
    s.WriteInt32(static_cast<std::int32_t>(supportMarks.size()));
    for (const SupportMark& m : supportMarks) {
        s.WriteInt32(m.front);
        s.WriteInt32(m.back);
    }
    WriteSegments(s, segments1);
    WriteSegments(s, segments2);
    s.WriteWString(number.c_str());
    s.WriteWString(sys::StoredSpecText(beamBars).c_str());
    s.WriteUInt16(static_cast<std::uint16_t>(beamWidth & 0xFFFF));
    s.WriteByte(Layer() & 0xFF);
    s.WriteByte(splitInTwo ? 1 : 0);
    // Bit i says that end offset i is not zero, and only those offsets follow. Offsets 0, 300, 0,
    // -50 give the mask 2 + 8 = 10 and then the two numbers 300 and -50.
    int mask = 0;
    for (int i = 0; i < 4; ++i)
        if (endOffsets[i] != 0) mask |= 1 << i;
    s.WriteByte(mask);
    for (int i = 0; i < 4; ++i)
        if (endOffsets[i] != 0) s.WriteInt32(endOffsets[i]);
    // The counts are single bytes: a group with more runs or sets than that stores none, so
    // that it is counted again at the next calculation rather than short of bars.
    const bool runsFit = runs.size() <= kMaxRecordedRuns;
    s.WriteByte(runsFit ? static_cast<int>(runs.size()) : 0);
    // The layout version of the runs, written even when there are none, since the reader takes a
    // count and a version in every case. The sets below have their own pair.
    s.WriteByte(1);
    if (runsFit)
        for (const MySteel& run : runs) run.Write(s);
    const bool setsFit = stirrups.size() <= kMaxRecordedRuns;
    s.WriteByte(setsFit ? static_cast<int>(stirrups.size()) : 0);
    s.WriteByte(1);
    if (setsFit)
        for (const GuJin& set : stirrups) set.Write(s);
}

// Reading into a temporary means that a record that is refused or cut short throws before this
// group is touched.
void ZSteel::Read(sys::ReadStream* stream) {
    ZSteel fresh;
    // Passed in first because version 0 records and the marker record carry no layer; the group
    // then keeps the one it had.
    fresh.layer_ = layer_;
    fresh.ReadRecord(*stream);
    layer_ = fresh.layer_;
    AssignFields(fresh);
}

// Expects a newly made group: rebarIds and supportMarks are appended to without being cleared, and
// fields an old version lacks are left at their defaults.
void ZSteel::ReadRecord(sys::ReadStream& s) {
    const std::uint8_t version = s.ReadByte();
    // Checked before the version limit, as the marker is no version number. Nothing follows it in
    // the record.
    if (version == kDegenerateRecord) return;
    if (version > kVersionWithSlabLevel) throw "err";
    // 11 to 17 are the kinds 1 to 7 with corners given; a byte beyond them names no kind and
    // is kept as it is, so that it is not lowered by 10 at every save.
    const std::uint8_t storedKind = s.ReadByte();
    kind = storedKind > 10 && storedKind <= 17 ? static_cast<std::uint8_t>(storedKind - 10) : storedKind;
    firstStart = s.ReadPoint2d();
    lastStart = ReadOffset(s, firstStart);
    firstEnd = ReadOffset(s, firstStart);
    lastEnd = ReadOffset(s, firstStart);
    // Before version 3 no direction was stored, so it is taken from the first bar.
    direction = version >= 3 ? s.ReadVector2d() : (firstEnd - firstStart).Normalized();
    barRatio = s.ReadFloat();
    textRatio = s.ReadFloat();
    std::wstring text;
    s.ReadWString(text);
    spec = sys::RebarAltSpacingSpec::FromText(text.c_str());
    std::uint8_t stored = 0;
    // The field takes 16 bits but only the low byte is used, so the distance lies in 0 to 255.
    // Records before version 4 have no such field and get 0.
    if (version >= 4) stored = static_cast<std::uint8_t>(s.ReadInt16() & 0xFF);
    startDistance = stored;
    // Placed after the corners, direction and spec are read, matching the constructor, but with
    // the stored start distance in place of 0.
    Relayout(stored);
    s.ReadWString(leftEnd);
    leftEnd = ValidateEndText(leftEnd);
    s.ReadWString(rightEnd);
    rightEnd = ValidateEndText(rightEnd);
    leftThickness = s.ReadInt32();
    rightThickness = s.ReadInt32();
    const std::int32_t ids = s.ReadInt32();
    // A zero or negative count adds nothing.
    for (std::int32_t i = 0; i < ids; ++i) rebarIds.push_back(s.ReadUInt64());
    const std::int32_t marks = s.ReadInt32();
    for (std::int32_t i = 0; i < marks; ++i) {
        SupportMark m;
        m.front = s.ReadInt32();
        m.back = s.ReadInt32();
        supportMarks.push_back(m);
    }
    segments1 = ReadSegments(s, version);
    segments2 = ReadSegments(s, version);
    if (version >= 1) s.ReadWString(number);
    if (version >= 2) {
        s.ReadWString(text);
        beamBars = sys::RebarCountSpec::FromText(text.c_str());
        beamWidth = s.ReadInt16();
    }
    // Versions 1 to 5 have no layer byte and are put on layer 1. Version 0 keeps the layer handed
    // over by Read.
    if (version >= 6) layer_ = s.ReadByte();
    else if (version >= 1) layer_ = 1;
    if (version >= 7) {
        splitInTwo = s.ReadByte() != 0;
        const std::uint8_t mask = s.ReadByte();
        // An int is present only for a set bit; reading one for a clear bit would take bytes of
        // the next field.
        for (int i = 0; i < 4; ++i)
            if (mask & (1 << i)) endOffsets[i] = s.ReadInt32();
    }
    // These fields sit between the end offsets and the runs, so they must be consumed here for the
    // run count to be found.
    if (version >= kVersionWithSlabLevel) {
        topOffset = s.ReadInt32();
        lowered = s.ReadByte() != 0;
    }
    // Records before version 7 have no split flag, but a filled second segment list shows that the
    // bars were split.
    if (version >= 1 && !segments2.empty()) splitInTwo = true;
    runs.clear();
    stirrups.clear();
    // Runs and sets are stored from version 8. Older groups come out with both lists empty.
    if (version < 8) return;
    const std::uint8_t runCount = s.ReadByte();
    const std::uint8_t runVersion = s.ReadByte();
    if (runVersion == 0) return;
    // A later run layout cannot be stepped over: the runs and sets are left to the next
    // calculation.
    if (runVersion > 1) return;
    for (int i = 0; i < runCount; ++i) {
        MySteel run;
        // Here the owner is the temporary group; AssignFields puts the final one in its place.
        run.owner = this;
        run.Read(s, runVersion);
        runs.push_back(std::move(run));
    }
    const std::uint8_t setCount = s.ReadByte();
    const std::uint8_t setVersion = s.ReadByte();
    // Sets of a later layout are left out, while the runs already read are kept.
    if (setVersion > 1) return;
    for (int i = 0; i < setCount; ++i) {
        GuJin set;
        set.owner = this;
        set.Read(s, setVersion);
        stirrups.push_back(std::move(set));
    }
}

// The table starts at kind 1, hence the index kind - 1. Kind 0 and kinds above 7 have no name and
// give null, which callers must allow for.
const wchar_t* ZSteel::DisplayName() const {
    static const wchar_t* const kNames[] = {L"板:底筋", L"板:面筋", L"板:盖筋", L"板:分布筋",
                                            L"板:温度筋", L"板:加强筋", L"板:暗梁"};
    return kind >= 1 && kind <= 7 ? kNames[kind - 1] : nullptr;
}

// Adds to the text already there, so labels can be joined; a null target is ignored.
void ZSteel::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out += number;
}

// Gives the four corners of the bar area, drawn in by m on every side. For a bar from (0,0) to
// (4000,0), a layout along +y, width 3000 and m 100, they are (100,100), (3900,100), (3900,2900)
// and (100,2900), in order round the area.
void ZSteel::Outline(std::vector<sys::Point2d>& out, int m) const {
    const sys::Point2d u = (layoutTo - layoutFrom).Normalized();
    // The bar direction matters only for an inset, so at m = 0 it is left as a zero vector.
    const sys::Point2d v = m != 0 ? (barEnd - barStart).Normalized() : sys::Point2d();
    const double w = layoutWidth;
    out.clear();
    out.push_back(barStart + v * m + u * m);
    out.push_back(barEnd - v * m + u * m);
    out.push_back(barEnd + u * (w - m) - v * m);
    out.push_back(barStart + u * (w - m) + v * m);
}

// Same corners wrapped as polyline vertices; everything but the point keeps its default, and the
// bool has no effect.
void ZSteel::Outline(std::vector<sys::PolyVertex>& out, bool, int inset) const {
    std::vector<sys::Point2d> points;
    Outline(points, inset);
    out.clear();
    for (const sys::Point2d& p : points) {
        sys::PolyVertex v;
        v.point = p;
        out.push_back(v);
    }
}

// The key decides what out must point to, and the casts cannot check it: a list of vertex lists
// for 6, a list of points for 7. Both add to what is there instead of replacing it. Other keys, or
// a null out, return false with nothing written.
bool ZSteel::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    if (key == 6) {
        auto& lists = *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        lists.emplace_back();
        Outline(lists.back(), false, 0);
        return true;
    }
    if (key == 7) {
        auto& points = *static_cast<std::vector<sys::Point2d>*>(out);
        points.push_back(barStart);
        points.push_back(barEnd);
        return true;
    }
    return false;
}

} // namespace gravik
