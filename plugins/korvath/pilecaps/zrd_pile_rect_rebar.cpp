/*
 * Stores, draws, lists and edits closed rectangular stirrups. One flags byte carries both the
 * direction, in its low two bits, and the hook choice, and the drawing, description and shape code
 * all read it from there. Clone, IsEqual, Write and ReadRecord each go through the same fields, so
 * a new field has to be added to all four. Read decodes into a scratch entity and copies the
 * result over through Clone.
 */
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/pilecaps/pile_bar_rows.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Columns of the rebar list as they arrive in the second byte of an edit code.
constexpr int kZrdPileRectRebarLengthColumn = 1;
constexpr int kZrdPileRectRebarSpecColumn = 4;

// Works on its own copy, so the stored side keeps its unrounded value. The step through 32
// unsigned bits keeps a negative number from being sign-extended to 64 bits.
std::uint64_t Rounded(int v) {
    RoundBarLength(&v);
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
}

} // namespace

const sys::ClassDescriptor ZrdPileRectRebar::ClassDesc{"ZrdPileRectRebar", &sys::ZrRebar::ClassDesc,
                                                       &ZrdPileRectRebar::Create};

// The low byte of the code becomes the flags, so its low two bits set the direction: code 1 with
// the hook flag gives 0x05, which is direction 1 with hooks. A null owner pointer is stored as
// owner 0.
ZrdPileRectRebar::ZrdPileRectRebar(const std::uint64_t* ownerId, int code, bool hookFlag)
    : sys::ZrRebar(ownerId != nullptr ? *ownerId : 0), flags(static_cast<std::uint8_t>(code & 0xFF)) {
    if (code == PileStirrupGroup::kBeamStirrups) SetColor(sys::Color::FromRgb(255, 255, 152));
    if (hookFlag) flags |= kHookFlag;
}

ZrdPileRectRebar::~ZrdPileRectRebar() = default;

sys::HandledObject* ZrdPileRectRebar::Create() {
    // Gives null instead of throwing when memory runs out, so the caller has to check the result.
    return new (std::nothrow) ZrdPileRectRebar;
}

const sys::ClassDescriptor* ZrdPileRectRebar::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* ZrdPileRectRebar::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdPileRectRebar Error !", [this](ZrdPileRectRebar& to) {
        to.ownerId_ = ownerId_;
        to.text = text;
        to.flags = flags;
        to.groups = groups;
    });
}

bool ZrdPileRectRebar::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdPileRectRebar& o) {
        return ownerId_ == o.ownerId_ && text == o.text && flags == o.flags && groups == o.groups;
    });
}

void ZrdPileRectRebar::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // The order and widths here are the file format and must match ReadRecord step by step. A
    // change of layout needs a higher kVersion and a branch on it when reading.
    s.WriteByte(kVersion);
    s.WriteUInt32(GetColor().Rgb());
    s.WriteUInt64(ownerId_);
    s.WriteWString(text.c_str());
    s.WriteByte(flags);
    s.WriteVarUInt(static_cast<std::uint32_t>(groups.size()));
    for (const PileStirrupGroup& g : groups)
        g.Write(s);
}

void ZrdPileRectRebar::Read(sys::ReadStream* stream) {
    // If reading throws, this entity has not been touched yet, since only the last step writes to
    // it.
    ZrdPileRectRebar work;
    Clone(&work);
    work.ReadRecord(*stream);
    work.Clone(this);
}

void ZrdPileRectRebar::ReadRecord(sys::ReadStream& s) {
    const int version = s.ReadByte();
    // The mask keeps the 24 colour bits and drops whatever the top byte of the stored word holds.
    SetColor(sys::Color(s.ReadUInt32() & 0xFFFFFF));
    ownerId_ = s.ReadUInt64();
    s.ReadWString(text);
    flags = s.ReadByte();
    // Records before the first version had the hooks of five diameters throughout.
    if (version == 0) flags |= kHookFlag;
    const std::uint32_t n = s.ReadVarUInt();
    // The scratch entity starts as a copy of the old one, so its rows must go before the stored
    // ones are appended.
    groups.clear();
    for (std::uint32_t i = 0; i < n; ++i) {
        PileStirrupGroup g;
        g.Read(s);
        groups.push_back(g);
    }
}

void ZrdPileRectRebar::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    for (const PileStirrupGroup& g : groups)
        g.Draw3d(draw, Direction());
}

void ZrdPileRectRebar::DrawPlan(sys::WorldDraw* draw, std::uint32_t optionFlags, int) const {
    if (draw == nullptr || (optionFlags & 0x04) == 0) return;
    for (const PileStirrupGroup& g : groups)
        g.DrawPlan(draw, Direction());
}

sys::Point2d ZrdPileRectRebar::CenterPoint() const {
    if (groups.empty()) return sys::Point2d(0.0, 0.0);
    // The centre is that of the first group alone. An entity without groups, or with an empty box,
    // answers the origin, which a caller cannot tell from a real centre there.
    const sys::Bound2d box = groups.front().PlanBounds(Direction());
    if (box.IsEmpty()) return sys::Point2d(0.0, 0.0);
    return sys::Point2d::MidPoint(box.min, box.max);
}

sys::GradeDiameter* ZrdPileRectRebar::GetGradeDiameter(sys::GradeDiameter* out) const {
    return FirstRowGradeDiameter(groups, out);
}

int ZrdPileRectRebar::GetCount(std::uint16_t* multiplier, int) const {
    return RowsBarCount(groups, multiplier);
}

void ZrdPileRectRebar::AppendDescription(std::wstring* out) const {
    if (out == nullptr) return;
    *out += text;
    // The direction is two bits wide, so the table needs four entries; the last is empty and adds
    // no word. Direction 1 with a number of 150 appends "Y向@150".
    static const wchar_t* const kNames[] = {L"X向", L"Y向", L"水平", L""};
    *out += kNames[Direction()];
    if (!groups.empty()) *out += L"@" + std::to_wstring(groups.front().spec.number);
}

void ZrdPileRectRebar::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr || groups.empty()) return;
    const int hook = HookFlag() ? 15 : 2;
    // Side B goes first and side A second; the values are rounded for the list, from the first
    // group.
    visitor->Stirrup(Rounded(groups.front().sideB), Rounded(groups.front().sideA), hook, hook,
                     sys::ZrRebarBase::Perform::kStirrupRatio);
}

bool ZrdPileRectRebar::ApplyListEdit(int code, const wchar_t* value) {
    // The second byte is the column and the low byte picks the side: 0x0100 edits side A, 0x0101
    // side B, and 0x0400 the bar specification.
    const int column = (code >> 8) & 0xFF;
    if (column == kZrdPileRectRebarSpecColumn) {
        RebarSpec spec;
        if (value == nullptr || !RebarSpec::Parse(value, &spec)) return false;
        // A new specification goes to every group and leaves each group's number alone, whereas a
        // length below changes just the first group.
        for (PileStirrupGroup& g : groups)
            g.spec.spec = spec;
        return true;
    }
    if (column != kZrdPileRectRebarLengthColumn || value == nullptr || groups.empty()) return false;
    // The number at the front of the text, its fraction dropped, nothing said; below 10 mm
    // either way it changes nothing, and past what a side's 16-bit record holds the sides
    // refuse it.
    const double typed = std::trunc(sys::ReadTypedDecimal(value));
    // Tested before the cast, since a huge double does not fit an int. "250.7" becomes 250, and
    // "9.9" becomes 9 and is refused.
    if (std::fabs(typed) < 10.0 || std::fabs(typed) > 65535.0) return false;
    const int v = static_cast<int>(typed);
    if ((code & 0xFF) == 0)
        groups.front().SetSideA(v);
    else
        groups.front().SetSideB(v);
    return true;
}

} // namespace korvath
