/*
 * Keeps hanger bars as one set of bar values shared by a list of placements, each with its own
 * count and label. Drawing, moving, counting and describing walk that list, while list edits
 * change the shared values and so affect all placements at once. A further placement joins through
 * TryAddPlacement if its bars match. Copying and cloning both go through CopyInto, and Write and
 * Read must keep the same field order, so a new field has to be added in all of these and in
 * IsEqual.
 */
#include "plugins/korvath/bars/zrd_diao_jin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/common/range_refusal.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

const sys::ClassDescriptor ZrdDiaoJin::ClassDesc{"ZrdDiaoJin", &sys::ZrRebar::ClassDesc, &ZrdDiaoJin::Create};

ZrdDiaoJin::ZrdDiaoJin(const ZrdDiaoJin& other) : sys::ZrRebar()
{
    // The qualified name runs just the Entity part of the copy; a plain Clone call would dispatch
    // to this class's own override. CopyInto then adds the owner id and the hanger fields.
    other.sys::Entity::Clone(this);
    other.CopyInto(*this);
}

ZrdDiaoJin::ZrdDiaoJin(std::uint64_t ownerId, const RebarSpec& specValue, std::uint8_t angleValue,
                       std::uint16_t heightValue, std::uint16_t bottom, std::uint16_t straight, std::uint16_t slope,
                       HangerPlacement first)
    : spec(specValue),
      height(heightValue),
      angle(angleValue),
      straightLength(straight),
      slopeLength(slope),
      bottomLength(bottom)
{
    // Owner id and colour are inherited members, which an initializer list cannot set, so they are
    // assigned here.
    ownerId_ = ownerId;
    color_ = kColor;
    placements.push_back(std::move(first));
}

ZrdDiaoJin::~ZrdDiaoJin() = default;

// Returns null when memory runs out instead of throwing.
sys::HandledObject* ZrdDiaoJin::Create() { return new (std::nothrow) ZrdDiaoJin(); }

const sys::ClassDescriptor* ZrdDiaoJin::GetClassDesc() const { return &ClassDesc; }

void ZrdDiaoJin::CopyInto(ZrdDiaoJin& target) const
{
    target.ownerId_ = ownerId_;
    target.spec = spec;
    target.placements = placements;
    target.height = height;
    target.angle = angle;
    target.bottomLength = bottomLength;
    target.straightLength = straightLength;
    target.slopeLength = slopeLength;
}

sys::HandledObject* ZrdDiaoJin::Clone(sys::HandledObject* target) const
{
    return sys::CloneWith(*this, target, "ZrdDiaoJin Error !", [this](ZrdDiaoJin& t) { CopyInto(t); });
}

bool ZrdDiaoJin::IsEqual(const sys::HandledObject* other) const
{
    if (other == this) return true;
    // The class check must come before the cast below, which does no checking of its own.
    if (other == nullptr || !other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const ZrdDiaoJin*>(other);
    return angle == o.angle && bottomLength == o.bottomLength && straightLength == o.straightLength &&
           slopeLength == o.slopeLength && ownerId_ == o.ownerId_ && spec == o.spec && height == o.height &&
           placements == o.placements;
}

void ZrdDiaoJin::Write(sys::WriteStream* s) const
{
    s->WriteByte(0);
    s->WriteUInt32(color_.Rgb());
    s->WriteInt64(static_cast<std::int64_t>(ownerId_));
    s->WriteByte(angle);
    s->WriteUInt16(bottomLength);
    s->WriteUInt16(straightLength);
    s->WriteUInt16(slopeLength);
    s->WriteUInt16(height);
    spec.Write(*s);
    s->WriteVarUInt(static_cast<std::uint32_t>(placements.size()));
    for (const HangerPlacement& p : placements) p.Write(*s);
}

void ZrdDiaoJin::Read(sys::ReadStream* s)
{
    s->ReadByte(); // version: every version so far has this form
    // Just the low 24 bits are kept as the colour.
    color_.Set(s->ReadUInt32() & 0xFFFFFFu);
    ownerId_ = static_cast<std::uint64_t>(s->ReadInt64());
    angle = s->ReadByte();
    bottomLength = s->ReadUInt16();
    straightLength = s->ReadUInt16();
    slopeLength = s->ReadUInt16();
    height = s->ReadUInt16();
    spec.Read(*s);
    // Reading replaces the list, so an entity that already held placements does not end up with
    // both.
    placements.clear();
    // One placement at a time: a forged count ends at the end of the stream.
    for (std::uint32_t n = s->ReadVarUInt(), i = 0; i < n; ++i) {
        HangerPlacement p;
        p.Read(*s);
        placements.push_back(std::move(p));
    }
}

void ZrdDiaoJin::WorldDraw(sys::WorldDraw* draw, int colorMode)
{
    if (draw == nullptr) return;
    for (const HangerPlacement& p : placements)
        p.Draw3d(*draw, colorMode, angle, bottomLength, straightLength, slopeLength);
}

void ZrdDiaoJin::TransformBy(const sys::Matrix44& matrix)
{
    for (HangerPlacement& p : placements) p.TransformBy(matrix);
}

sys::GradeDiameter* ZrdDiaoJin::GetGradeDiameter(sys::GradeDiameter* out) const
{
    if (out != nullptr) *out = sys::GradeDiameter(spec.grade, spec.diameter);
    return out;
}

int ZrdDiaoJin::GetCount(std::uint16_t* multiplier, int) const
{
    // Placements can have different counts, so there is no common multiplier: the whole total is
    // returned with a multiplier of 1.
    if (multiplier != nullptr) *multiplier = 1;
    int total = 0;
    for (const HangerPlacement& p : placements) total += p.count;
    return total;
}

void ZrdDiaoJin::AppendDescription(std::wstring* text) const
{
    if (text == nullptr) return;
    // A vector searched from the front, not a map, keeps the labels in order of first appearance.
    // Counts of 2, 1 and 2 under labels A, B and A give "A4,B". The result is appended to what the
    // text already holds, and an empty list adds nothing.
    std::vector<std::pair<std::wstring, int>> groups;
    for (const HangerPlacement& p : placements) {
        auto same = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == p.label; });
        if (same != groups.end())
            same->second += p.count;
        else
            groups.emplace_back(p.label, p.count);
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i != 0) *text += L',';
        *text += groups[i].first;
        if (groups[i].second > 1) *text += std::to_wstring(groups[i].second);
    }
}

void ZrdDiaoJin::DescribeShape(Perform* visitor, int, int) const
{
    if (visitor == nullptr) return;
    // The visitor gets these values by position, so their order is part of the contract. The array
    // is local, and the pointer is good only during the call.
    const int values[5] = {bottomLength, slopeLength, straightLength, angle, height};
    visitor->Special(values, 1);
}

namespace {

// A length typed into the rebar list is kept in 16 bits: a longer one would be stored wrapped as
// another length.
constexpr ui::NumberField kListLengthField{L"长度", ZrdDiaoJin::kMinLength, 65535.0, 0, L"mm"};

} // namespace

bool ZrdDiaoJin::ApplyListEdit(int code, const wchar_t* text)
{
    if (text == nullptr) return false;
    const int column = code & ~0xFF;
    const int sub = code & 0xFF;
    // The number is the text's leading decimal, cut to a whole number.
    const int number = LeadingWholeNumber(text);
    if (column == 0x400) {
        RebarSpec parsed;
        if (!RebarSpec::Parse(text, &parsed)) return false;
        spec = parsed;
    } else if (column == 0x100 && (sub == 1 || sub == 2 || sub == 4)) {
        // The range is tested on the int, before the cast to 16 bits: 70000 would otherwise be
        // stored as 4464. Values below 50 are raised to 50 first, so only the upper limit can
        // refuse.
        if (!FitsFieldAloud(kListLengthField, std::max(number, kMinLength))) return false;
        const auto value = static_cast<std::uint16_t>(std::max(number, kMinLength));
        if (sub == 1) {
            slopeLength = value;
        } else if (sub == 2) {
            // Keep the bottom part centred on the secondary beam.
            const int shift = static_cast<int>((static_cast<double>(bottomLength) - value) * 0.5);
            bottomLength = value;
            for (HangerPlacement& p : placements) p.ShiftAlong(shift);
        } else {
            straightLength = value;
        }
    } else if (column == 0x300) {
        // Clamped before narrowing to 8 bits, where 300 would wrap to 44; here it becomes 75, and
        // 20 becomes 30.
        angle = static_cast<std::uint8_t>(std::clamp(number, kMinAngle, kMaxAngle));
    }
    // The drawing made from the old values is dropped. Refused edits return earlier and leave it
    // alone.
    if (sys::Editor* editor = sys::OpenEditor()) editor->DropCachedDrawing(this);
    return true;
}

bool ZrdDiaoJin::TryAddPlacement(const RebarSpec& otherSpec, std::uint16_t otherHeight, std::uint8_t otherAngle,
                                 std::uint16_t otherStraight, std::uint16_t otherSlope, std::uint16_t otherBottom,
                                 HangerPlacement placement)
{
    // The bottom length is compared with the entity's own value, which joining does not change, so
    // the tolerance cannot creep as placements are added. With 250 stored, 252 joins and 253 does
    // not.
    if (!(otherSpec == spec) || otherHeight != height || otherAngle != angle || otherStraight != straightLength ||
        otherSlope != slopeLength || std::abs(int{otherBottom} - int{bottomLength}) >= 3)
        return false;
    placements.push_back(std::move(placement));
    return true;
}

} // namespace korvath
