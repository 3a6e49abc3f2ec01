// EndShape: the bent continuation at one end of a free-drawn bar, a chain of up to five
// segments, each turned by an angle from the direction before it ("90 300,90 200").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct EndShape {
    static constexpr int kMaxSegments = 5;
    static constexpr int kMinAngle = 10;
    static constexpr int kMaxAngle = 170;

    // Segments in use, 0..5; 0 is no end shape ("无").
    std::int16_t count = 0;
    // Bits 0-7 the angle's magnitude in degrees, bit 8 set for a positive angle, bits 9-31
    // the length in mm (signed). Words beyond count are ignored.
    std::int32_t segment[kMaxSegments] = {};

    void Clear() { *this = EndShape{}; }
    void Parse(std::wstring_view text);
    static EndShape FromText(std::wstring_view text);
    // "无" for no segment, else "angle length" per segment joined by ",".
    std::wstring Format() const;
    void ToPairs(std::vector<std::pair<int, int>>& out) const;

    static int SegmentLength(std::int32_t word) { return word >> 9; }
    static int SegmentAngle(std::int32_t word) { return (word & 0x100) != 0 ? (word & 0xFF) : -(word & 0xFF); }
    void SetSegmentLength(int i, int length);
    // The magnitude is held to what the word's eight bits carry.
    void SetSegmentAngle(int i, int angle);

    bool Differs(const EndShape& other) const;

    // int16 count, then count int32 words. A stored count above 5 (or below 0) is refused
    // with the stream's "err" and the value stays as it was.
    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);

    // Extends a bar path at its start (points inserted before the first) or its end;
    // `side` is the bar's horizontal side axis. A positive angle turns the leg downward.
    void ApplyToPath(std::vector<sys::Point3d>& path, const sys::Point3d& side, bool atStart) const;
    // The end-shape editor's picture: the bar body with its break mark and the segments.
    void BuildPicture(std::vector<sys::Point2d>& out, bool startSide) const;
    // The rebar-list sketch of one end: one record (its length only) per segment with a
    // length, the outermost first when no record precedes (the start), else outward; at
    // most `capacity` records in all. `code` gets the end's sketch code where the shape has
    // one (one or two segments) and is left as it is otherwise.
    void AppendShapeRecords(sys::RebarShapeVertex* records, int capacity, int* recordCount, int* code) const;
};

} // namespace korvath
