// ZrdRoof: the sloped roof (屋面) of a floor, a planar polygon whose corners carry heights.
// It carries no rebar; beams under it, roof slabs and other modules' columns and walls take
// their heights from it through the plane and the generic property keys.
//
// Heights: a corner's z is in the roof frame (from the floor's top elevation; 0 = "随层").
// The floor frame adds the floor's storey height (from the floor's base, as the 3D view
// draws a floor); absolute elevations add the floor's top elevation to the roof frame.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class ZrdRoof : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    // The preview while the corners are picked (zrd_roof_jig.h).
    class ZrdRoofJig;

    // The stream stores the corner count in 16 bits.
    static constexpr std::size_t kMaxCorners = 65535;

    std::vector<sys::Point3d> outline;
    // Unit normal of the plane; after every completed edit its z is 0 or positive.
    sys::Point3d normal;
    // Not stored: the labels then show only through the display toggle.
    bool showElevations = false;

    ZrdRoof() = default;
    ZrdRoof(const ZrdRoof& other);
    ZrdRoof& operator=(const ZrdRoof& other);
    ~ZrdRoof() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short throws the stream's "err" with the roof unchanged.
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override;
    bool GetProperty(int key, void* out) const override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    bool OnEditEvent(int, std::uint32_t) override { return false; }

    // p.z becomes the plane's height at (p.x, p.y) in the roof frame, truncated toward zero;
    // unchanged when the plane is vertical or unset (no plane height exists).
    void PlaneHeightAt(sys::Point3d& p) const;
    // The corners, with floorFrame raised by the storey height of the roof's floor.
    void GetPoints(std::vector<sys::Point3d>* out, bool floorFrame) const;
    void GetFloorPointsAndNormal(std::vector<sys::Point3d>* out, sys::Point3d* n) const;
    void GetPlanOutline(std::vector<sys::Point2d>* out) const;
    // True, with the height in the roof frame, when p lies on a corner (within 3 mm) or on
    // an edge of the outline.
    bool ElevationOnOutline(const sys::Point2d& p, int* z) const;

    // Storey height and top elevation of the roof's floor; a test double may set them.
    int StoreyHeight() const;
    int FloorTop() const;

private:
    void CopyFrom(const ZrdRoof& other);
};

} // namespace korvath
