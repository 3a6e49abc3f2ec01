/*
 * Keeps one roof slab panel as a plan outline plus the sloped faces over it, and lays the slab's
 * bottom bars from them. The faces drive the rest: the first bar angle, the offset surfaces, the
 * solid and the reported heights. Moving the panel drops its faces, and the next ComputeRebar on
 * an unlocked member splits the outline under the floor's roofs to get them back. Edits that
 * change the solid's shape must mark it dirty. One byte, gradeAndLock, holds the lock in bit 0 and
 * the concrete grade in the seven bits above it.
 */
#include "plugins/korvath/roof/zrd_roof_di_jin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <new>
#include <string>
#include <string_view>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/foundation/plan_order_numbering.h"
#include "plugins/korvath/roof/face_elevations.h"
#include "plugins/korvath/roof/lay_roof_bottom_bars.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/roof_slab_context.h"
#include "plugins/korvath/roof/roof_typed_number.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/ui/text/text_string.h"

namespace korvath {

namespace {

constexpr int kGradeFamily = 1;
// The largest direction the member's byte keeps.
constexpr int kMostByteAngle = 255;
// Write cuts its lists at these limits and Read refuses counts above them, so the two must change
// together or a saved panel may fail to load.
constexpr std::uint32_t kZrdRoofDiJinMaxPoints = 1u << 16;
constexpr std::uint32_t kMaxFaces = 1u << 16;
// A little above 180/π, which keeps an exact 90 from being cut to 89.
constexpr double kZrdRoofDiJinDegrees = 57.29578;

// Shoelace sum over the plan, signed: positive for counterclockwise corners, negative for
// clockwise, so the caller takes the absolute value. The square (0,0), (2,0), (2,2), (0,2) sums to
// 8 and gives 4. Heights play no part, so a steep face counts by its footprint.
double PlanArea(const std::vector<sys::Point3d>& polygon) {
    double twice = 0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const sys::Point3d& a = polygon[i == 0 ? n - 1 : i - 1];
        const sys::Point3d& b = polygon[i];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// The obsolete per-member bar block of versions 5 and 6.
void SkipObsoleteBars(sys::ReadStream* stream) {
    // The values are thrown away, but the order and width of these reads must stay: they bring the
    // stream to the layer byte that Read takes next.
    std::wstring text;
    stream->ReadByte();
    stream->ReadByte();
    stream->ReadUInt16();
    stream->ReadUInt16();
    stream->ReadWString(text);
    stream->ReadByte();
    stream->ReadByte();
    stream->ReadByte();
    stream->ReadUInt16();
    stream->ReadWString(text);
    stream->ReadByte();
    stream->ReadUInt16();
    stream->ReadUInt16();
}

// SetNumber passes this on to give each panel's place in plan.
sys::Bound2d OutlineBox(const ZrdRoofDiJin* member) {
    sys::Bound2d box;
    for (const sys::Point2d& p : member->outline)
        box.Extend(p);
    return box;
}

} // namespace

int RoofPanelBarAngle(const std::vector<SlopedFace>& faces) {
    const SlopedFace* largest = nullptr;
    // Starts below zero so that even a face without plan area can be chosen. The strict comparison
    // below keeps the first of two equal faces.
    double largestArea = -1;
    for (const SlopedFace& face : faces) {
        const double area = std::abs(PlanArea(face.polygon));
        if (area > largestArea) {
            largestArea = area;
            largest = &face;
        }
    }
    if (largest == nullptr || largest->polygon.size() < 2) return 0;
    sys::Point2d chosen = LowestEdgeDirection(largest->polygon);
    // After this flip the angle lies between -90 and 90, and a negative one gets 180 added: (-1,1)
    // becomes (1,-1), then -45, then 135.
    if (chosen.x < 0) chosen = chosen.Multiply(-1.0);
    int o = static_cast<int>(kZrdRoofDiJinDegrees * std::atan2(chosen.y, chosen.x));
    if (o < 0) o += 180;
    if (o > 180) o -= 180;
    // Snaps angles within two degrees of an axis: 88 to 92 become 90, 0 to 2 become 0, 178 and 179
    // become 180. Unlike RoofBarAngle, a flat roof keeps its 90 here.
    if (std::abs(o - 90) < 3) o = 90;
    if (std::abs(o) < 3) o = 0;
    if (std::abs(o - 180) <= 2) o = 180;
    return o;
}

const sys::ClassDescriptor ZrdRoofDiJin::ClassDesc{"ZrdRoofDiJin", &sys::ZrRebarOwner::ClassDesc,
                                                   &ZrdRoofDiJin::Create};

ZrdRoofDiJin::ZrdRoofDiJin(const RoofSlabBarSet& settings, std::vector<sys::Point2d> panel,
                           std::vector<SlopedFace> slabFaces)
    : RoofSlabMember(settings), outline(std::move(panel)), faces(std::move(slabFaces)) {
    // Uses the faces member, since slabFaces was moved from above. The result lies in 0 to 180 and
    // fits the byte.
    barAngle = static_cast<std::uint8_t>(RoofPanelBarAngle(faces));
}

ZrdRoofDiJin::~ZrdRoofDiJin() = default;

sys::HandledObject* ZrdRoofDiJin::Create() {
    return new (std::nothrow) ZrdRoofDiJin;
}

const sys::ClassDescriptor* ZrdRoofDiJin::GetClassDesc() const {
    return &ClassDesc;
}

void ZrdRoofDiJin::Write(sys::WriteStream* stream) const {
    const int layer = static_cast<int>(layer_ & 0xFF);
    stream->WriteByte(kVersion);
    // The layer goes out twice, here and as the last byte; Read lets the last one win from version
    // 5 on, so both have to stay in the record.
    stream->WriteByte(layer);
    stream->WriteByte(barAngle);
    // Carries the lock and the grade together. The solid and the lock hatch aren't stored, and
    // Read resets the hatch and marks the solid for rebuilding.
    stream->WriteByte(gradeAndLock);
    WriteIdsAndBars(*stream);
    const std::size_t points = std::min<std::size_t>(outline.size(), kZrdRoofDiJinMaxPoints);
    stream->WriteVarUInt(static_cast<std::uint32_t>(points));
    for (std::size_t i = 0; i < points; ++i)
        stream->WritePoint2d(outline[i]);
    const std::size_t faceCount = std::min<std::size_t>(faces.size(), kMaxFaces);
    stream->WriteVarUInt(static_cast<std::uint32_t>(faceCount));
    for (std::size_t i = 0; i < faceCount; ++i) {
        const SlopedFace& face = faces[i];
        stream->WriteVector3d(face.normal);
        const std::size_t corners = std::min<std::size_t>(face.polygon.size(), kZrdRoofDiJinMaxPoints);
        stream->WriteVarUInt(static_cast<std::uint32_t>(corners));
        for (std::size_t k = 0; k < corners; ++k)
            stream->WritePoint3d(face.polygon[k]);
    }
    stream->WriteByte(layer);
}

void ZrdRoofDiJin::Read(sys::ReadStream* stream) {
    solid.Clear();
    const std::uint8_t v = stream->ReadByte();
    int layer = v < 4 ? 1 : stream->ReadByte();
    const std::uint8_t angle = stream->ReadByte();
    // Version 0 has no such byte; 0 means unlocked and the floor's concrete grade.
    const std::uint8_t grade = v > 0 ? stream->ReadByte() : 0;
    if (v < 3) stream->ReadUInt32(); // a colour value the older records carried
    std::vector<std::uint64_t> ids;
    RoofSlabBarSet settings;
    // The format number of this block changes at record version 8 here, not at 5 as in ZrdRoofBan.
    ReadIdsAndBars(*stream, v > 7 ? 4 : 3, &ids, &settings);
    const std::uint32_t points = stream->ReadVarUInt();
    if (points > kZrdRoofDiJinMaxPoints) throw "err";
    std::vector<sys::Point2d> panel;
    for (std::uint32_t i = 0; i < points; ++i)
        panel.push_back(stream->ReadPoint2d());
    const std::uint32_t faceCount = stream->ReadVarUInt();
    if (faceCount > kMaxFaces) throw "err";
    std::vector<SlopedFace> read;
    for (std::uint32_t i = 0; i < faceCount; ++i) {
        SlopedFace face;
        face.normal = stream->ReadVector3d();
        const std::uint32_t corners = stream->ReadVarUInt();
        // Checked for each face before its loop, so a bad count ends the read instead of growing
        // the polygon.
        if (corners > kZrdRoofDiJinMaxPoints) throw "err";
        for (std::uint32_t k = 0; k < corners; ++k)
            face.polygon.push_back(stream->ReadPoint3d());
        read.push_back(std::move(face));
    }
    // Only these two versions carry the block, and it sits between the faces and the closing layer
    // byte. Skipping it for another version would shift the reads after it.
    if (v == 5 || v == 6) SkipObsoleteBars(stream);
    if (v > 4) layer = stream->ReadByte();
    // The stored fields change only after the last read, so a short record leaves the old outline,
    // faces and bars in place.
    SetLayer(layer);
    barAngle = angle;
    gradeAndLock = grade;
    rebarIds = std::move(ids);
    barSettings = std::move(settings);
    outline = std::move(panel);
    faces = std::move(read);
    lockHatch = sys::PatternFill();
    solidDirty = 1;
}

const wchar_t* ZrdRoofDiJin::DisplayName() const {
    return L"屋面板底筋";
}

int ZrdRoofDiJin::Layer() const {
    return LayerOr(1);
}

sys::Point2d ZrdRoofDiJin::BarDirection() const {
    return DirectionAt(barAngle);
}

int ZrdRoofDiJin::ConcreteGrade() const {
    // Bit 0 is the lock, so a byte of 61 is grade 30 on a locked panel. Grade 0 stands for the
    // floor's own grade.
    const int grade = gradeAndLock >> 1;
    return grade != 0 ? grade : FloorConcreteGrade(BlockId(), kGradeFamily);
}

std::wstring ZrdRoofDiJin::FormatConcreteGrade() const {
    const int grade = gradeAndLock >> 1;
    if (grade != 0) return L"C" + std::to_wstring(grade);
    // SetProperty knows the default by the first character of this text, so the two must stay in
    // step.
    return L"默认[C" + std::to_wstring(FloorConcreteGrade(BlockId(), kGradeFamily)) + L"]";
}

bool ZrdRoofDiJin::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case 1:
        // Heights come from the faces because the outline holds plan points without z.
        return AbsoluteFaceElevations(faces, BlockId(), static_cast<std::int32_t*>(out));
    case 2:
    case 4:
        return GetPlanProperty(key, outline, out);
    default:
        return GetFloorProperty(key, out);
    }
}

void ZrdRoofDiJin::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    const std::wstring floorGrade = std::to_wstring(FloorConcreteGrade(BlockId(), kGradeFamily));
    // The first choice shows the floor's current grade but is taken back as grade 0, so the panel
    // goes on following the floor if that grade changes.
    const std::wstring gradeChoices =
        L"默认[C" + floorGrade + L"]\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n";
    AddNameRows(list, L"屋面板底筋");
    AddThicknessRow(list);
    sys::AddTextRow(list, sys::kMemberCategory, L"砼强度", FormatConcreteGrade(), L"下拉选择",
                    gradeChoices.c_str());
    // The formwork edition offers no bar rows.
    if (InFormworkEdition()) return;
    sys::AddTextRow(list, sys::kBarsCategory, L"X向角度", std::to_wstring(barAngle),
                    L"支持格式：数字\n范围：[0,180]", L"");
    AddBarsRow(list, L"X向", barSettings.xBars);
    AddBarsRow(list, L"Y向", barSettings.yBars);
}

bool ZrdRoofDiJin::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return false;
    const std::wstring typed = sys::TypedText(*value);
    if (sys::RowIs(name, L"编号")) {
        EditNumber(typed, value);
        return true;
    }
    if (sys::RowIs(name, L"X向角度")) {
        // The number's whole part brought into 0..360 by whole turns. The member keeps it in a
        // byte: a direction past 255 would be kept as another, and is refused on the prompt line.
        const int wrapped = ((TypedWholeNumber(*value) % 360) + 360) % 360;
        // A positive whole turn stays 360 and is then refused, while 0 and -360 give 0. Typing 450
        // gives 90, and -90 gives 270.
        const int angle = wrapped == 0 && TypedWholeNumber(*value) > 0 ? 360 : wrapped;
        // Without this test 270 would be stored as 14, its low eight bits. On refusal the row gets
        // the kept angle back.
        if (angle > kMostByteAngle) {
            constexpr ui::NumberField kAngle{L"X向角度", 0.0, kMostByteAngle, 0, nullptr};
            sys::ShowHostPrompt(RefusalText(kAngle, angle).c_str());
            value->AssignString(std::to_wstring(barAngle).c_str());
            return false;
        }
        barAngle = static_cast<std::uint8_t>(angle);
        value->AssignString(std::to_wstring(barAngle).c_str());
        SetSolidDirty(true);
        return true;
    }
    if (sys::RowIs(name, L"X向") || sys::RowIs(name, L"Y向")) {
        EditBars(typed, sys::RowIs(name, L"X向") ? &barSettings.xBars : &barSettings.yBars, value);
        return true;
    }
    if (sys::RowIs(name, L"板厚")) {
        EditThickness(value);
        // The thickness sets how far the underside lies below the top, so the solid no longer
        // fits.
        SetSolidDirty(true);
        return true;
    }
    if (sys::RowIs(name, L"砼强度")) {
        // The whole number after the first character ("C30" is 30, none is 0, the floor's
        // grade). Seven bits hold the grade: one past them, or below 0, would be kept as
        // another and is refused on the prompt line.
        std::int64_t grade = 0;
        // Empty text counts as the default too and leaves grade at 0.
        if (!typed.empty() && typed[0] != L'默') {
            constexpr ui::NumberField kGrade{L"砼强度", 0.0, 127.0, 0, nullptr};
            grade = sys::ReadTypedLeadingInteger(std::wstring_view(typed).substr(1));
            // A grade of 200 would be shifted to 400, cut to 144 in the byte and read back as 72.
            if (grade < kGrade.low || grade > kGrade.high) {
                sys::ShowHostPrompt(RefusalText(kGrade, static_cast<double>(grade)).c_str());
                value->AssignString(FormatConcreteGrade().c_str());
                return false;
            }
        }
        // Only the upper seven bits change: C30 on a locked panel gives 60 | 1 = 61, still locked.
        gradeAndLock = static_cast<std::uint8_t>((gradeAndLock & 1) | (static_cast<int>(grade) << 1));
        value->AssignString(FormatConcreteGrade().c_str());
        return true;
    }
    return false;
}

void ZrdRoofDiJin::TransformBy(const sys::Matrix44& matrix) {
    for (sys::Point2d& p : outline)
        p = matrix.TransformPoint2d(p);
    // An empty list is the signal for ComputeRebar to look up the roofs over the new position.
    // Until then the panel has no faces to offset or to build a solid from.
    faces.clear();
    SetSolidDirty(true);
}

// Gives the two surfaces lying depth inside the slab, measured from its top and from its
// underside: with thickness 120 and depth 20 they are offset 20 and 100 from the faces. Each
// output may be null and is then skipped.
void ZrdRoofDiJin::OffsetFaces(std::vector<SlopedFace>* upper, std::vector<SlopedFace>* lower, int depth,
                               int* thickness) const {
    OffsetSurface surface(faces);
    const int slab = barSettings.thickness;
    if (upper != nullptr) *upper = surface.Offset(depth);
    if (lower != nullptr) *lower = surface.Offset(slab - depth);
    if (thickness != nullptr) *thickness = slab;
}

void ZrdRoofDiJin::RebuildSolid() {
    OffsetSurface surface(faces);
    // Offset 0 is the top of the slab and the full thickness its underside.
    const std::vector<SlopedFace> upper = surface.Offset(0);
    const std::vector<SlopedFace> lower = surface.Offset(barSettings.thickness);
    solid = SolidModel::SolidModelOfKind(3);
    for (std::size_t i = 0; i < upper.size() && i < lower.size(); ++i) {
        const std::vector<sys::Point3d>& top = upper[i].polygon;
        const std::vector<sys::Point3d>& bottom = lower[i].polygon;
        // The side loop uses the top's indices on the bottom, so a pair with different corner
        // counts can't be joined and is left out.
        if (top.size() < 3 || bottom.size() != top.size()) continue;
        solid.AddFace(top, 1);
        // Each edge gets a quad from the underside up to the top, including edges shared with a
        // neighbouring face. Index 0 pairs with the last corner to close the ring.
        for (std::size_t j = 0, n = top.size(); j < n; ++j) {
            const std::size_t previous = j == 0 ? n - 1 : j - 1;
            solid.AddPendingPoint(bottom[previous]);
            solid.AddPendingPoint(bottom[j]);
            solid.AddPendingPoint(top[j]);
            solid.AddPendingPoint(top[previous]);
            solid.ClosePendingFace(3);
        }
        // The corners run in reverse so that the underside faces the opposite way from the top.
        solid.AddFace(std::vector<sys::Point3d>(bottom.rbegin(), bottom.rend()), 2);
    }
}

void ZrdRoofDiJin::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                                sys::PartitionObj*, int startTick) {
    // Comes before the erase: a locked panel keeps its bars, and also its missing faces after a
    // move.
    if (IsLocked()) return;
    EraseComputedRebar(transaction);
    if (faces.empty()) {
        const RoofSlabContext context = CollectFloorRoofs(transaction, Layer());
        // May rewrite the outline as well as the faces, since both are passed for change. barAngle
        // isn't derived again, so an angle typed by the user survives a move.
        context.SplitUnderRoofs(&outline, &faces, ColumnNotchLength());
        SetSolidDirty(true);
    }
    BuildRoofMemberCache(transaction, startTick);
    // Runs last because it needs the faces filled in above; the new handles go into rebarIds,
    // which the next run erases.
    LayRoofBottomBars(*this, barSettings, BarDirection(), transaction, &rebarIds);
}

void ZrdRoofDiJin::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = L"底筋" + barSettings.number;
}

bool ZrdRoofDiJin::SetLocked(bool value) {
    // Leaves the grade bits alone: unlocking 61 gives 60, still grade 30. The hatch belongs to the
    // locked state and is dropped on unlocking.
    gradeAndLock = static_cast<std::uint8_t>((gradeAndLock & ~1) | (value ? 1 : 0));
    if (!value) lockHatch = sys::PatternFill();
    return true;
}

void ZrdRoofDiJin::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    // The lambda returns a reference, so the numbering can write straight into each panel's
    // settings.
    NumberMembersOfClass(this, members, pattern, OutlineBox,
                         [](ZrdRoofDiJin* panel) -> std::wstring& { return panel->barSettings.number; });
}

} // namespace korvath
