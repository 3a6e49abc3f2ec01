// The pier's construction, copying, comparison, record (version 5; versions 0 to 4 read) and
// identity texts.
#include "plugins/nostrel/raft/zrd_zd.h"

#include <cmath>
#include <cwchar>
#include <new>

#include "plugins/nostrel/common/floor_grade.h"
#include "plugins/nostrel/common/whole_millimetres.h"
#include "plugins/nostrel/raft/member_plan_order.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

namespace {

// A pier is kept as an insertion point, two plan axes, its dimensions, its hook and anchorage
// texts and a list of rebar layers. The record stores the axes as an angle and a mirror flag, from
// which reading builds them again. Copying, comparing and writing each name the fields one by one,
// so a new field has to be added to all of them and to the reader, there behind a version test.
// Labels, grouping and error texts identify the pier by its number and size.
constexpr int kLabelCapacity = 200;

// The layer a new pier starts with, so that its list is not empty before the user sets one.
RebarLayerSpec DefaultLayer() {
    RebarLayerSpec layer;
    layer.code = 3;
    layer.spec = sys::RebarAltSpacingSpec::FromText(L"C18@200");
    return layer;
}

// swprintf gives a negative number when the label does not fit; the text's real length is then
// measured after the cut. The buffer must hold kLabelCapacity characters.
int FinishLabel(wchar_t* out, int n) {
    if (n >= 0) return n;
    // A number too long for the buffer is cut at its end.
    out[kLabelCapacity - 1] = L'\0';
    return static_cast<int>(std::wcslen(out));
}

} // namespace

const sys::ClassDescriptor ZrdZD::ClassDesc{"ZrdZD", &ZrdBase::ClassDesc, &ZrdZD::Create};

// Returns null instead of throwing when there is no memory for the object, so the result needs a
// test.
sys::HandledObject* ZrdZD::Create() {
    return new (std::nothrow) ZrdZD();
}

ZrdZD::ZrdZD() : rebarLayers{DefaultLayer()} {
    flags = 0;
    SetColor(DisplayColor());
}

// CloneWith supplies the target, and the lambda fills it field by field. A member not named here
// does not reach the copy.
sys::HandledObject* ZrdZD::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdZD err !", [this](ZrdZD& t) {
        t.SetColor(GetColor());
        t.flags = flags;
        t.number = number;
        t.rebarLayers = rebarLayers;
        t.insertPoint = insertPoint;
        t.xAxis = xAxis;
        t.yAxis = yAxis;
        t.length = length;
        t.width = width;
        t.depth = depth;
        t.slopeWidth = slopeWidth;
        t.anchorage = anchorage;
        t.hook = hook;
        t.horizontalHook = horizontalHook;
        t.radialTopHook = radialTopHook;
        t.radialBottomHook = radialBottomHook;
        t.bottomCover = bottomCover;
        t.radialAnchorage = radialAnchorage;
        t.concreteGrade = concreteGrade;
        // The plan outline is not carried over; the copy starts with an empty one.
        t.planOutline.clear();
        // When this pier's model is outdated, the copy must not go on with one either.
        if (ModelOutdated()) t.model = nullptr;
    });
}

// Colour, plan outline and model are not compared, so two piers that differ just in colour are
// equal.
bool ZrdZD::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdZD& o) {
        return flags == o.flags && number == o.number && rebarLayers == o.rebarLayers &&
               insertPoint == o.insertPoint && xAxis == o.xAxis && yAxis == o.yAxis && length == o.length &&
               bottomCover == o.bottomCover && width == o.width && depth == o.depth &&
               slopeWidth == o.slopeWidth && anchorage == o.anchorage && hook == o.hook &&
               horizontalHook == o.horizontalHook && radialTopHook == o.radialTopHook &&
               radialBottomHook == o.radialBottomHook && radialAnchorage == o.radialAnchorage &&
               concreteGrade == o.concreteGrade;
    });
}

// ReadRecord relies on exactly this order and these widths. Fields of later versions are not all
// at the end: concreteGrade follows the flags, so its version test sits there too.
void ZrdZD::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteByte(flags);
    s.WriteByte(concreteGrade);
    s.WriteWString(number.c_str());
    s.WriteDouble(insertPoint.x);
    s.WriteDouble(insertPoint.y);
    s.WriteUInt16(length);
    s.WriteUInt16(width);
    s.WriteUInt16(depth);
    // Mirror flag and angle replace the two axes. The angle is narrowed to float, so axes read
    // back agree with the earlier ones to float precision, not bit for bit.
    s.WriteByte(Mirrored() ? 1 : 0);
    s.WriteFloat(static_cast<float>(Rotation()));
    // No count is written, so the number of slope widths is part of the format.
    for (std::uint16_t w : slopeWidth)
        s.WriteUInt16(w);
    s.WriteWString(hook.c_str());
    s.WriteWString(horizontalHook.c_str());
    s.WriteWString(radialTopHook.c_str());
    // anchorage stands between the two radial hooks, unlike in Clone and IsEqual; the reader
    // follows the order here.
    s.WriteWString(anchorage.c_str());
    s.WriteWString(radialBottomHook.c_str());
    s.WriteVarUInt(static_cast<std::uint32_t>(rebarLayers.size()));
    for (const RebarLayerSpec& layer : rebarLayers)
        layer.Write(s);
    s.WriteWString(radialAnchorage.c_str());
    s.WriteByte(bottomCover);
    // The mask leaves the lower 24 bits of the colour; the top byte is written as 0.
    s.WriteUInt32(GetColor().Value() & 0xFFFFFFu);
}

void ZrdZD::Read(sys::ReadStream* stream) {
    ReadKeepingFaces(*stream, &ZrdZD::ReadRecord);
}

void ZrdZD::ReadRecord(sys::ReadStream& s) {
    const int version = s.ReadByte();
    // A newer record has fields this reader does not know; read as the current layout it
    // would come out garbled, so it is refused like a damaged one.
    if (version > kRecordVersion) throw "err";
    flags = s.ReadByte();
    // Records up to version 2 have no grade byte, and the pier keeps the grade it already has.
    if (version > 2) concreteGrade = s.ReadByte();
    s.ReadWString(number);
    insertPoint.x = s.ReadDouble();
    insertPoint.y = s.ReadDouble();
    length = s.ReadUInt16();
    width = s.ReadUInt16();
    depth = s.ReadUInt16();
    const bool mirrored = s.ReadByte() != 0;
    const double angle = s.ReadFloat();
    // Building both axes from one angle makes them unit length and at right angles. An angle of 0
    // gives an xAxis of (1, 0), and the mirror flag turns yAxis to its opposite.
    xAxis = sys::Point2d(std::cos(angle), std::sin(angle));
    yAxis = xAxis.Perpendicular();
    if (mirrored) yAxis = -yAxis;
    for (std::uint16_t& w : slopeWidth)
        w = s.ReadUInt16();
    s.ReadWString(hook);
    s.ReadWString(horizontalHook);
    s.ReadWString(radialTopHook);
    s.ReadWString(anchorage);
    s.ReadWString(radialBottomHook);
    // The list grows one read element at a time, so a forged count ends in the stream's
    // "err" rather than in a huge allocation.
    rebarLayers.clear();
    const std::uint32_t layers = s.ReadVarUInt();
    for (std::uint32_t i = 0; i < layers; ++i) {
        RebarLayerSpec layer;
        // Layers have two layouts, chosen by the pier's version: 4 and above use layout 4,
        // everything earlier layout 3.
        layer.Read(s, version >= 4 ? 4 : 3);
        rebarLayers.push_back(layer);
    }
    // The closing fields came with versions 1, 2 and 5. Reading one from a record that lacks it
    // would run past the record's end.
    if (version > 0) s.ReadWString(radialAnchorage);
    if (version > 1) bottomCover = s.ReadByte();
    if (version > 4) SetColor(sys::Color(s.ReadUInt32()));
}

int ZrdZD::ConcreteGrade() const {
    // 0 means the pier has no grade of its own and takes that of its floor.
    return concreteGrade != 0 ? concreteGrade : FloorConcreteGrade(BlockId(), kFoundationFamily);
}

// The result is the text's length, 0 for a null buffer. Number ZD1 with 1200, 1000 and 600 and a
// count of 2 gives "ZD1(2个) 1200*1000*600 "; a null count or 1 drops the bracket.
int ZrdZD::FormatGroupLabel(wchar_t* out, const int* count) const {
    if (out == nullptr) return 0;
    const wchar_t* lock = IsLocked() ? L"[锁]" : L"";
    if (count == nullptr || *count == 1)
        return FinishLabel(out, std::swprintf(out, kLabelCapacity, L"%ls %d*%d*%d %ls", number.c_str(),
                                              length, width, depth, lock));
    return FinishLabel(out, std::swprintf(out, kLabelCapacity, L"%ls(%d个) %d*%d*%d %ls", number.c_str(),
                                          *count, length, width, depth, lock));
}

// Number, dimensions and slope widths decide. Rebar layers, hooks and position do not, so piers in
// different places share a group.
bool ZrdZD::SameGroupAs(const ZrdBase* other) const {
    if (other == nullptr || other->MemberKind() != MemberKind()) return false;
    // The cast relies on the kind test above.
    const auto& o = static_cast<const ZrdZD&>(*other);
    return number == o.number && length == o.length && width == o.width && depth == o.depth &&
           slopeWidth == o.slopeWidth;
}

// The pier's name goes in front of the base class's text and its insertion point behind it, so the
// message can be traced to a place in the plan.
void ZrdZD::AppendModelError(std::wstring* text, int stage) const {
    if (text == nullptr) return;
    text->append(L"下柱墩【").append(number).append(L"】");
    ZrdBase::AppendModelError(text, stage);
    text->append(L"构件插入点位置\n");
    wchar_t where[64];
    std::swprintf(where, 64, L"(%d，%d)", WholeMillimetres(insertPoint.x), WholeMillimetres(insertPoint.y));
    text->append(where);
}

// The numbering is left to NumberMembers, which gets this pier together with the members and the
// pattern.
void ZrdZD::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberMembers(this, members, pattern);
}

} // namespace nostrel
