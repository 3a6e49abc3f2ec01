// ZrdCover (屋面板盖筋): the cover bars of roof slabs over one support: short top bars laid
// along the support line, reaching a set length beyond each side edge and bent down at their
// ends. Computing it lays the bars along the support line draped over the floor's roofs and
// groups like bars into ZrdCoverRebarNew entities.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plugins/korvath/specs/roof_slab_bar_set.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace korvath {

class ZrdCover : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static constexpr int kMaxHook = 1000;
    static constexpr std::uint8_t kComputed = 0x01;

    std::vector<sys::Point3d> supportLine;
    sys::Point2d leftEdge;
    sys::Point2d rightEdge;
    std::uint16_t leftHook = 0;
    std::uint16_t rightHook = 0;
    RoofCoverBarSet barSettings;
    std::vector<std::uint64_t> rebarIds;
    std::uint8_t locked = 0;
    std::uint8_t flags = 0;

    ZrdCover() = default;
    ZrdCover(const RoofCoverBarSet& settings, const sys::Point2d& first, const sys::Point2d& last,
             const sys::Point2d& left, const sys::Point2d& right, int leftHookLength, int rightHookLength);
    ~ZrdCover() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override;
    bool GetProperty(int key, void* out) const override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    int Layer() const override;
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // Edits of the texts drawn in the plan: 1 left length, 2 right length, 3 specification, 4 name,
    // 5 left hook, 6 right hook; nothing while locked.
    void SetTextField(int field, const wchar_t* text, int option) override;
    // The layout drawing: for a draw record whose flags hold 0x1000 without 0x2000.
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;

    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool value) override;

    void GetSupportLine(std::vector<sys::Point3d>* out) const;
    // [0], [1] the edge offsets across the support, [2], [3] the reaches, [4], [5] the hooks.
    std::array<int, 6> BarDimensions() const;
    void SetSupportLine(std::vector<sys::Point3d> points);
    void ResetPlacement();
    bool IsOneSided() const;
    // The representative bar in plan with its hook ticks.
    std::vector<sys::Point2d> BarPoints() const;
    // The points its lengths are measured between: the left end, the edges, the right end.
    std::vector<sys::Point2d> DimensionPoints() const;
    // side 1 the left hook, 2 the right, typed over its drawn text: read by the rule for typed
    // numbers, 0 to 1000 mm; a refusal or a rounding is said on the prompt line, and a refused
    // text keeps the hook.
    void SetHookText(int side, const wchar_t* text);
    // A grip's new position p (plan): the support line's ends (1, 2), the side lengths (3, 4)
    // or the support line slid across (5).
    void MoveGripTo(int index, const sys::Point2d& p);

private:
    void DrawBarLines(sys::WorldDraw* draw) const;
    std::vector<sys::Point2d> Outline() const;
    sys::Point2d Anchor() const;
    sys::Point2d Direction() const;
};

// The cover bars of a member along its support line draped over the roof faces; entity ids
// appended to `ids`, the draped line given back to the member.
void LayCoverBars(ZrdCover& member, sys::Transaction* transaction, std::vector<std::uint64_t>* ids);

} // namespace korvath
