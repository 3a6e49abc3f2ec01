// ZrdRebarAlone: the bars of one free-drawn bar member, made by its compute: one bar, or
// parallel bars at a spacing across a width.
#pragma once

#include <cstdint>

#include "plugins/korvath/freebar/end_shape.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace korvath {

class ZrdRebarAlone : public sys::ZrRebar {
public:
    // Name "ZrdRebarAlone", parent sys::ZrRebar.
    static const sys::ClassDescriptor ClassDesc;
    // The sketch takes at most this many vertex records.
    static constexpr int kMaxSketchRecords = 50;

    RebarSpec spec;
    // Start of the first bar; z is its height within the floor.
    sys::Point3d base;
    // Bit 0 set for the spacing form; bits 1-13 the spacing or the bar count; bits 14-31 the
    // width across which the bars lie (spacing form).
    std::int32_t layout = 0;
    // Start to end of each bar.
    sys::Point2d vector;
    EndShape startShape;
    EndShape endShape;

    ZrdRebarAlone() = default;
    ZrdRebarAlone(std::uint64_t ownerId, const sys::Point3d& base, const sys::Point2d& vector, const EndShape& start,
                  const EndShape& end, const RebarSpec& spec, std::int32_t layout);
    ZrdRebarAlone(const ZrdRebarAlone&) = delete;
    ZrdRebarAlone& operator=(const ZrdRebarAlone&) = delete;
    ~ZrdRebarAlone() override;

    static sys::HandledObject* Create();

    const sys::ClassDescriptor* GetClassDesc() const override;
    // Into another class: throws "ZrdRebarAlone Error !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void TransformBy(const sys::Matrix44& matrix) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    int Kind() const override { return 0; }
    void DescribeShape(Perform* visitor, int width, int height) const override;

    bool IsSpacingForm() const { return (layout & 1) != 0; }
    int Number() const { return (layout >> 1) & 0x1FFF; }
    int Width() const { return layout >> 14; }
    // The bars' middle in plan.
    sys::Point2d MidPoint() const;

private:
    sys::Point2d Side() const;
};

} // namespace korvath
