// CQiang_YDJin: the coping bars (压顶筋) of a wall, or the longitudinal bars of its coping beam:
// parallel bars of one grade and diameter, each a run (a vertex path with its elevations as
// marks), with the same vertical legs at both ends and the same splice joints.
//
// Record (version 8; var is the signed var-int): byte 8 | uint64 owner | grade byte |
// diameter byte | var runs, per run var vertices, per vertex Point3d (mark as z) and float
// bulge | var joints, per joint var segment, var lap, var kind, var position | byte dowel |
// name (counted UTF-8) | var start leg | var end leg.
// Versions 6 and 7 share the run layout (7 has one leg for both ends, 6 none); versions 0 to 5
// hold one vertex list taken in pairs, one run per pair, and four values no longer used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "plugins/durvane/bars/wall_bar.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace durvane {

class CQiang_YDJin final : public WallBar {
public:
    static constexpr int kVersion = 8;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CQiang_YDJin() = default;
    explicit CQiang_YDJin(std::uint64_t ownerId) : WallBar(ownerId) {}

    // ---- sys::HandledObject ----
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    // ---- sys::Entity ----
    // Every run as tubes with its legs, then the couplers, laps and welds of its joints.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;

    // ---- sys::ZrRebarBase (cqiang_yd_jin_list.cpp) ----
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // One bar per run.
    int GetCount(std::uint16_t* groups, int) const override;
    // The runs one of whose single bars lies in the selected partition.
    int GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const override;
    void AppendDescription(std::wstring* text) const override;
    int Kind() const override { return 0; }
    // The legs and the pieces between the joints, read in the positive direction.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // The stretch of the bar that lies in the selected partition, with its end symbols.
    void DescribeShapeIn(Perform* visitor, int width, int height,
                         const sys::PartitionObj* partitions) const override;
    // Column 1 the pieces and legs; 4 the grade and diameter; 5 the name.
    bool ApplyEdit(int code, const wchar_t* text) override;

    // ---- WallBar ----
    bool IsDowel() const override { return isDowel; }
    bool LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const override;

    // Per run its first vertex, then per joint the end of the bar before it and the start of
    // the bar after it, then its second vertex: vertices 2k and 2k + 1 bound single bar k.
    void SplitAtJoints(std::vector<std::vector<QiangBarVertex>>& out) const;
    // The piece lengths between the joints, rounded as the list shows them (the last one to
    // the end of run 0's path).
    std::vector<std::int32_t> PieceLengths() const;
    // Builds the sketch of `bar` (this class's fields) with the end kinds (1 coupler, 2
    // thread, 4 reverse coupler, else none) and hands it to the visitor.
    static void DescribePieces(const CQiang_YDJin& bar, Perform* visitor, int startKind, int endKind);
    // Reverses the records of a bar that runs towards negative x or y, swapping the flags.
    void ReverseSegments(std::vector<sys::RebarShapeVertex>& records, int& startFlag, int& endFlag) const;
    // Whether run 0 runs backwards by more than 10 mm in x or y.
    bool RunsBackwards() const;

    // Equal dowel flag, spec, leg products and joints, and first edges of one length (within a
    // per mille of the squared length).
    bool CanMergeWith(const CQiang_YDJin& other) const;
    void MergeFrom(const CQiang_YDJin& other);

    sys::GradeDiameter spec;
    std::vector<QiangBarJoint> joints;
    bool isDowel = false;
    std::wstring name = L"压顶筋";
    std::int32_t startLeg = 0; // down from the first vertex of every run, up when negative
    std::int32_t endLeg = 0;
    std::vector<QiangBarPath> runs;
};

} // namespace durvane
