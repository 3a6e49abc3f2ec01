// CCT_GangJin: the pile-cap bar set: straight bars of one spec at one elevation in plan, all
// with the same vertical legs at their ends, under one name. Bar k runs from points[2k] to
// points[2k+1]. Drawn as tubes, described to the rebar list and edited from it.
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
    // Writes the repeat count; answers the bars per run.
    int GetCount(std::uint16_t* multiplier, int) const override;
    // Each bar as a tube, with its legs when longer than 10; cyan for the distribution bars
    // (startLeg 1), red in colour mode 2.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // For the rebar list: legs, run (a range for a taper) and a closing record; the run of
    // equal bars rounded as the project rounds lengths.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Column 1 the legs (only of a set that has them), 4 grade and diameter, 5 the name.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // The merging of sets by the caps' rebar generation.
    // The first bars within 10 mm in length, the same spec, name, elevation and leg sizes.
    bool IsSameBar(const CCT_GangJin& other) const;
    // A single other bar beside this single bar within a spacing, or one more step of this
    // set's progression at both ends.
    bool CanAppendBar(const CCT_GangJin& other) const;
    // The other set repeats this set's run (reversed in place when it runs the other way).
    bool MatchRunPattern(CCT_GangJin& other) const;
    void AppendBars(const CCT_GangJin& other);
    // How many runs of the same pattern the set holds, at least 1.
    int RepeatCount() const;
    int BarCount() const { return static_cast<int>(points.size() / 2); }
    double BarLength(int k) const;
    int RoundedBarLength(int k) const { return static_cast<int>(BarLength(k) + 0.5); }

    sys::RebarSpacingSpec spec;
    std::wstring name;
    std::vector<sys::Point2d> points;
    std::int32_t elevation = 0;
    std::int32_t startLeg = 0; // positive upwards; 10 or less in size is no leg
    std::int32_t endLeg = 0;
};

} // namespace haldric
