// CCT_GangJin: the pile-cap bar set: straight bars of one spec at one elevation in plan, all
// with the same vertical legs at their ends, under one name. Bar k runs from points[2k] to
// points[2k+1]. Its drawing, its rebar-list shape and edits and the merging of sets come with
// the caps' rebar generation (the rest of the first pile-cap issue, Haldric I); until then
// those operations are the base's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace haldric {

class CCT_GangJin final : public sys::ZrRebar {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CCT_GangJin() = default;
    explicit CCT_GangJin(std::uint64_t ownerId) : sys::ZrRebar(ownerId) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // The name is not compared.
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A version above 3, a negative point count or a record cut short throws "err" and
    // changes nothing; before version 3 the end leg is the start leg.
    void Read(sys::ReadStream* stream) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    void AppendDescription(std::wstring* text) const override;

    sys::RebarSpacingSpec spec;
    std::wstring name;
    std::vector<sys::Point2d> points;
    std::int32_t elevation = 0;
    std::int32_t startLeg = 0; // positive upwards; 10 or less in size is no leg
    std::int32_t endLeg = 0;
};

} // namespace haldric
