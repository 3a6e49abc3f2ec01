// The end shape of a raft bar (RaftBarEnd): its bent legs from the bar end outwards, each with
// a direction in the end's local plane and a length that may vary linearly over a bar group,
// or a mechanical end (coupler or thread) kept as one marker segment.
//
// A mechanical end draws its own plan and 3D symbol and names itself in the shape sketch.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class ReadStream;
class WorldDraw;
class WriteStream;
struct RebarShapeVertex;
} // namespace sys

namespace nostrel {

struct RaftBarEndSegment {
    float angle = 0;              // radians from the local x axis; negative turns the other way
    std::uint16_t length = 0;     // mm
    std::uint16_t lastLength = 0; // 0: the same at every bar; else the length at the last bar

    bool Equals(const RaftBarEndSegment& other) const {
        return angle == other.angle && length == other.length && lastLength == other.lastLength;
    }
    int LengthAt(int n, int i) const;
    bool PackLengths(std::uint64_t* out) const;
    int AngleDegrees() const;
};

class RaftBarEnd {
public:
    static constexpr std::uint16_t kMechanicalMark = 0xFFFF;
    // Mechanical kinds: 4 套 coupler, 5 反套 reverse coupler, 6 丝 thread, 7 反丝 reverse thread.
    static constexpr int kCoupler = 4;
    static constexpr int kReverseThread = 7;

    // The bend factor of a bend of the given whole degrees, in bar diameters (the document's
    // bend-allowance table).
    using BendFactor = std::function<float(int degrees)>;

    bool IsMechanical() const;
    void SetMechanical(int kind);
    int SegmentCount() const;
    bool Equals(const RaftBarEnd& other) const;
    bool Differs(const RaftBarEnd& other) const { return !Equals(other); }
    // v != 0: the length |v|, a negative v turning the segment the other way; v == 0 removes it.
    void SetSegmentLength(int index, int v);
    // Appends the segment from the bar end o to the next point t; its length is kept to the
    // nearest 10 mm.
    void AppendFromPoints(bool horizontal, bool reverse, const sys::Point3d& o, const sys::Point3d& t,
                          const sys::Point3d& d, const sys::Point3d& ref);
    void BuildPoints(std::vector<sys::Point3d>& out, bool reverse, const sys::Matrix44& frame, int i, int n) const;
    void NarrowToRange(int first, int last, int n);
    bool SameLengths(const RaftBarEnd& other) const;
    bool Matches(const RaftBarEnd& other, int g1, int g2) const;
    void MergeLastLengths(const RaftBarEnd& other);
    int ShapeCode() const;
    float BendAllowance(const BendFactor& q) const;
    void TotalLength(int d, const BendFactor& q, int* out) const;
    void LengthRange(int* first, int* last) const;

    // The kind of a mechanical end, 0 for legs.
    int MechanicalKind() const { return IsMechanical() ? segments.front().lastLength : 0; }
    // The symbol of a mechanical end at the bar end p, the bar running along d towards p: a
    // sleeve 120 long (a reverse one crossed), or three strokes across the bar (slanted for a
    // reverse thread). Nothing for legs.
    void DrawMechanical2d(sys::WorldDraw* draw, const sys::Point2d& d, const sys::Point2d& p) const;
    void DrawMechanical3d(sys::WorldDraw* draw, const sys::Point3d& d, const sys::Point3d& p) const;
    // The end code (bits 3-6) and the text ("套", "反套", "丝", "反丝") of the shape sketch's
    // vertex; only the code for legs.
    void DescribeMechanical(sys::RebarShapeVertex* vertex) const;
    // Each half alone: a free sketch marks the end at its end vertex and writes the text on
    // the vertex that starts the last segment.
    void MarkMechanicalKind(sys::RebarShapeVertex* vertex) const;
    void WriteMechanicalText(sys::RebarShapeVertex* vertex) const;

    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);

    std::vector<RaftBarEndSegment> segments;
};

// Where b's length differs from a's by more than 5, a takes it as its last length; nothing
// when either is a coupler end.
void CopyLengthsWhereDifferent(RaftBarEnd& a, const RaftBarEnd& b);

} // namespace nostrel
