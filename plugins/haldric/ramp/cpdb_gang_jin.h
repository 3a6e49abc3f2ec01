// CPDB_GangJin: a set of the ramp slab's bars of one spec and name, each bar a 3D path over
// the slab with the same legs at its ends, as the calculation made them; listed, edited
// from the rebar list and stored under the module's class table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/haldric/ramp/ramp_geometry.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace haldric {

class CPDB_GangJin final : public sys::ZrRebar {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    static constexpr std::uint8_t kVersion = 2;

    CPDB_GangJin() = default;
    explicit CPDB_GangJin(std::uint64_t ownerId) : sys::ZrRebar(ownerId) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Into another class throws "err".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A version above 2, a negative count or a record cut short throws "err" and changes
    // nothing.
    void Read(sys::ReadStream* stream) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // A tube per bar with its legs; red in colour mode 2.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void AppendDescription(std::wstring* text) const override;
    // Writes the repeat count; answers the bars per repeat.
    int GetCount(std::uint16_t* multiplier, int) const override;
    // The legs that exist, the main run (a range of the first and last lengths when the set
    // is graded by more than 10 per bar) and a closing record.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Column 4 grade and diameter (the spacing kept), 5 the name.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // Bar i without its legs, an arc edge taken as a helix.
    double BarLength(int i) const;
    int RoundedBarLength(int i) const { return static_cast<int>(BarLength(i) + 0.5); }
    int RepeatCount() const;
    // Same grade and diameter, name and legs, and first (and last, unless either set holds a
    // single bar) bars within 50 mm in length.
    bool HasSameEndLengths(const CPDB_GangJin& other) const;
    // Same grade and diameter, name and legs, and the other set's first bar is the next bar of
    // this set's series: by the step between this set's last two bars, or for a single bar by
    // a step across it of about the spacing at both ends.
    bool ContinuesSeries(const CPDB_GangJin& other) const;
    // Same grade and diameter, name and legs, as many bars in the other set as this set has
    // per repeat, and equal first and last lengths (or the other way round, which turns the
    // other set's bars round) that differ by more than 50.
    bool IsSameGradedSet(CPDB_GangJin& other) const;
    void AppendBars(const CPDB_GangJin& other) { bars.insert(bars.end(), other.bars.begin(), other.bars.end()); }

    sys::RebarSpacingSpec spec;
    std::wstring barName;
    std::vector<std::vector<RampVertex>> bars;
    std::int32_t startLeg = 0;
    std::int32_t endLeg = 0;
};

} // namespace haldric
