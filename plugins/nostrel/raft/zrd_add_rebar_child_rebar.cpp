// The raft rebar object's bar group: its list texts, comparison and stored record.
#include <algorithm>
#include <cwchar>

#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

namespace {

struct KindCategory {
    const wchar_t* x;     // the code, or the X code of a meshed kind
    const wchar_t* y;     // the Y code; null for a kind without direction
    bool ownLabel;        // the name is the object's label (编号), else its member label
};

// By the owner's kind (bits 0-3 of its kind byte).
constexpr KindCategory kCategories[16] = {
    {L"&13B", L"&14B", false}, {L"&17B", L"&18B", false}, {L"&01B", L"&02B", false}, {L"&05B", nullptr, false},
    {L"&20B", nullptr, false}, {L"&19B", nullptr, false}, {L"&22B", nullptr, false}, {L"&07B", nullptr, false},
    {L"&08B", nullptr, false}, {L"&08B", nullptr, false}, {L"&08B", nullptr, false}, {L"&15B", nullptr, true},
    {L"&03B", nullptr, true},  {L"&24B", nullptr, true},  {L"", nullptr, false},     {L"", nullptr, false},
};

} // namespace

std::uint64_t ZrdAddRebar::ChildRebar::OwnerId() const { return owner != nullptr ? owner->Handle() : 0; }

// Appends, so text already in the string stays in front. Kinds 11 and 12 show their direction in
// place of the owner's label: X bars at spacing 200 give "X向@200".
void ZrdAddRebar::ChildRebar::AppendDescription(std::wstring* text) const {
    if (text == nullptr || owner == nullptr) return;
    const int kind = owner->RebarKind();
    if (kind == 11 || kind == 12)
        text->append(owner->IsXDirection() ? L"X向" : L"Y向");
    else
        text->append(owner->label);
    wchar_t spacing[16] = {};
    std::swprintf(spacing, 16, L"@%d", owner->spec.Spacing());
    text->append(spacing);
}

void ZrdAddRebar::ChildRebar::CategoryText(std::wstring* text) const {
    if (text == nullptr || owner == nullptr) return;
    // The kind indexes the table without a range check, so RebarKind must stay within 0 to 15.
    const KindCategory& c = kCategories[owner->RebarKind()];
    const bool meshed = c.y != nullptr;
    *text = meshed && !owner->IsXDirection() ? c.y : c.x;
    text->append(c.ownLabel ? owner->label : owner->memberLabel);
    if (meshed) text->append(owner->IsXDirection() ? L"X向" : L"Y向");
}

// Gives inclusive bar indices, both 0 without an owner. With 7 bars the even group runs 0 to 6 and
// the odd group 1 to 5; with 8 bars they run 0 to 6 and 1 to 7.
void ZrdAddRebar::ChildRebar::BarRange(int* first, int* last) const {
    *first = 0;
    *last = 0;
    if (owner == nullptr) return;
    // Radial bars keep their bar count in rangeFirst, as GroupBarCount also relies on, so the last
    // index is one less.
    if (owner->RebarKind() == kRadialBars) {
        *last = rangeFirst - 1;
        return;
    }
    const int n = owner->BarCount();
    if (flags & kExplicitRange) {
        *first = rangeFirst;
        *last = rangeLast;
    } else if (flags & kEvenBars) {
        *last = n % 2 == 1 ? n - 1 : n - 2;
    } else if (flags & kOddBars) {
        *first = 1;
        *last = n % 2 == 1 ? n - 2 : n - 1;
    } else {
        *last = n - 1;
    }
    // A stored range may reach past the present bar count. Last is pulled back to a bar of the
    // group's own parity: with 8 bars and rangeLast 20, an even group ends at 6 and an odd one at
    // 7. First is left as stored.
    if (*last >= n) *last = ((flags & kEvenBars) && n % 2 == 0) || ((flags & kOddBars) && n % 2 == 1) ? n - 2 : n - 1;
}

int ZrdAddRebar::ChildRebar::GroupBarCount() const {
    if (owner == nullptr) return 0;
    if (owner->RebarKind() == kRadialBars) return rangeFirst;
    const int n = owner->BarCount();
    const int parity = flags & (kEvenBars | kOddBars);
    if (flags & kExplicitRange) {
        const int r = std::min(n - 1, static_cast<int>(rangeLast));
        if (r < rangeFirst) return 0;
        // Neither parity bit or both mean that no bar of the range is left out.
        if (parity == 0 || parity == (kEvenBars | kOddBars)) return r - rangeFirst + 1;
        // Half the bars of a range: those of the group's position parity in the object, so
        // that the even and the odd group of one range count each bar once between them.
        const int want = parity == kEvenBars ? 0 : 1;
        // Moves to the first bar of the wanted parity. In the range 3 to 8 the even group starts
        // at 4 and counts 4, 6 and 8; the odd group starts at 3 and counts 3, 5 and 7.
        const int from = rangeFirst % 2 == want ? rangeFirst : rangeFirst + 1;
        return from > r ? 0 : (r - from) / 2 + 1;
    }
    if (flags & kEvenBars) return (n + 1) / 2;
    if (flags & kOddBars) return n / 2;
    return n;
}

sys::GradeDiameter* ZrdAddRebar::ChildRebar::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out == nullptr) return out;
    *out = owner == nullptr ? sys::GradeDiameter() : (flags & kOddBars) ? owner->spec.SecondSpec() : owner->spec.Spec();
    return out;
}

int ZrdAddRebar::ChildRebar::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    return GroupBarCount();
}

// The owner is not compared, so groups held by different objects can be equal. Joints must match
// in number and order.
bool ZrdAddRebar::ChildRebar::Equals(const ChildRebar& other) const {
    if (acrossPos != other.acrossPos || alongPos != other.alongPos || startExt != other.startExt ||
        endExt != other.endExt || flags != other.flags || rangeFirst != other.rangeFirst ||
        rangeLast != other.rangeLast || !(plane.normal == other.plane.normal))
        return false;
    if (!startLegs.Equals(other.startLegs) || !endLegs.Equals(other.endLegs)) return false;
    if (joints.size() != other.joints.size()) return false;
    for (std::size_t k = 0; k < joints.size(); ++k)
        if (!joints[k].Equals(other.joints[k])) return false;
    return true;
}

// Read takes the fields back in this order for version 1 and up, so the two must change together.
void ZrdAddRebar::ChildRebar::Write(sys::WriteStream& s) const {
    s.WriteByte(alongPos);
    s.WriteByte(acrossPos);
    s.WriteInt32(startExt);
    s.WriteInt32(endExt);
    // The count is stored in a signed 16-bit field; more than 32767 joints would turn it negative,
    // and joints beyond the limit are not written.
    const std::size_t jointCount = joints.size() < 0x7FFF ? joints.size() : 0x7FFF;
    s.WriteInt16(static_cast<std::int16_t>(jointCount));
    for (std::size_t k = 0; k < jointCount; ++k) joints[k].Write(s);
    startLegs.Write(s);
    endLegs.Write(s);
    s.WriteByte(flags);
    if ((flags & kExplicitRange) || (owner != nullptr && owner->RebarKind() == kRadialBars)) {
        s.WriteUInt16(rangeFirst);
        s.WriteUInt16(rangeLast);
    }
    if (flags & kOnPlane) {
        s.WriteVector3d(plane.normal);
        s.WriteDouble(plane.d);
    }
}

// The owner must be set before the call: for radial bars its kind decides whether a range follows
// in the record.
void ZrdAddRebar::ChildRebar::Read(sys::ReadStream& s, int version) {
    alongPos = s.ReadByte();
    if (version >= 1) {
        acrossPos = s.ReadByte();
    } else {
        // Version 0 has a 16-bit value here and no across position. The value is skipped to keep
        // the stream in step, and the position starts from 50.
        s.ReadUInt16();
        acrossPos = 50;
    }
    startExt = s.ReadInt32();
    endExt = s.ReadInt32();
    joints.clear();
    const int jointCount = s.ReadInt16();
    for (int k = 0; k < jointCount; ++k) {
        RaftJoint joint;
        joint.Read(s);
        joints.push_back(joint);
    }
    startLegs.Read(s);
    endLegs.Read(s);
    // The flags must be known before going on, since they tell whether the range and the plane are
    // present.
    flags = s.ReadByte();
    if ((flags & kExplicitRange) || (owner != nullptr && owner->RebarKind() == kRadialBars)) {
        rangeFirst = s.ReadUInt16();
        rangeLast = s.ReadUInt16();
    } else {
        rangeFirst = rangeLast = 0;
    }
    if (flags & kOnPlane) {
        plane.normal = s.ReadVector3d();
        plane.d = s.ReadDouble();
    }
    // Version 0 halves would both lie at 50, so the odd group moves to 51 and the even group to
    // 49.
    if (version == 0) {
        if (flags & kOddBars)
            ++acrossPos;
        else if (flags & kEvenBars)
            --acrossPos;
    }
}

} // namespace nostrel
