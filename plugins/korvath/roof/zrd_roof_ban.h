// ZrdRoofBan (屋面板面筋): the member that carries the top bars of the roof slab under one
// sloped roof. It keeps the roof's corners (floor frame) as its outline, its bar set (name,
// thickness, X and Y bars), the direction of its X bars and a lock; computing it lays its
// top bars across the outline, trims them at the floor's beams, columns and walls and
// groups them into roof bar entities.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/roof/roof_slab_member.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class ZrdRoofBan : public RoofSlabMember {
public:
    static const sys::ClassDescriptor ClassDesc;
    static constexpr std::uint8_t kVersion = 5;

    std::vector<sys::Point3d> outline;
    std::uint8_t locked = 0;
    // Whole degrees, 0 to 180.
    std::uint8_t barAngle = 0;

    ZrdRoofBan() = default;
    // A member from a roof's corners: the X bars along its lowest edge.
    ZrdRoofBan(const RoofSlabBarSet& settings, std::vector<sys::Point3d> corners);
    ~ZrdRoofBan() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Newer versions read as 5; a record cut short throws "err" with the member unchanged.
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override;
    bool GetProperty(int key, void* out) const override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The layout drawing (排布图), for flags holding both 0x1000 and 0x4000: every bar entity's
    // layout with the member's name.
    void DrawLayout(sys::WorldDraw* draw, std::uint32_t flags) override;
    static constexpr std::uint32_t kLayoutFlags = 0x1000 | 0x4000;
    int Layer() const override;

    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool value) override;

    void GetOutline(std::vector<sys::Point3d>* out) const { *out = outline; }
    void GetPlanOutline(std::vector<sys::Point2d>* out) const;
    // The unit plan direction of the X bars.
    sys::Point2d BarDirection() const;
};

// The direction of the X bars of a roof's corners: its lowest edge, else its longest edge
// along x, else its longest edge; in whole degrees 0..180, near 0 and (on flat roofs) near
// 90 snapped to 0.
int RoofBarAngle(const std::vector<sys::Point3d>& corners);

} // namespace korvath
