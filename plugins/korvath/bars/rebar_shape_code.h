// RebarShapeCode: how one end of a longitudinal bar continues beyond its straight run, as a
// chain of at most five straight segments each turning from the direction before it, or an
// end symbol without geometry. The value, its stream form, the standard ends the
// calculator builds and the point paths that draw an end.
//
// Layout (a plain value, copied freely):
//   header    int16   bits 0-2 the segment count field (0..5), bits 3-15 the kind
//                     (header >> 3, sign kept)
//   words[5]  int32   one segment each: bits 0-7 the turn's magnitude in degrees, bit 8
//                     set for a positive turn, bits 9-31 the length in mm (arithmetic
//                     shift right by 9)
// A symbol end has count field 1 and kind 4, 5, 6, 7 or 9; it counts no segments.
//
// Stream form (little-endian):
//   offset  width  field
//   0       2      header
//   2       4 × n  the first n words, n = SegmentCount()
// An empty code or a symbol end takes 2 bytes. A header whose count field is 6 or 7 is
// refused on reading with "err": only five words exist, and no writer makes one.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

// One vertex of a rebar-list sketch; the host's packed record.
using RebarSketchVertex = sys::RebarShapeVertex;

struct RebarShapeCode {
    static constexpr int kMaxSegments = 5;
    // Bit 8 of a segment word: the turn is positive.
    static constexpr std::int32_t kPositiveTurn = 0x100;

    std::int16_t header = 0;
    std::int32_t words[kMaxSegments] = {};

    // ---- reading the value ----
    void Clear();
    // 0 for a symbol end, else the header's count field (never more than five).
    int SegmentCount() const;
    // A hook is drawn as two strokes.
    int DrawnSegmentCount() const;
    int Kind() const { return header >> 3; }
    bool IsSymbolEnd() const;
    // Count field 1, kind 18 or 3, and a turn of exactly +180 or +135.
    bool IsHook() const;
    // out = 0, then the length of segment i when i is a counted segment.
    void SegmentLength(int i, int* out) const;
    // The signed turn of segment i; 0 outside the counted segments.
    int SegmentTurn(int i) const;
    // Appends every counted segment's length (zeros included); false, appending nothing,
    // when there are no segments.
    bool Lengths(std::vector<int>& out) const;

    // ---- changing it ----
    // A turn of 0 or more (other than 360) sets the magnitude and keeps the old sense; a
    // negative turn (other than -180) sets |turn| and reverses the sense; 360 keeps the
    // old turn; -180 keeps the magnitude and reverses the sense only for a negative
    // length. Length 0 keeps the old length. i must lie in 0..4.
    void SetSegment(int i, int length, int turn);
    // Kind 0 with one segment of the given length and the turn negated.
    void SetSingleSegment(int length, int turn);
    // Type 1: one +90 bend of lengths[0]; type 2: a crank, lengths[0] at +90 then
    // lengths[1] at -90. Other types change nothing.
    void SetBend(const int lengths[2], int type);

    // ---- measuring and comparing ----
    // The length this end adds to a bar of the given diameter (whole mm): the segment
    // lengths plus the project's bend adjustments times the diameter.
    void Length(int diameter, int* out) const;
    // The same length, returned.
    int Length(int diameter) const {
        int length = 0;
        Length(diameter, &length);
        return length;
    }
    bool NotEqual(const RebarShapeCode& other) const;
    // 1 same, 2 mirror image, -1 different, 0 not comparable.
    static int CompareSingle(const RebarShapeCode& a, const RebarShapeCode& b);
    // Equal within 1 mm per length and 2 degrees per turn.
    static bool Matches(const RebarShapeCode& a, const RebarShapeCode& b);
    // Writes this end's segment lengths into a rebar-list sketch from *vertexIndex on and
    // answers the end symbol the caller draws.
    void AppendSketch(bool mirrored, RebarSketchVertex* vertices, int* vertexIndex, int* symbol) const;

    // ---- stream form ----
    void Write(sys::WriteStream* stream) const;
    void Read(sys::ReadStream* stream);

    // ---- one segment word ----
    static void WordLength(int word, int* out);
    static void WordTurn(int word, int* out);

    // ---- standard ends ----
    // Builds standard end `index` (0..13) into *code; the reach of the end along the bar
    // for the sloped ends 5 and 13, else 0. Any other index changes nothing.
    static int BuildEnd(RebarShapeCode* code, std::uint8_t index, int height, int diameter, int length, int row);

    // ---- point paths ----
    // Each adds the code's segments at one end of a path of at least two points: inserted
    // before the first point at the start, appended at the end. A code without segments
    // adds nothing.
    static void AppendPath3d(const RebarShapeCode& code, int sense, std::vector<sys::Point3d>& path,
                             sys::Point3d axis, bool atStart, int minLength);
    // fixedLength -1 draws each segment's own length, any other value every segment alike.
    static void AppendPath2d(const RebarShapeCode& code, std::vector<sys::Point2d>& path, int fixedLength,
                             bool atStart, bool mirrored);
    // As AppendPath2d, but a hook is drawn as a 60 mm tick and a slanted stroke.
    static void AppendSymbolPath(const RebarShapeCode& code, std::vector<sys::Point2d>& path, bool atStart,
                                 int sense);
};

} // namespace korvath
