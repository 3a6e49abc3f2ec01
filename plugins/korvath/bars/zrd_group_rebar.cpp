// The grouped bar entity: construction, record, clone and compare, description, count and
// drawing.
#include "plugins/korvath/bars/zrd_group_rebar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <span>
#include <utility>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Turns a bar group's kind byte into its colour, body radii and name prefix, and lets the same
// byte steer the record layout, the counting and the wording of the description. Write and Read
// must handle the same fields in the same order, with the kind ahead of the fields that depend on
// it. Spec, count and item names come from calcRecords when it has entries and from records
// otherwise, so the two lists are never added together. Clone and IsEqual go through both lists.
struct KindLook {
    std::uint8_t red, green, blue;
    double tube, bend;
    const wchar_t* prefix;
};

// Kinds without a row here look like kind 5.
KindLook LookOf(std::uint8_t kind)
{
    // Each row needs a tube radius above 0, because WorldDraw takes 0 to mean that the sizes are
    // not set yet. A null prefix makes AppendDescription start without one.
    switch (kind) {
    case 1:
    case 2: return {255, 0, 255, 6, 12, nullptr};
    case 3: return {65, 105, 225, 2, 12, L"腰"};
    case 4: return {255, 255, 255, 5, 10, L"垫铁"};
    case 7: return {255, 255, 255, 5, 10, L"加腋筋"};
    case 9: return {255, 255, 152, 2, 4, L"箍肢"};
    case 10: return {255, 255, 152, 2, 4, nullptr};
    case 11: return {0, 128, 0, 2, 12, L"对角筋"};
    case 12: return {0, 128, 0, 2, 12, L"折线筋"};
    case 13: return {200, 0, 200, 5, 10, nullptr};
    case 14: return {255, 128, 192, 5, 10, nullptr};
    case 17: return {128, 155, 192, 5, 10, nullptr};
    case 18: return {173, 255, 89, 5, 10, nullptr};
    default: return {255, 255, 255, 5, 10, nullptr};
    }
}

// Decides whether the two skip bytes are in the stream record. Write and Read both ask here, so
// adding or removing a kind changes the layout of records already stored.
bool HasSkips(std::uint8_t kind)
{
    return kind == 1 || kind == 2 || kind == 3;
}

// With a tolerance of 2, turns of 43 to 47 and 88 to 92 degrees count as ordinary.
bool NearTurn(int turn, int tolerance)
{
    return std::abs(turn - 90) <= tolerance || std::abs(turn - 45) <= tolerance;
}

// The format must take exactly one long long. Its longest decimal form is 20 characters, so a
// degree sign and the terminator still fit in the 32.
void AppendNumber(std::wstring& text, long long value, const wchar_t* format)
{
    wchar_t buffer[32];
    std::swprintf(buffer, 32, format, value);
    text += buffer;
}

} // namespace

const sys::ClassDescriptor ZrdGroupRebar::ClassDesc{"ZrdGroupRebar", &sys::ZrRebar::ClassDesc, &ZrdGroupRebar::Create};

ZrdGroupRebar::ZrdGroupRebar(std::uint64_t ownerId, std::uint8_t kindValue, bool highlight)
    : sys::ZrRebar(ownerId), kind(kindValue)
{
    // Only the colour is set here. The radii stay 0 until the first draw, and highlight has no
    // effect on kinds other than 1 and 2.
    const KindLook look = LookOf(kind);
    if (highlight && (kind == 1 || kind == 2))
        SetColor(sys::Color::FromRgb(255, 166, 166));
    else
        SetColor(sys::Color::FromRgb(look.red, look.green, look.blue));
}

ZrdGroupRebar::~ZrdGroupRebar() = default;

sys::HandledObject* ZrdGroupRebar::Create()
{
    // A failed allocation gives a null pointer instead of an exception, so the caller has to check
    // the result.
    return new (std::nothrow) ZrdGroupRebar;
}

const sys::ClassDescriptor* ZrdGroupRebar::GetClassDesc() const
{
    return &ClassDesc;
}

// Depends on the kind alone. WorldDraw calls it only while tubeRadius is 0, so code that changes
// the kind after a draw must call it again to get the matching radii.
void ZrdGroupRebar::UpdateDisplaySizes()
{
    const KindLook look = LookOf(kind);
    tubeRadius = look.tube;
    bendRadius = look.bend;
}

sys::HandledObject* ZrdGroupRebar::Clone(sys::HandledObject* target) const
{
    return sys::CloneWith(*this, target, "ZrdGroupRebar Error !", [this](ZrdGroupRebar& copy) {
        copy.ownerId_ = ownerId_;
        copy.kind = kind;
        copy.records.clear();
        copy.calcRecords.clear();
        copy.index = index;
        // Reserving first keeps the records already filled from being moved while the list grows.
        copy.records.reserve(records.size());
        for (const RebarShapeEdit& record : records) {
            copy.records.emplace_back();
            copy.records.back().Assign(record);
        }
        copy.calcRecords = calcRecords;
    });
}

bool ZrdGroupRebar::IsEqual(const sys::HandledObject* other) const
{
    if (other == nullptr) return false;
    if (other == this) return true;
    // The class check must come before the cast below, which does no checking of its own.
    if (!other->IsKindOf(&ClassDesc)) return false;
    const ZrdGroupRebar& o = *static_cast<const ZrdGroupRebar*>(other);
    // The record keeps only the colour's components, so a group read back from its own
    // record must still compare equal: the colour's kind tag is left out.
    if (GetColor().Rgb() != o.GetColor().Rgb() || layer_ != o.layer_ || BlockId() != o.BlockId()) return false;
    if (kind != o.kind || ownerId_ != o.ownerId_) return false;
    // Equal sizes are settled first so that the loops can index both lists with one counter. Order
    // counts: the same bars listed in another order compare unequal.
    if (records.size() != o.records.size() || calcRecords.size() != o.calcRecords.size()) return false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records[i].Equals(o.records[i])) return false;
    }
    for (std::size_t i = 0; i < calcRecords.size(); ++i) {
        if (!(calcRecords[i] == o.calcRecords[i])) return false;
    }
    return true;
}

void ZrdGroupRebar::Write(sys::WriteStream* stream) const
{
    sys::WriteStream& s = *stream;
    // The version leads the record because Read needs it to decode the bar items and to know
    // whether calculated sets follow.
    s.WriteByte(kVersion);
    s.WriteUInt32(GetColor().Rgb());
    s.WriteByte(kind);
    if (HasSkips(kind)) {
        s.WriteByte(startSkip);
        s.WriteByte(endSkip);
    }
    s.WriteInt64(static_cast<std::int64_t>(ownerId_));
    s.WriteInt32(static_cast<std::int32_t>(records.size()));
    for (const RebarShapeEdit& record : records) record.Write(s, kind);
    s.WriteInt32(static_cast<std::int32_t>(calcRecords.size()));
    for (const GroupBarSet& set : calcRecords) set.Write(s);
}

void ZrdGroupRebar::Read(sys::ReadStream* stream)
{
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    SetColor(sys::Color(s.ReadUInt32()));
    kind = s.ReadByte();
    // For other kinds the skips keep whatever values they had. That does not reach the
    // description, which uses them only for kinds 1 and 2.
    if (HasSkips(kind)) {
        startSkip = s.ReadByte();
        endSkip = s.ReadByte();
    }
    ownerId_ = static_cast<std::uint64_t>(s.ReadInt64());
    records.clear();
    calcRecords.clear();
    const std::int32_t count = s.ReadInt32();
    for (std::int32_t i = 0; i < count; ++i) {
        RebarShapeEdit record;
        record.Read(s, kind, version);
        records.push_back(std::move(record));
    }
    // A version 0 record ends after the bar items, so reading on would take bytes that belong to
    // whatever follows. calcRecords was cleared above and stays empty.
    if (version == 0) return;
    const std::int32_t calcCount = s.ReadInt32();
    for (std::int32_t i = 0; i < calcCount; ++i) {
        GroupBarSet set;
        set.Read(s, version);
        calcRecords.push_back(std::move(set));
    }
}

sys::GradeDiameter* ZrdGroupRebar::GetGradeDiameter(sys::GradeDiameter* out) const
{
    // This spec is the answer only for a group with neither calculated sets nor bar items.
    RebarSpec spec{1, 0};
    if (HasCalcRecords())
        spec = calcRecords.front().spec;
    else if (!records.empty())
        spec = records.front().spec;
    *out = sys::GradeDiameter(spec.grade, spec.diameter);
    return out;
}

int ZrdGroupRebar::CountLines(const sys::PartitionObj* partition) const
{
    const bool byPosition = kind == kSpacerBars && partition != nullptr;
    const std::int32_t shown = byPosition ? partition->Selected() : 0;
    const auto inShown = [&](std::span<const sys::Point3d> points) {
        if (!byPosition) return true;
        if (points.empty()) return false;
        // The midpoint is taken in plan between the first and last points, ignoring bends between
        // them: ends at x 0 and 6000 give 3000. A line therefore belongs to one partition even
        // when it crosses several.
        const sys::Point2d mid{(points.front().x + points.back().x) * 0.5, (points.front().y + points.back().y) * 0.5};
        return partition->IndexOfPoint(&mid) == shown;
    };
    int count = 0;
    if (HasCalcRecords()) {
        for (const GroupBarSet& set : calcRecords) {
            for (const GroupBarPath& path : set.paths) count += inShown(path.points) ? 1 : 0;
        }
        return count;
    }
    for (const RebarShapeEdit& record : records) {
        for (const RebarShapeLine& line : record.lines) count += inShown(line.drawn) ? 1 : 0;
    }
    return count;
}

int ZrdGroupRebar::GetCount(std::uint16_t* multiplier, int) const
{
    if (multiplier != nullptr) *multiplier = 1;
    // Without a partition each line or path counts, for spacer groups too.
    return CountLines(nullptr);
}

int ZrdGroupRebar::AppendEndTurns(std::wstring& text) const
{
    // The caller must make sure that records is not empty. Only the first record is looked at, and
    // it speaks for the whole group.
    const RebarShapeEdit& first = records.front();
    const int skips[2] = {startSkip, endSkip};
    int bendClass = 0;
    bool classified = false;
    const RebarShapeCode* ends[2] = {&first.startShape, &first.endShape};
    const int tolerance[2] = {2, 3};
    for (int e = 0; e < 2; ++e) {
        const RebarShapeCode& code = *ends[e];
        // Ends drawn as a symbol, or with no segment or several, add no text. If both ends are
        // passed over, the path is not classified and the class stays 0.
        if (code.IsSymbolEnd() || code.SegmentCount() != 1) continue;
        if (!classified) {
            bendClass = first.ClassifyPath(skips);
            classified = true;
        }
        const int turn = code.SegmentTurn(0);
        // Only unusual turns are written, and the end is allowed one degree more than the start:
        // 93 is written for the start but not for the end.
        if (!NearTurn(turn, tolerance[e])) AppendNumber(text, turn, L"%lld°");
    }
    return bendClass;
}

void ZrdGroupRebar::AppendDescription(std::wstring* text) const
{
    std::wstring& out = *text;
    const KindLook look = LookOf(kind);
    if (look.prefix != nullptr) out += look.prefix;
    int bendClass = 0;
    if ((kind == kTopBars || kind == kBottomBars) && !records.empty())
        bendClass = AppendEndTurns(out);

    std::vector<std::pair<std::wstring, long long>> names;
    // Adds up the counts of equal names and keeps them in order of first appearance. A linear
    // search does this without sorting the names.
    const auto add = [&names](const std::wstring& name, std::size_t count) {
        for (auto& entry : names) {
            if (entry.first == name) {
                entry.second += static_cast<long long>(count);
                return;
            }
        }
        names.emplace_back(name, static_cast<long long>(count));
    };
    if (HasCalcRecords()) {
        for (const GroupBarSet& set : calcRecords) add(set.name, set.paths.size());
    } else {
        for (const RebarShapeEdit& record : records) add(record.name, record.lines.size());
    }
    for (const auto& [name, count] : names) {
        out += name;
        // A count is written only when there are several different names. Items A with 2 lines, B
        // with 1 and A with 3 give "A5B", while A alone with 5 lines gives just "A".
        if (count > 1 && names.size() > 1) AppendNumber(out, count, L"%lld");
    }
    if (bendClass == 1) {
        if (kind == kTopBars) out += L",终端向下";
        if (kind == kBottomBars) out += L",终端向上";
    }
}

void ZrdGroupRebar::CategoryText(std::wstring*) const
{
}

int ZrdGroupRebar::Kind() const
{
    return kind == kStirrupLegs || kind == kStirrupGroupBars ? 2 : 0;
}

} // namespace korvath
