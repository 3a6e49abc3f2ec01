// ZrdRebarFoot: one set of equal, straight, parallel bottom bars of an isolated footing's
// mesh: a start point, a step along the bars whose length is the pitch from bar to bar, a
// count, a bar length and the joints every bar of the set carries. The footing's
// calculation creates the sets and keeps their ids.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/bars/rebar_joint.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {
class GripArray;
class WorldDraw;
} // namespace sys

namespace korvath {

class ZrdRebarFoot : public sys::ZrRebar {
public:
    // The record version written; version 3 only for a set whose shown spacing does not fit
    // the byte that version 2 stores it in.
    static constexpr int kVersion = 2;
    static constexpr int kVersionWideSpacing = 3;

    static constexpr std::uint8_t kStaggered = 0x01;
    static constexpr std::uint8_t kHalfFirstStep = 0x02;
    static constexpr std::uint8_t kExplicitSpacing = 0x40;
    static constexpr std::uint8_t kReversed = 0x80;

    static const sys::ClassDescriptor ClassDesc;

    RebarSpec spec;
    std::uint8_t barFlags = 0;
    std::uint16_t explicitSpacing = 0;
    std::uint8_t cover = 0;
    std::uint32_t barLength = 0;
    std::uint32_t extent = 0;
    std::uint16_t barCount = 0;
    std::uint16_t spare = 12850;
    std::vector<RebarJoint> joints;
    sys::Point2d step;
    sys::Point3d start;
    // High byte: percent of the extent across the set; low byte: percent of the bar length.
    std::uint16_t labelPos = 12840;
    std::uint16_t tail = 0;

    ZrdRebarFoot() = default;
    ZrdRebarFoot(std::uint64_t ownerId, const sys::Point3d& startPoint, const sys::Point2d& stepVector,
                 int count, RebarSpec barSpec, std::uint8_t flags, int length, int extentValue, int spacing,
                 int coverValue);
    ~ZrdRebarFoot() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Into itself: unchanged; into another class: throws "ZrdRebarFoot Error !". The
    // target's label position stays.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short leaves the set as it was.
    void Read(sys::ReadStream* stream) override;
    void TransformBy(const sys::Matrix44& matrix) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    // "@300": the explicit spacing, or the pitch.
    void AppendDescription(std::wstring* text) const override;
    int Kind() const override { return 0; }
    // One straight bar cut at its joints: equal middle pieces counted once with their
    // number, the joints labelled.
    void DescribeShape(Perform* visitor, int width, int height) const override;

    bool IsReversed() const { return (barFlags & kReversed) != 0; }
    bool HasExplicitSpacing() const { return (barFlags & kExplicitSpacing) != 0; }
    bool HalfFirstStep() const { return (barFlags & kHalfFirstStep) != 0; }
    // The bar direction and the spread direction (to the left, or the right when reversed).
    sys::Point2d BarDirection() const { return step.Normalized(); }
    sys::Point2d SpreadDirection() const;
    double Pitch() const { return step.Length(); }

    // The start points of all bars.
    void BarPositions(std::vector<sys::Point3d>* positions) const;
    // The joints of the set's bars from the project's stock length and joint for its bars.
    void PlaceJoints();
    // The point by which a partition places the set.
    sys::Point2d ReferencePoint() const;
    int LabelPercent(int which) const;
    void SetLabelPercent(int which, int value);
    // The label dragged to `point` (plan): both percentages follow, held to 0..100.
    void MoveLabel(const sys::Point2d& point);
    // Where the layout label stands: the bar start (the given one, or the labelled bar's)
    // moved along the bar by the label's percentage.
    sys::Point2d LabelAnchor(const sys::Point2d* barStart = nullptr) const;
    // The bar that carries the layout labels: the first, or the one at the label's place
    // across the set.
    void LabelBar(sys::Point2d* from, sys::Point2d* to) const;
    // The set in its footing's layout drawing: the labelled bar, its count and grade on its
    // left and its length on its right.
    void DrawLayout(sys::WorldDraw* draw, int index) const;
    // The bars as tubes with a sleeve at each joint; a staggered set shifts its odd bars.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The label's anchor as a grip of the owning footing under the index.
    void AddLabelGrip(sys::GripArray& grips, int index) const;

private:
    void ReadRecord(sys::ReadStream& s);
};

} // namespace korvath
