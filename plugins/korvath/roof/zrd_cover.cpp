/*
 * Keeps the cover bars over one support as a plan member that can be edited, drawn, stored and
 * computed. Shape queries, drawing and grips share one frame: the direction from the support
 * line's first to last point, its perpendicular, and the midpoint, with the left reach running
 * against the perpendicular and the right reach along it. ComputeRebar erases the old bar entities
 * and lays new ones; SetSupportLine marks the member computed. CollectRebar hands out ids only
 * under that mark, which a transform or a committed grip move clears. The lock stops computation,
 * grip moves and text edits.
 */
#include "plugins/korvath/roof/zrd_cover.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <new>
#include <string>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/foundation/member_bar_ids.h"
#include "plugins/korvath/roof/cover_rebar_entity.h"
#include "plugins/korvath/roof/roof_lock_row.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/roof_typed_number.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/pen_draw_flags.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Read refuses a record that claims more bar ids than this before it reads the first one, so a
// damaged count ends in a throw and not in a long loop.
constexpr std::uint32_t kMaxIds = 1u << 20;
// Both stream directions share this limit: Write cuts a longer support line to this many points,
// because Read throws on a larger count.
constexpr std::uint32_t kMaxPoints = 65535;
// A side length set by its grip is a multiple of 10 and at least this.
constexpr int kShortestGripLength = 100;
// Edge points nearer to each other than this count as a single edge in IsOneSided, provided one of
// the reaches is zero.
constexpr double kOneSidedGap = 5.0;
// The number text of the member holds at most this many characters.
constexpr std::size_t kNumberCapacity = 254;

// Clamps before narrowing, because a bare cast to 16 bits would wrap: -5 becomes 0 here, where the
// cast alone would give 65531, and 1200 becomes 1000.
std::uint16_t Hook(int value) {
    return static_cast<std::uint16_t>(std::clamp(value, 0, ZrdCover::kMaxHook));
}

} // namespace

const sys::ClassDescriptor ZrdCover::ClassDesc{"ZrdCover", &sys::ZrRebarOwner::ClassDesc, &ZrdCover::Create};

// The plan points get height 0 and the hooks pass through the clamp. flags keeps its default 0, so
// the new member offers no bars until it has been computed.
ZrdCover::ZrdCover(const RoofCoverBarSet& settings, const sys::Point2d& first, const sys::Point2d& last,
                   const sys::Point2d& left, const sys::Point2d& right, int leftHookLength,
                   int rightHookLength)
    : supportLine{sys::Point3d(first.x, first.y, 0), sys::Point3d(last.x, last.y, 0)}, leftEdge(left),
      rightEdge(right), leftHook(Hook(leftHookLength)), rightHook(Hook(rightHookLength)),
      barSettings(settings) {}

ZrdCover::~ZrdCover() = default;

// Gives null when memory runs out, since the nothrow form of new reports failure that way; callers
// have to test the result.
sys::HandledObject* ZrdCover::Create() {
    return new (std::nothrow) ZrdCover;
}

const sys::ClassDescriptor* ZrdCover::GetClassDesc() const {
    return &ClassDesc;
}

// Copies the fields this class adds. A new field has to be added here and also in IsEqual, Write
// and Read, or it is lost on a copy or a save. The bar ids are copied as they are, so the copy
// names the same bar entities.
sys::HandledObject* ZrdCover::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdCover err !", [this](ZrdCover& t) {
        t.rebarIds = rebarIds;
        t.barSettings = barSettings;
        t.supportLine = supportLine;
        t.locked = locked;
        t.flags = flags;
        t.leftEdge = leftEdge;
        t.rightEdge = rightEdge;
        t.leftHook = leftHook;
        t.rightHook = rightHook;
    });
}

// Coordinates are compared exactly, without a tolerance, and the lock, the flags and the bar ids
// count too: two members of the same shape differ as soon as one of them has been computed.
bool ZrdCover::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdCover& o) {
        if (supportLine.size() != o.supportLine.size()) return false;
        for (std::size_t i = 0; i < supportLine.size(); ++i) {
            const sys::Point3d& a = supportLine[i];
            const sys::Point3d& b = o.supportLine[i];
            if (a.x != b.x || a.y != b.y || a.z != b.z) return false;
        }
        return rebarIds == o.rebarIds && barSettings.Equals(o.barSettings) && locked == o.locked &&
               flags == o.flags && leftEdge.x == o.leftEdge.x && leftEdge.y == o.leftEdge.y &&
               rightEdge.x == o.rightEdge.x && rightEdge.y == o.rightEdge.y && leftHook == o.leftHook &&
               rightHook == o.rightHook;
    });
}

// The order of the fields is the record format, and Read takes them in the same order. The raw
// layer_ is stored, not the result of Layer(), so an unset 0 stays 0 in the record.
void ZrdCover::Write(sys::WriteStream* stream) const {
    stream->WriteByte(1);
    stream->WriteByte(static_cast<int>(layer_ & 0xFF));
    stream->WriteUInt32(color_.Value());
    stream->WriteUInt16(leftHook);
    stream->WriteUInt16(rightHook);
    stream->WriteVarUInt(static_cast<std::uint32_t>(rebarIds.size()));
    for (std::uint64_t id : rebarIds)
        stream->WriteUInt64(id);
    barSettings.Write(*stream);
    stream->WritePoint2d(leftEdge);
    stream->WritePoint2d(rightEdge);
    const std::size_t n = std::min<std::size_t>(supportLine.size(), kMaxPoints);
    stream->WriteVarUInt(static_cast<std::uint32_t>(n));
    for (std::size_t i = 0; i < n; ++i)
        stream->WritePoint3d(supportLine[i]);
    stream->WriteByte(locked != 0 ? 1 : 0);
    stream->WriteByte(flags);
}

// Everything is read into locals first and assigned only after the last byte, so a throw halfway
// leaves the member as it was.
void ZrdCover::Read(sys::ReadStream* stream) {
    const std::uint8_t version = stream->ReadByte();
    // Version 0 records carry no layer byte. Reading one anyway would shift each later field by a
    // byte, so the layer is set to 2, the same default Layer() uses.
    const int layer = version == 0 ? 2 : stream->ReadByte();
    const std::uint32_t colour = stream->ReadUInt32();
    const std::uint16_t left = stream->ReadUInt16();
    const std::uint16_t right = stream->ReadUInt16();
    const std::uint32_t idCount = stream->ReadVarUInt();
    if (idCount > kMaxIds) throw "err";
    std::vector<std::uint64_t> ids;
    for (std::uint32_t i = 0; i < idCount; ++i)
        ids.push_back(stream->ReadUInt64());
    RoofCoverBarSet settings;
    settings.Read(*stream);
    const sys::Point2d leftPoint = stream->ReadPoint2d();
    const sys::Point2d rightPoint = stream->ReadPoint2d();
    const std::uint32_t count = stream->ReadVarUInt();
    if (count > kMaxPoints) throw "err";
    std::vector<sys::Point3d> line;
    for (std::uint32_t i = 0; i < count; ++i)
        line.push_back(stream->ReadPoint3d());
    const std::uint8_t lock = stream->ReadByte() != 0 ? 1 : 0;
    const std::uint8_t readFlags = stream->ReadByte();
    SetLayer(layer);
    color_ = sys::Color(colour);
    leftHook = left;
    rightHook = right;
    rebarIds = std::move(ids);
    barSettings = std::move(settings);
    leftEdge = leftPoint;
    rightEdge = rightPoint;
    supportLine = std::move(line);
    locked = lock;
    flags = readFlags;
}

const wchar_t* ZrdCover::DisplayName() const {
    return L"屋面板盖筋";
}

// Layer 0 means that none was set, and such a member reports layer 2.
int ZrdCover::Layer() const {
    const int layer = sys::ZrRebarOwner::Layer();
    return layer == 0 ? 2 : layer;
}

// Key 7 is the one key answered, and out must then point to a constructed RoofCoverBarSet, which
// is assigned over. Other keys and a null out are refused without touching anything.
bool ZrdCover::GetProperty(int key, void* out) const {
    if (key != 7 || out == nullptr) return false;
    *static_cast<RoofCoverBarSet*>(out) = barSettings;
    return true;
}

// Uses only the first and last points in plan, so the points in between on a draped line do not
// turn the member. With fewer than two points it falls back to the x axis, which gives callers a
// usable unit vector.
sys::Point2d ZrdCover::Direction() const {
    if (supportLine.size() < 2) return sys::Point2d(1, 0);
    return PlanPoint(supportLine.back()).Subtract(PlanPoint(supportLine.front())).Normalized();
}

// Midpoint of the line's two ends in plan, and the origin when there is no line. The offsets of
// both edges are measured from here along the perpendicular.
sys::Point2d ZrdCover::Anchor() const {
    if (supportLine.empty()) return sys::Point2d();
    const sys::Point2d a = PlanPoint(supportLine.front());
    const sys::Point2d b = PlanPoint(supportLine.back());
    return sys::Point2d((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// Two non-zero reaches are never one-sided, however close the edges are. With a left reach of 0
// and edges 3 apart the answer is yes; at exactly 5 apart it is no.
bool ZrdCover::IsOneSided() const {
    return (barSettings.leftLength == 0 || barSettings.rightLength == 0) &&
           leftEdge.Subtract(rightEdge).Length() < kOneSidedGap;
}

// Projects both edge points onto the perpendicular through the anchor, then walks from the left
// hook's tip to the right hook's tip. With edges at offsets -100 and 100, reaches 600 and 800 and
// hooks of 150, the points lie at -700, -700, -100, 100, 900 and 900, the first and last shifted
// by 150 along the support. WorldDraw relies on a hook's tip being the very first or last point.
std::vector<sys::Point2d> ZrdCover::BarPoints() const {
    const sys::Point2d d = Direction();
    const sys::Point2d n = d.Perpendicular();
    const sys::Point2d m = Anchor();
    const sys::Point2d l = m.Add(n.Multiply(leftEdge.Subtract(m).Dot(n)));
    const sys::Point2d r = m.Add(n.Multiply(rightEdge.Subtract(m).Dot(n)));
    std::vector<sys::Point2d> points;
    const sys::Point2d leftEnd = l.Subtract(n.Multiply(barSettings.leftLength));
    if (leftHook != 0) points.push_back(leftEnd.Add(d.Multiply(leftHook)));
    // A zero reach puts the end on the edge itself, so it is left out to avoid the same point
    // twice.
    if (barSettings.leftLength != 0) points.push_back(leftEnd);
    points.push_back(l);
    // On a one-sided member the two edges nearly coincide, and the left one stands for both.
    if (!IsOneSided()) points.push_back(r);
    if (barSettings.rightLength != 0) points.push_back(r.Add(n.Multiply(barSettings.rightLength)));
    // The hook starts from whichever point came last, which is the right end, or an edge when the
    // right reach is zero.
    if (rightHook != 0) points.push_back(points.back().Add(d.Multiply(rightHook)));
    return points;
}

// The same walk as BarPoints without the hook tips. The example there gives four points, -700,
// -100, 100 and 900; a one-sided member with one reach gives two, and one with no reach a single
// point.
std::vector<sys::Point2d> ZrdCover::DimensionPoints() const {
    const sys::Point2d n = Direction().Perpendicular();
    const sys::Point2d m = Anchor();
    const sys::Point2d l = m.Add(n.Multiply(leftEdge.Subtract(m).Dot(n)));
    const sys::Point2d r = m.Add(n.Multiply(rightEdge.Subtract(m).Dot(n)));
    std::vector<sys::Point2d> points;
    if (barSettings.leftLength != 0) points.push_back(l.Subtract(n.Multiply(barSettings.leftLength)));
    points.push_back(l);
    if (!IsOneSided()) points.push_back(r);
    if (barSettings.rightLength != 0) points.push_back(r.Add(n.Multiply(barSettings.rightLength)));
    return points;
}

void ZrdCover::SetHookText(int side, const wchar_t* text) {
    // The number's whole part held to 0..1000, as far as the drawing bends a hook.
    (side == 1 ? leftHook : rightHook) = Hook(TypedWholeNumber(text != nullptr ? text : L""));
}

// The field numbers are the text keys WorldDraw sets before each text, so the two lists must stay
// in step. Only settings change here; bars already laid follow at the next ComputeRebar.
void ZrdCover::SetTextField(int field, const wchar_t* text, int /*option*/) {
    if (locked != 0 || text == nullptr) return;
    switch (field) {
    case 1:
    case 2:
        // The number's whole part through the length setter, which holds it to what the
        // 16-bit record keeps.
        barSettings.SetLength(TypedWholeNumber(text), field);
        break;
    case 3: {
        RebarSpecN parsed;
        // Text that does not parse leaves the old specification in place, unlike SetProperty,
        // which clears it.
        if (RebarSpecN::ParseSpacing(text, &parsed)) barSettings.bars = parsed;
        break;
    }
    case 4: barSettings.number = std::wstring(text).substr(0, kNumberCapacity); break;
    case 5:
    // Fields 5 and 6 become sides 1 and 2.
    case 6: SetHookText(field - 4, text); break;
    default: break;
    }
}

// Rectangle over the full reach of the bars along the whole support line, in ring order and
// without repeating the first corner. Edges at -100 and 100 with reaches 600 and 800 give a strip
// from -700 to 900 across the support. Fewer than two points give an empty list.
std::vector<sys::Point2d> ZrdCover::Outline() const {
    if (supportLine.size() < 2) return {};
    const sys::Point2d a = PlanPoint(supportLine.front());
    const sys::Point2d b = PlanPoint(supportLine.back());
    const sys::Point2d n = Direction().Perpendicular();
    const sys::Point2d m = Anchor();
    const double tl = leftEdge.Subtract(m).Dot(n);
    const double tr = rightEdge.Subtract(m).Dot(n);
    return {a.Add(n.Multiply(barSettings.rightLength + tr)), b.Add(n.Multiply(barSettings.rightLength + tr)),
            b.Subtract(n.Multiply(barSettings.leftLength)).Add(n.Multiply(tl)),
            a.Subtract(n.Multiply(barSettings.leftLength)).Add(n.Multiply(tl))};
}

// The offsets are absolute and cut to whole numbers, so the side of the anchor an edge lies on is
// not kept. Edges at -100.7 and 100 with reaches 600 and 800 give 100, 100, 700 and 900, followed
// by the hooks.
std::array<int, 6> ZrdCover::BarDimensions() const {
    const sys::Point2d m = Anchor();
    const sys::Point2d n = Direction().Perpendicular();
    const int left = static_cast<int>(std::abs(leftEdge.Subtract(m).Dot(n)));
    const int right = static_cast<int>(std::abs(rightEdge.Subtract(m).Dot(n)));
    return {left, right, barSettings.leftLength + left, barSettings.rightLength + right, leftHook, rightHook};
}

// Appends the two ends without clearing out, and leaves out the points between them. A line of one
// point yields that point twice, and an empty line adds nothing.
void ZrdCover::GetSupportLine(std::vector<sys::Point3d>* out) const {
    if (supportLine.empty()) return;
    out->push_back(supportLine.front());
    out->push_back(supportLine.back());
}

// Besides storing the line this sets the computed mark, so calling it for a plain edit would make
// bars of the earlier shape count as current.
void ZrdCover::SetSupportLine(std::vector<sys::Point3d> points) {
    supportLine = std::move(points);
    flags |= kComputed;
}

// Clears only the mark and keeps rebarIds, because ComputeRebar still needs those ids to erase the
// old entities.
void ZrdCover::ResetPlacement() {
    flags &= static_cast<std::uint8_t>(~kComputed);
}

// The row names are the strings SetProperty matches on, so renaming a row here alone would make it
// uneditable.
void ZrdCover::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::AddTextRow(list, sys::kMemberCategory, L"类型", DisplayName(), L"无法修改", nullptr);
    sys::AddTextRow(list, sys::kMemberCategory, L"编号", barSettings.number, L"", L"");
    AddRoofLockRow(list, locked != 0);
    sys::AddTextRow(list, sys::kBarsCategory, L"规格",
                    barSettings.bars.spec.DiameterMm() == 0 ? L"" : barSettings.bars.FormatSpacing(),
                    L"支持格式：\nC8@100", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"左长度", std::to_wstring(barSettings.leftLength),
                    L"支持格式：\n0-100000", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"右长度", std::to_wstring(barSettings.rightLength),
                    L"支持格式：\n0-100000", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"左弯钩", std::to_wstring(leftHook), L"支持格式：\n0-1000",
                    L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"右弯钩", std::to_wstring(rightHook), L"支持格式：\n0-1000",
                    L"");
}

// Writes the value as stored back into the variant, so the row shows what was kept and not what
// was typed. Unknown names and rows of a locked member give false and leave the member unchanged.
bool ZrdCover::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return false;
    const std::wstring typed = sys::TypedText(*value);
    // Handled before the lock test, since a locked member could otherwise never be unlocked from
    // its own row.
    if (TakeRoofLockRow(name, typed, &locked)) return true;
    if (locked != 0) return false;
    if (sys::RowIs(name, L"编号")) {
        barSettings.number = typed.substr(0, kNumberCapacity);
    } else if (sys::RowIs(name, L"规格")) {
        RebarSpecN parsed;
        if (RebarSpecN::ParseSpacing(typed, &parsed)) {
            barSettings.bars = parsed;
            value->AssignString(parsed.FormatSpacing().c_str());
        } else {
            // Unreadable text clears the specification and blanks the row, and the edit still
            // counts as done.
            barSettings.bars = RebarSpecN{};
            value->AssignString(L"");
        }
        return true;
    } else if (sys::RowIs(name, L"左长度") || sys::RowIs(name, L"右长度")) {
        const int side = sys::RowIs(name, L"左长度") ? 1 : 2;
        barSettings.SetLength(TypedWholeNumber(typed), side);
        value->AssignString(std::to_wstring(side == 1 ? barSettings.leftLength : barSettings.rightLength).c_str());
        return true;
    } else if (sys::RowIs(name, L"左弯钩") || sys::RowIs(name, L"右弯钩")) {
        const bool left = sys::RowIs(name, L"左弯钩");
        SetHookText(left ? 1 : 2, typed.c_str());
        value->AssignString(std::to_wstring(left ? leftHook : rightHook).c_str());
        return true;
    } else {
        return false;
    }
    // Reached from the number row alone, since the other branches have returned; it shows the
    // number after the cut to 254 characters.
    value->AssignString(barSettings.number.c_str());
    return true;
}

// The reaches and hooks are plain lengths and stay as they are. Bars laid at the old place no
// longer fit, so the computed mark goes.
void ZrdCover::TransformBy(const sys::Matrix44& matrix) {
    for (sys::Point3d& p : supportLine)
        p = matrix.TransformPoint3d(p);
    leftEdge = matrix.TransformPoint2d(leftEdge);
    rightEdge = matrix.TransformPoint2d(rightEdge);
    ResetPlacement();
}

// The index given to each grip is the case MoveGripTo switches on. A one-sided member offers no
// grips on its support line, and a zero reach has no grip, so it can only be raised by typing.
void ZrdCover::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr || supportLine.size() < 2) return;
    const sys::Point2d m = Anchor();
    const sys::Point2d n = Direction().Perpendicular();
    if (!IsOneSided()) {
        grips->Add(supportLine.front(), 1);
        grips->Add(supportLine.back(), 2);
        grips->Add(sys::Point3d(m.x, m.y, 0), 5);
    }
    if (barSettings.leftLength != 0) {
        const sys::Point2d g =
            m.Add(n.Multiply(leftEdge.Subtract(m).Dot(n))).Subtract(n.Multiply(barSettings.leftLength));
        grips->Add(sys::Point3d(g.x, g.y, 0), 3);
    }
    if (barSettings.rightLength != 0) {
        const sys::Point2d g =
            m.Add(n.Multiply(rightEdge.Subtract(m).Dot(n))).Add(n.Multiply(barSettings.rightLength));
        grips->Add(sys::Point3d(g.x, g.y, 0), 4);
    }
}

// The new shape is worked out from the current ends and the target point alone. The start and end
// grips slide along the line's own direction, so sideways movement of the pointer has no effect on
// them.
void ZrdCover::MoveGripTo(int index, const sys::Point2d& p) {
    if (supportLine.size() < 2) return;
    const sys::Point2d a = PlanPoint(supportLine.front());
    const sys::Point2d b = PlanPoint(supportLine.back());
    const sys::Point2d d = b.Subtract(a).Normalized();
    const double spacing = barSettings.bars.number;
    // Drops the fraction, then rounds to the nearest ten with 5 going up: 1234.9 gives 1230 and
    // 1235 gives 1240. A drag past the edge gives a negative distance and ends at 100, so a grip
    // cannot bring a reach to zero.
    const auto rounded = [](double t) {
        const int whole = static_cast<int>(std::clamp(t, -2147483647.0, 2147483647.0));
        int r = whole / 10 + (whole % 10 > 4 ? 1 : 0);
        r *= 10;
        return std::max(r, kShortestGripLength);
    };
    switch (index) {
    case 1: {
        // Keeps the start at least one bar spacing before the end, so the line can neither flip
        // nor collapse. For a line from x 0 to 3000 with spacing 200, a drop at x 2950 puts the
        // start at 2800.
        const double t = std::max(b.Subtract(p).Dot(d), spacing);
        const sys::Point2d q = b.Subtract(d.Multiply(t));
        supportLine.front() = sys::Point3d(q.x, q.y, 0);
        break;
    }
    case 2: {
        const double t = std::max(p.Subtract(a).Dot(d), spacing);
        const sys::Point2d q = a.Add(d.Multiply(t));
        supportLine.back() = sys::Point3d(q.x, q.y, 0);
        break;
    }
    case 3:
        barSettings.SetLength(rounded(leftEdge.Subtract(p).Dot(d.Perpendicular())), 1);
        break;
    case 4:
        barSettings.SetLength(rounded(p.Subtract(rightEdge).Dot(d.Perpendicular())), 2);
        break;
    case 5: {
        // The slide runs along the line joining the two edge points, not along the perpendicular
        // of the support.
        const sys::Point2d e = rightEdge.Subtract(leftEdge).Normalized();
        const double w = rightEdge.Subtract(leftEdge).Dot(e);
        // Holds the support line between the edges. The inner max keeps the upper bound from
        // falling below the lower one, which std::clamp requires.
        const double s = std::clamp(p.Subtract(leftEdge).Dot(e), 0.0, std::max(w, 0.0));
        const int half = static_cast<int>(b.Subtract(a).Dot(d) * 0.5);
        const sys::Point2d mid((a.x + b.x) / 2, (a.y + b.y) / 2);
        // Takes the midpoint back level with the left edge, so that s can be added as the distance
        // from there.
        const sys::Point2d c = mid.Subtract(e.Multiply(mid.Subtract(leftEdge).Dot(e)));
        const sys::Point2d at = c.Add(e.Multiply(s));
        const sys::Point2d first = at.Subtract(d.Multiply(half));
        const sys::Point2d last = at.Add(d.Multiply(half));
        // The line is rebuilt from two points at height 0, which drops the inner points of a
        // draped line.
        supportLine = {sys::Point3d(first.x, first.y, 0), sys::Point3d(last.x, last.y, 0)};
        break;
    }
    default:
        break;
    }
}

// The target is the grip's own position plus the drag offset, so the grip must still hold the
// place it had when the drag started.
void ZrdCover::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool commit) {
    // A moved grip takes the member's bars out of the list and the drawing until the next
    // calculation, which a locked member refuses: its kept bars would be lost for good.
    if (grip == nullptr || locked != 0) return;
    sys::Point3d at;
    grip->Position(at);
    MoveGripTo(grip->Index(), sys::Point2d(at.x + drag.offset.x, at.y + drag.offset.y));
    // Steps before the commit change the shape but keep the computed mark.
    if (commit) ResetPlacement();
}

// Ids whose entity is gone or is of another kind are passed over. The kind test has to come first,
// because static_cast does not check the type.
void ZrdCover::DrawBarLines(sys::WorldDraw* draw) const {
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return;
    for (std::uint64_t id : rebarIds) {
        sys::HandledObject* object = database->GetObject(id);
        if (object != nullptr &&
            (object->IsKindOf(&ZrdCoverRebarNew::ClassDesc) || object->IsKindOf(&ZrdCoverRebar::ClassDesc)))
            static_cast<const CoverRebarEntity*>(object)->DrawPlanLines(draw);
    }
}

// Draws the sample bar, its lengths and texts, and, if asked for, the outline with the laid bars.
// Only render mode 0 and a line of at least two points are drawn.
void ZrdCover::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr || draw->RenderMode() != 0 || supportLine.size() < 2) return;
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:屋面盖筋"));
    const std::uint32_t colour = static_cast<std::uint32_t>(ModuleRoofSlabSettings().project.coverColor);
    // The setting holds red in the lowest byte, then green, then blue: 0x0000FF is pure red.
    SetColor(sys::Color::FromRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    draw->SetColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    const std::vector<sys::Point2d> bar = BarPoints();
    draw->DrawPolyline(bar.data(), static_cast<int>(bar.size()), 10.0, false);
    const sys::Point2d d = Direction();
    const sys::Point2d n = d.Perpendicular();
    // The angle of the perpendicular, so the texts run along the bar and not along the support.
    const float angle = static_cast<float>(std::atan2(n.y, n.x));
    const std::vector<sys::Point2d> dims = DimensionPoints();
    // The text key tells the in-view editor which field an edit of the text goes to. The
    // export sink reads a key as the layer, and the 0 after the texts would drop the rest of
    // the member to no layer: there the layer key stays until the member is drawn.
    const auto text = [&](int key, const sys::Point2d& at, const std::wstring& value, float height, float turn,
                          int alignment) {
        if (!cad) draw->SetTextKey(key);
        draw->DrawText(sys::Point3d(at.x, at.y, 0), value.c_str(), height, turn, alignment, 0.7f);
    };
    const auto middle = [](const sys::Point2d& a, const sys::Point2d& b) {
        return sys::Point2d((a.x + b.x) / 2, (a.y + b.y) / 2);
    };
    // With no reach and coinciding edges there is a single point, and the pairs indexed below
    // would not exist.
    if (dims.size() >= 2) {
        if (barSettings.leftLength != 0)
            text(1, middle(dims[0], dims[1]), std::to_wstring(barSettings.leftLength), 150.0f, angle, 9);
        if (barSettings.rightLength != 0)
            text(2, middle(dims[dims.size() - 2], dims.back()), std::to_wstring(barSettings.rightLength), 150.0f,
                 angle, 9);
        // Places the specification and number between the two edges. With a left reach that is the
        // second pair of points; without one the list starts at the left edge, so it is the first.
        // A one-sided member with a left reach has just two points, and its texts sit on the
        // reach.
        const sys::Point2d p = barSettings.leftLength == 0 || dims.size() < 3 ? middle(dims[0], dims[1])
                                                                             : middle(dims[1], dims[2]);
        std::wstring spec;
        barSettings.bars.AppendSpacingText(spec, true);
        text(3, p.Subtract(d.Multiply(20)), spec, 150.0f, angle, 1);
        text(4, p.Subtract(d.Multiply(180)), barSettings.number, 150.0f, angle, 1);
    }
    if (bar.size() >= 2) {
        // The left hook's tip is bar[0] and its bend bar[1]. Here and for the right hook the
        // direction runs from tip to bend, and the opposite signs of the 15 offset put both texts
        // outside the bar.
        if (leftHook != 0) {
            const sys::Point2d h = bar[1].Subtract(bar[0]).Normalized();
            text(5, middle(bar[0], bar[1]).Add(h.Perpendicular().Multiply(15)), std::to_wstring(leftHook), 100.0f,
                 static_cast<float>(std::atan2(h.y, h.x)), 1);
        }
        if (rightHook != 0) {
            const sys::Point2d& last = bar.back();
            const sys::Point2d& before = bar[bar.size() - 2];
            const sys::Point2d h = before.Subtract(last).Normalized();
            text(6, middle(before, last).Subtract(h.Perpendicular().Multiply(15)), std::to_wstring(rightHook),
                 100.0f, static_cast<float>(std::atan2(h.y, h.x)), 9);
        }
    }
    if (!cad) draw->SetTextKey(0);
    if ((colorMode & 1) != 0 || ModuleDisplayToggles().coverOutline != 0) {
        const std::vector<sys::Point2d> outline = Outline();
        draw->DrawPolyline(outline.data(), static_cast<int>(outline.size()), 1.0, true);
        // Bars left over from before an edit are not shown, since the edit cleared the mark.
        if ((flags & kComputed) != 0) DrawBarLines(draw);
    }
    if (cad) draw->SetTextKey(0);
}

// Colour mode 1 makes WorldDraw add the outline even when the display toggle is off.
void ZrdCover::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr || rebarIds.empty()) return;
    const std::uint32_t options = sys::PenDrawFlags(argument);
    if ((options & 0x1000) == 0 || (options & 0x2000) != 0) return;
    WorldDraw(draw, 1);
    // WorldDraw has set the key back to 0, so the bars need a layer key of their own here.
    if (draw->Kind() == sys::kDrawKindCad) draw->SetTextKey(sys::CadLayerKey(L"Layer:屋面盖筋钢筋"));
    DrawBarLines(draw);
    if (draw->Kind() == sys::kDrawKindCad) draw->SetTextKey(0);
}

// The steps depend on their order: the old entities are erased while their ids are still known,
// the list is emptied, and the caches are built before LayCoverBars runs and fills the list again.
// A locked member keeps its bars untouched.
void ZrdCover::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                            sys::PartitionObj*, int startTick) {
    if (locked != 0) return;
    if (!rebarIds.empty()) EraseEntities(rebarIds.data(), static_cast<int>(rebarIds.size()), transaction);
    rebarIds.clear();
    // Standing after the erase, this return leaves a member without diameter or spacing with no
    // bars, not with the old ones.
    if (barSettings.bars.spec.DiameterMm() == 0 || barSettings.bars.number == 0) return;
    BuildRoofMemberCache(transaction, startTick);
    BuildRoofFaceCache(transaction, startTick);
    LayCoverBars(*this, transaction, &rebarIds);
}

// Returns the number of ids added, which is 0 for a member changed since its last computation even
// though it still holds ids.
int ZrdCover::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj*) {
    if (list == nullptr || (flags & kComputed) == 0) return 0;
    for (std::uint64_t id : rebarIds)
        list->AddRebarId(id);
    return static_cast<int>(rebarIds.size());
}

void ZrdCover::ClearRebar(std::vector<std::uint64_t>* handles) {
    HandOverBarIds(rebarIds, handles);
}

void ZrdCover::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = barSettings.number;
}

bool ZrdCover::SetLocked(bool value) {
    locked = value ? 1 : 0;
    return true;
}

} // namespace korvath
