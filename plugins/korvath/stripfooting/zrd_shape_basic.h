// ZrdShapeBasic: the strip footing (条形基础): a straight strip of concrete along an axis
// between two plan points, with a section of up to two tiers, a top relative to the top of
// its floor, level change points along its length (a stepped or sloping bottom), main bars
// across it and distribution bars along it. Its bars are ZrdShapeBasicRebar entities whose
// ids it keeps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/common/solid_model.h"
#include "plugins/korvath/footing/strip_level_change.h"
#include "plugins/korvath/foundation/strip_footing_params.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class PartitionObj;
} // namespace sys

namespace korvath {

// One straight piece of the footing's solid: the section at its start and at its end, 4
// points for a rectangular section and 6 for a sloped one.
struct StripSectionPiece {
    std::vector<sys::Point3d> startSection;
    std::vector<sys::Point3d> endSection;
};

// The four points of a level marker at a plan point; its text stands at (x + 100, y + 230).
void ElevationMarker(sys::Point2d out[4], const sys::Point2d& at);
// The values as integers joined by "/".
std::wstring JoinNumbers(const std::uint16_t* values, int n);

class ZrdShapeBasic : public sys::ZrRebarOwner {
public:
    static constexpr int kVersion = 4;
    // Level changes are addressed by 0xF0 + their 1-based index, so only so many can be.
    static constexpr int kMaxLevelChanges = 15;
    static constexpr std::uint64_t kLevelKeyBase = 0xF0;

    static const sys::ClassDescriptor ClassDesc;

    // The preview that places a footing along a picked line (zrd_shape_basic_jig.h).
    class ZrdShapeBasicJig;

    StripFootingParams params;
    sys::Point3d start;
    // z: how much higher the footing lies at its end than at its start.
    sys::Point3d end;
    bool dirty = false;
    std::vector<std::uint64_t> rebarIds;
    std::uint8_t bottomCover = 0;
    bool showLevels = false;
    std::vector<StripLevelChange> levelChanges;
    // Caches, derived from the fields above.
    std::vector<int> sectionBreaks;
    sys::Point2d across;
    SolidModel solid;
    // Bit 0 locked; bits 1-7 the concrete grade (0: the floor's).
    std::uint8_t gradeAndLock = 0;

    ZrdShapeBasic();
    explicit ZrdShapeBasic(const StripFootingParams& record);
    ~ZrdShapeBasic() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Null: a new footing; another class: throws "ZrdShapeBasic err !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short leaves the footing as it was.
    void Read(sys::ReadStream* stream) override;
    bool GetProperty(int key, void* out) const override;

    const wchar_t* DisplayName() const override { return L"条形基础"; }
    // Plan: axis, section and end lines, level marks and the name. 3D: the solid.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The plan for the CAD export: options record {leading word, flags}; flags bit 0 the
    // footing, bit 1 also its bars.
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    // In-place texts: 1 the top level, 2 the end rise, 3 the name, 0xF0 + n level change n.
    void SetTextField(int field, const wchar_t* text, int option) override;
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    int Layer() const override { return 0; }
    bool OnEditEvent(int, std::uint32_t) override { return false; }

    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The bar entities that show in the list's partition (0 or none: all of them). A main-bar
    // row set lies in one partition, taken at its first row's centre; a distribution set is
    // listed in every partition that an end of its middle bar lies in, as one cut at a
    // boundary holds its pieces on both sides.
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const;
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return (gradeAndLock & 0x01) != 0; }
    int ConcreteGrade() const override;
    int IsCalcExcluded() const override { return 0; }
    int SupportedEdits() const override { return 0; }

    // "C30", or "默认[C30]" with the floor's grade.
    std::wstring GradeText() const;
    // Drops changes within 0.001 of an earlier one, then sorts by position.
    void SortLevelChanges();

    // Geometry (zrd_shape_basic_geometry.cpp).
    sys::Point2d Direction() const;
    double PlanLength() const;
    sys::Point2d AcrossVector() const { return Direction().Perpendicular(); }
    // The top at the start in floor coordinates.
    int TopAtStart() const;
    // The bottom line along a stepped or sloping footing; true when it is usable (levels
    // that differ and at least three points).
    bool BottomProfile(std::vector<sys::Point3d>* points) const;
    void SectionPieces(std::vector<StripSectionPiece>* pieces) const;
    void RebuildSolid();
    // The base rectangle, then the stem rectangle of a two-tier section; appended.
    void PlanOutlines(std::vector<std::vector<sys::Point2d>>* outlines) const;
    // The footing's bars in plan through their entities.
    void DrawBars(sys::WorldDraw* draw) const;

private:
    void ReadRecord(sys::ReadStream& stream);
    void DrawPlan(sys::WorldDraw* draw, bool exported);
    void UpdateCaches();
};

} // namespace korvath
