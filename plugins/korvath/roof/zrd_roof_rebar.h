// ZrdRoofRebar: the bar entity of the roof-slab members: a set of bars of one shape and one
// direction (X or Y) of one member, held in runs, with optional legs at both ends. It draws
// its bars in 3D, offers its owner a plan drawing, and shows itself in the rebar list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/roof/roof_rebar_run.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace korvath {

class ZrdRoofRebar : public sys::ZrRebar {
public:
    static const sys::ClassDescriptor ClassDesc;

    // The bar list kind of the layout: 0 top X, 1 top Y, 2 bottom X, 3 bottom Y; bit 0 set
    // is the Y direction.
    std::uint8_t directionCode = 0;
    std::wstring barNumber;
    RebarSpecN spec;
    std::vector<RoofRebarRun> runs;
    sys::Point3d startLeg;
    sys::Point3d endLeg;

    ZrdRoofRebar() = default;
    ZrdRoofRebar(std::uint64_t owner, const RebarSpecN& specification, std::uint8_t direction,
                 sys::Color colour);
    ~ZrdRoofRebar() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short, or one whose counts a writer never makes, throws "err" and leaves
    // the entity as it was.
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    // The bar number, then "X向" or "Y向".
    void AppendDescription(std::wstring* text) const override;
    // The sketch of the first run's bar: a straight bar with its legs, or its profile along
    // the bar fitted into the cell.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Column 0x400: a new grade and diameter (the spacing stays); a text that does not parse
    // changes nothing and answers false. Column 0x100: the length of sketch record
    // code & 0xFF (start leg, the first run's segments, end leg), at least 50; a leading '+'
    // lengthens a segment at its start, '-' at its end.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    void SetBarNumber(const std::wstring& text) { barNumber = text; }
    void SetLegs(const sys::Point3d& start, const sys::Point3d& end) {
        startLeg = start;
        endLeg = end;
    }
    void AddRun(const RoofRebarRun& run) { runs.push_back(run); }
    // The bars in plan, each a closed polyline of width 1.
    void DrawPlan(sys::WorldDraw* draw) const;
    // The layout drawing (排布图): the middle run's first bar with its segment lengths, its
    // legs and the label "<owner label> <number><X向|Y向> <count><spec>".
    void DrawLayout(sys::WorldDraw* draw, const std::wstring& ownerLabel) const;
    // Bar i of a run with its legs.
    std::vector<sys::Point3d> BarWithLegs(const RoofRebarRun& run, int i) const;

private:
    void EditLength(int record, const wchar_t* text);
};

} // namespace korvath
