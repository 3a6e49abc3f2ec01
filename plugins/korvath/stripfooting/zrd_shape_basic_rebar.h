// ZrdShapeBasicRebar: one family of a strip footing's bars, its main bars (受力) or its
// distribution bars (分布), as rows of equal parallel bars with the joints every bar
// carries. The footing's calculation makes them; they are never edited or moved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/bars/rebar_joint.h"
#include "plugins/korvath/stripfooting/shape_basic_bar_row.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {
class PartitionObj;
struct RebarShapeVertex;
} // namespace sys

namespace korvath {

// The sketch points spread over a cell of the size, x and the negated y each on its own.
void FitSketchToBox(std::vector<sys::Point2d>* points, double width, double height);
// The project's joint for the bar and its stock length.
void MakeBarJoint(RebarSpec bar, RebarJoint* joint, int* stockLength);

class ZrdShapeBasicRebar : public sys::ZrRebar {
public:
    static constexpr int kVersion = 1;
    static const sys::ClassDescriptor ClassDesc;

    std::wstring description;
    // Positions are relative: each from the previous joint, the first from the bar start.
    std::vector<RebarJoint> joints;
    bool mainBars = false;
    std::vector<ShapeBasicBarRow> rows;

    ZrdShapeBasicRebar() = default;
    explicit ZrdShapeBasicRebar(std::uint64_t ownerId) : sys::ZrRebar(ownerId) {}
    ~ZrdShapeBasicRebar() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Another class: throws "ZrdShapeBasicRebar Error !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short leaves the bars as they were.
    void Read(sys::ReadStream* stream) override;
    // The bars are computed again, never moved.
    void TransformBy(const sys::Matrix44&) override {}
    int Layer() const override { return 0; }
    bool OnEditEvent(int, std::uint32_t) override { return false; }
    // 3D: every bar of every row as a tube.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;

    std::uint64_t OwnerId() const override { return ownerId_; }
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // The rows' counts summed; the multiplier is the row count for a first row of kind 3.
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    int Kind() const override { return 0; }
    // The first row's bar for the rebar list: a run of lengths for a straight bar (with its
    // legs, end codes and joints), a positioned sketch for a bent one.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // The same for the list of one partition: the pieces of the bar lying in it when the bar
    // can be cut there (ClipToPartition), else the whole bar. No partition, or one that
    // selects 0 (every partition), describes the whole bar.
    void DescribeShapeIn(Perform* visitor, int width, int height,
                         const sys::PartitionObj* partition) const override;
    // The bar cut into its pieces at the joints: only a straight distribution bar with
    // joints; otherwise the whole bar.
    void BarPieces(std::vector<std::vector<sys::Point3d>>* pieces) const;
    // The pieces of the bar in the partition's own part, with end codes where a sleeve
    // leads into another part; false for a bar without joints or with no piece there.
    bool ClipToPartition(const sys::PartitionObj& partition, ZrdShapeBasicRebar* copy) const;
    // The length of a lap or weld that adds to the bar; 0 for the others.
    static int LapLength(const RebarJoint& joint);

    // Joins the row when it has as many path vectors and the same kind as the first row,
    // the first row is not of kind 3, and its bar length differs by at most 5 mm.
    bool TryMergeRow(const ShapeBasicBarRow& row);
    void AppendRow(const ShapeBasicBarRow& row) { rows.push_back(row); }
    void SetDescription(const std::wstring& text) { description = text; }
    // Joints of bars longer than the project's stock length, each positioned from the
    // previous one; a rebar that has joints keeps them.
    void PlaceJoints();
    // In plan: the representative bar of each row (main bars at half the span, distribution
    // bars at 45 %) with its count and spec.
    void DrawRowsInPlan(sys::WorldDraw* draw) const;

private:
    void ReadRecord(sys::ReadStream& s);
    void JointRunRecords(sys::RebarShapeVertex* records, int length, int* n) const;
};

} // namespace korvath
