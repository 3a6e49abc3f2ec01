// RebarShapeEdit: one bar item, a set of identical parallel bars (one line each) sharing a
// spec, two end shapes with the axes they turn about, a joint list and a display name.
// The grouped bar entity stores a list of them; the beam rebar editor, the rebar edit tools
// and the beam rebar calculation build and edit them.
//
// Stream record (little-endian; points as three doubles):
//   field            encoding                                              present
//   y                int32                                                 always
//   position code    u8                                                    always
//   kind byte        u8                                                    always
//   start axis       3 × f64                                               always
//   end axis         3 × f64                                               always
//   spec             u8 grade, u8 diameter                                 always
//   start shape      int16 header, int32 per counted segment               always
//   end shape        as start shape                                        always
//   name             counted UTF-8 text (at most 29 characters are kept)   always
//   joints           int16 count, 12 bytes each                            always
//   line count       int32                                                 always
//   each line        drawn points (var-uint count, 3 × f64 each), path     always
//                    points (the same), u8 flags
//   tag              int32                                                 group types 9, 10
// The tag is read from stream version 3 on; older records and other group types get -1.
// Counts come from the file: lists grow while the data is really there, so a forged count
// ends in the stream's "err".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/korvath/bars/rebar_joint.h"
#include "plugins/korvath/bars/rebar_section_count.h"
#include "plugins/korvath/bars/rebar_shape_code.h"
#include "plugins/korvath/bars/rebar_shape_line.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/segment3d.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

class RebarShapeEdit {
public:
    // The name buffer holds 30 units with the terminator.
    static constexpr int kNameCapacity = 30;
    // Freely drawn bars of the rebar edit tools keep this kind byte whole.
    static constexpr std::uint8_t kFreeDrawnKind = 50;

    // Low 4 bits: the row number (Kind); high 4 bits kept by SetKind; 50 stored whole.
    std::uint8_t kindByte = 0;
    // The bar's place in the member; codes above 4 are never exploded into single lines.
    std::uint8_t positionCode = 0;
    // Bars drawn freely in the beam rebar editor keep the points they were drawn at, in the
    // editor's frame: x along the beam's reference direction from its first span's start.
    static constexpr std::uint8_t kEditorFramePosition = 6;
    // The span the bar belongs to, -1 when unset; stored for group types 9 and 10 only.
    std::int32_t tag = -1;
    std::vector<RebarShapeLine> lines;
    // The row's y in the beam rebar editor's layout.
    std::int32_t y = 0;
    // The axes the start and end shapes turn about.
    sys::Point3d startAxis;
    sys::Point3d endAxis;
    // New records have grade A and diameter 0.
    RebarSpec spec{1, 0};
    // At most kNameCapacity - 1 characters and no NUL (SetName keeps it so).
    std::wstring name;
    std::vector<RebarJoint> joints;
    RebarShapeCode startShape;
    RebarShapeCode endShape;

    RebarShapeEdit() = default;
    RebarShapeEdit(std::wstring_view nameText, int kind, std::int32_t tagValue);

    // Kind byte and y 0, no lines, no joints.
    void Reset();
    void Assign(const RebarShapeEdit& other);
    // The bar definition the lines are drawn with: both axes, the grade and diameter, the
    // joints and both end shapes; lines, name, kind and tag stay.
    void TakeBarDefinition(const RebarShapeEdit& other);
    // Every field, lines by RebarShapeLine::Equals.
    bool Equals(const RebarShapeEdit& other) const;
    // The same bar definition: row number, position code, axes, spec, name, joints and
    // shapes; lines, tag and y do not count.
    static bool SameBar(const RebarShapeEdit& a, const RebarShapeEdit& b);

    int Kind() const { return kindByte & 0x0F; }
    void SetKind(int k);
    // Cut at a NUL and at kNameCapacity - 1 characters.
    void SetName(std::wstring_view text);

    // The line at i taken modulo the line count; null for a record without lines.
    RebarShapeLine* LineAt(int i);
    const RebarShapeLine* LineAt(int i) const;
    void Init(const RebarSpec& specValue, const sys::Point3d& axis, std::uint8_t position);
    // Marks the line as this record's and moves it in.
    void AddLine(RebarShapeLine&& line);

    void Write(sys::WriteStream& stream, int groupType) const;
    void Read(sys::ReadStream& stream, int groupType, int version);

    // ---- editing ----
    void MoveEnd(int distance, bool atStart);
    void SetLength(int length, int mode);
    void SetStretchLength(int stretch, int length, int mode, bool withShapes);
    void SetSegmentLength(int vertex, int length, bool before);
    void StretchLength(int stretch, int* outLength, int* outFullLength, bool rounding) const;
    void InsertJoint(int distance, int length, std::uint8_t kind);
    void RemoveJoint(int index);
    void MoveJoint(int index, int distance);
    void CutJoints(int position, bool keepFirst);
    int Break(int position, int gap, int forward, int backward, int jointType, bool keepPiece,
              std::vector<RebarShapeEdit>& results, bool backOff);
    void SplitAtJoint(int index, RebarShapeEdit& second);
    void Join(const RebarShapeEdit& other, int barKind, int ruleArg1, int ruleArg2);
    void TakeLines(int count, RebarShapeEdit& target, std::vector<int> indices);
    void Explode(std::vector<RebarShapeEdit>& results) const;
    void AlignLinesTo(const RebarShapeEdit& other);
    void GradeLines(int first, int last, int keepEnd, int grading);
    void SelectInWindow(const sys::Point2d& origin, const sys::Point2d& axis, std::vector<RebarShapeEdit>& results,
                        std::vector<RebarShapeEdit*>& selected, double tolerance, int mode, double offset,
                        const std::vector<sys::Point2d>& window);
    void TallyCrossing(std::vector<RebarSectionCount>& tally, int mode, const sys::Point2d& origin,
                       const sys::Point2d& axis, bool all, double offset,
                       const std::vector<sys::Point2d>& section) const;
    void SetEndShape(bool atStart, int position, int mode, int value);
    // The format painter: this record takes the reference's axes, spec, joints and end
    // shapes, and each of its bars becomes straight, starting level with the reference's
    // first bar along its direction and as long; row number, kind, name and bar count stay.
    void ApplyFormat(const RebarShapeEdit& reference);

    // ---- drawing geometry ----
    // Appends a line whose drawn polyline and path are the points, with crank detours
    // (starting at the given point indices) dropped where the bar runs on parallel.
    void AddLineFromPoints(const std::vector<sys::Point3d>& points, const std::vector<int>* crankIndices);
    // The drawn polyline of line `line` with both end shapes; counts gets the number of
    // points the start shape and the end shape added.
    void BuildDrawPolyline(int line, int groupType, std::vector<sys::Point3d>& out, int counts[2],
                           bool adjust) const;
    // Both end shapes as symbols on a plan polyline.
    void AppendEndSymbols(int barType, std::vector<sys::Point2d>& points) const;
    // 0 level and straight, 1 bent in plan, 2 leaving its level; skips are the path points
    // left out at the start and at the end.
    int ClassifyPath(const int skips[2]) const;
    // The plan or elevation sketch of the first line's path; 0 when none is needed.
    int SketchPath(int counts[2], std::vector<sys::Point2d>& out, int barType) const;
    // One polyline per stretch of the first line; with place, laid into plan at origin
    // along direction.
    void StretchPolylines(std::vector<std::vector<sys::Point3d>>& out, bool place, const sys::Point2d& origin,
                          const sys::Point2d& direction) const;
};

// One polyline per joint: the region of the joint along points[from - 1 .. to - 1].
void JointRegionPolylines(const std::vector<sys::Point3d>& points, int from, int to,
                          const std::vector<RebarJoint>& joints, std::vector<std::vector<sys::Point3d>>& out);
// Appends the segments of the record's unmarked lap regions.
void LapJointSegments(const RebarShapeEdit& record, std::vector<sys::Segment3d>& out);

} // namespace korvath
