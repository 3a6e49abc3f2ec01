/*
 * Carries a list of bar entity ids and one bar set through calculation, drawing, saving and
 * property editing. The ids tie the steps together: EraseComputedRebar removes the entities of the
 * last calculation, CollectRebar lists the current ones, DrawBarLayouts looks each up in the
 * database again, and WriteIdsAndBars stores them in front of the bar set, the order
 * ReadIdsAndBars relies on. The edit methods change the bar set first and then put the kept value
 * back into the Variant, so a row shows what was stored and not what was typed.
 */
#include "plugins/korvath/roof/roof_slab_member.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/foundation/member_bar_ids.h"
#include "plugins/korvath/roof/roof_typed_number.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/pen_draw_flags.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

constexpr int kSlabFamily = 6;
// A number keeps what the name field holds.
constexpr std::size_t kNumberCharacters = 254;
// More bar entities than this are no member's: a count above it is a damaged record.
constexpr std::uint32_t kMaxIds = 1u << 20;

} // namespace

// One pass keeps three candidates: e among edges at the lowest height, f among edges along x, and
// d among all edges. A strict comparison lets the first of equally long edges win. With corners
// (0,0,3000), (6000,0,3000), (6000,4000,4000), (0,4000,4000) the only edge at the low height runs
// from the first corner to the second, so the result is (1,0).
sys::Point2d LowestEdgeDirection(const std::vector<sys::Point3d>& corners) {
    const std::size_t n = corners.size();
    if (n < 2) return sys::Point2d(0, 0);
    double low = corners.front().z;
    for (const sys::Point3d& c : corners)
        low = std::min(low, c.z);
    double eLength = 0, fLength = 0, dLength = 0;
    sys::Point2d e, f, d;
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point3d& a = corners[i == 0 ? n - 1 : i - 1];
        const sys::Point3d& b = corners[i];
        // Lengths are measured in space, along the slope, while the direction kept is the one seen
        // in plan.
        const double length = b.Subtract(a).Length();
        const sys::Point2d plan = sys::Point2d(b.x - a.x, b.y - a.y).Normalized();
        // Both ends must lie within 1 of the lowest height, so a face that touches it with a
        // single corner yields no e and falls through to f or d.
        if (std::abs(a.z - low) < 1 && std::abs(b.z - low) < 1 && length > eLength) {
            eLength = length;
            e = plan;
        }
        // A plan cosine above 0.997 is within about 4.4 degrees of the x axis, in either sense.
        if (std::abs(plan.x) > 0.997 && length > fLength) {
            fLength = length;
            f = plan;
        }
        if (length > dLength) {
            dLength = length;
            d = plan;
        }
    }
    return (eLength > 1 ? e : (fLength > 1 ? f : d)).Normalized();
}

std::wstring RoofBarsText(const AltBarSpec& spec) {
    return spec.IsEmpty() ? std::wstring() : spec.Format();
}

// The option and the partition filter nothing: each id held is added, and the number of ids is
// returned.
int RoofSlabMember::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj*) {
    if (list == nullptr) return 0;
    for (std::uint64_t id : rebarIds)
        list->AddRebarId(id);
    return static_cast<int>(rebarIds.size());
}

void RoofSlabMember::ClearRebar(std::vector<std::uint64_t>* handles) {
    HandOverBarIds(rebarIds, handles);
}

void RoofSlabMember::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    // The flags are read out of the options record, so without one there is nothing to tell
    // DrawLayout.
    if (draw == nullptr || argument == nullptr) return;
    DrawLayout(draw, sys::PenDrawFlags(argument));
}

void RoofSlabMember::EraseComputedRebar(sys::Transaction* transaction) {
    if (!rebarIds.empty()) EraseEntities(rebarIds.data(), static_cast<int>(rebarIds.size()), transaction);
    // The ids go together with their entities; otherwise drawing and saving would still name bars
    // that were erased.
    rebarIds.clear();
}

void RoofSlabMember::DrawBarLayouts(sys::WorldDraw* draw, const wchar_t* cadLayer) const {
    sys::Database* database = sys::OpenDatabase();
    if (draw == nullptr || database == nullptr) return;
    const bool cad = cadLayer != nullptr && draw->Kind() == sys::kDrawKindCad;
    // The key is set for CAD drawing only and put back to 0 after the loop, so that what is drawn
    // next does not land under this layer.
    if (cad) draw->SetTextKey(sys::CadLayerKey(cadLayer));
    for (std::uint64_t id : rebarIds) {
        sys::HandledObject* object = database->GetObject(id);
        // The cast below is unchecked, so an id that finds no object, or one of another class, has
        // to be passed over here.
        if (object != nullptr && object->IsKindOf(&ZrdRoofRebar::ClassDesc))
            static_cast<const ZrdRoofRebar*>(object)->DrawLayout(draw, barSettings.number);
    }
    if (cad) draw->SetTextKey(0);
}

// The key decides what `out` must point to: a RoofSlabBarSet for 7, a 32-bit integer for 1001 and
// 1002. An unknown key returns false and leaves `out` untouched.
bool RoofSlabMember::GetFloorProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case 7:
        *static_cast<RoofSlabBarSet*>(out) = barSettings;
        return true;
    case 1001:
        *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId());
        return true;
    case 1002:
        *static_cast<std::int32_t*>(out) = FloorConcreteGrade(BlockId(), kSlabFamily);
        return true;
    default:
        return false;
    }
}

// Both keys add to what the caller passes in: key 2 grows the given box without resetting it, and
// key 4 appends one polyline to the list. An empty plan still answers true, leaving the box as it
// was or appending a polyline without vertices.
bool RoofSlabMember::GetPlanProperty(int key, const std::vector<sys::Point2d>& plan, void* out) {
    if (out == nullptr) return false;
    if (key == 2) {
        for (const sys::Point2d& p : plan)
            static_cast<sys::Bound2d*>(out)->Extend(p);
        return true;
    }
    if (key == 4) {
        std::vector<sys::PolyVertex> vertices;
        for (const sys::Point2d& p : plan)
            vertices.emplace_back(p.x, p.y);
        static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(std::move(vertices));
        return true;
    }
    return false;
}

int RoofSlabMember::LayerOr(int none) const {
    const int layer = sys::ZrRebarOwner::Layer();
    return layer == 0 ? none : layer;
}

sys::Point2d RoofSlabMember::DirectionAt(int degrees) {
    // The angle is worked out in single precision, so at 90 degrees x comes out as a tiny number
    // and not exactly 0; compare such directions with a tolerance.
    const float radians = static_cast<float>(degrees) * 0.017453292f;
    return sys::Point2d(std::cos(radians), std::sin(radians));
}

void RoofSlabMember::WriteIdsAndBars(sys::WriteStream& stream) const {
    // The count is held to the limit ReadIdsAndBars accepts, since a larger one would make the
    // record unreadable; ids past it are left out.
    const std::size_t ids = std::min<std::size_t>(rebarIds.size(), kMaxIds);
    stream.WriteVarUInt(static_cast<std::uint32_t>(ids));
    for (std::size_t i = 0; i < ids; ++i)
        stream.WriteUInt64(rebarIds[i]);
    barSettings.Write(stream);
}

void RoofSlabMember::ReadIdsAndBars(sys::ReadStream& stream, int level, std::vector<std::uint64_t>* ids,
                                    RoofSlabBarSet* settings) {
    const std::uint32_t count = stream.ReadVarUInt();
    // Checked before the list is cleared, so a refused count leaves the caller's ids as they were
    // and cannot drive the loop below.
    if (count > kMaxIds) throw "err";
    ids->clear();
    for (std::uint32_t i = 0; i < count; ++i)
        ids->push_back(stream.ReadUInt64());
    settings->Read(stream, level);
}

void RoofSlabMember::CopySlabPart(RoofSlabMember& to) const {
    // Only the numbers are copied: both members then name the same bar entities.
    to.rebarIds = rebarIds;
    to.barSettings = barSettings;
}

bool RoofSlabMember::SameSlabPart(const RoofSlabMember& other) const {
    // The ids are compared in order, so the same bars listed in a different order count as a
    // difference.
    return rebarIds == other.rebarIds && barSettings.Equals(other.barSettings);
}

void RoofSlabMember::AddNameRows(sys::EntityPropertyList* list, const wchar_t* type) const {
    sys::AddTextRow(list, sys::kMemberCategory, L"类型", type, L"无法修改", nullptr);
    sys::AddTextRow(list, sys::kMemberCategory, L"编号", barSettings.number, L"", L"");
}

void RoofSlabMember::AddThicknessRow(sys::EntityPropertyList* list) const {
    sys::AddTextRow(list, sys::kMemberCategory, L"板厚", std::to_wstring(barSettings.thickness),
                    L"支持格式：数字\n范围：[50,800]", L"");
}

void RoofSlabMember::AddBarsRow(sys::EntityPropertyList* list, const wchar_t* name, const AltBarSpec& spec) {
    sys::AddTextRow(list, sys::kBarsCategory, name, RoofBarsText(spec), L"支持格式：\nC8@100", L"");
}

void RoofSlabMember::EditNumber(const std::wstring& typed, sys::Variant* value) {
    // A longer text is cut, not refused, and the row then shows the cut number.
    barSettings.number = typed.substr(0, kNumberCharacters);
    value->AssignString(barSettings.number.c_str());
}

void RoofSlabMember::EditThickness(sys::Variant* value) {
    barSettings.SetThickness(TypedWholeNumber(*value));
    // Read back from the settings, because the setter may keep another thickness than the one
    // typed.
    value->AssignString(std::to_wstring(barSettings.thickness).c_str());
}

// Parsing goes into a local value, so a half-read text never reaches `spec`. The row gets the bars
// formatted anew, which may differ from the typed spelling, or an empty text after a failed parse.
bool RoofSlabMember::EditBars(const std::wstring& typed, AltBarSpec* spec, sys::Variant* value) {
    AltBarSpec parsed;
    const bool read = AltBarSpec::Parse(typed, &parsed);
    *spec = read ? parsed : AltBarSpec{};
    value->AssignString(RoofBarsText(*spec).c_str());
    return read;
}

int RoofSlabMember::TakeAngle(sys::Variant* value) {
    // A direction repeats every half turn, as the row's range says.
    const int angle = std::clamp(TypedWholeNumber(*value), 0, 180);
    // The angle is clamped, not wrapped: 200 becomes 180, -15 becomes 0, and 90.7 has already lost
    // its fraction and stays 90.
    value->AssignString(std::to_wstring(angle).c_str());
    return angle;
}

} // namespace korvath
