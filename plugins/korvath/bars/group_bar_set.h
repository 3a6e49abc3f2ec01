// GroupBarSet: bars of one spec that run side by side along a beam (one calculated row),
// with the same end shapes, joints and name; the calculated form of a grouped bar entity's
// bars.
//
// Stream record (little-endian), inside the grouped bar entity's record:
//   reserved      int32
//   bar kind      u8
//   kind          u8
//   spec          u8 grade, u8 diameter
//   start shape   int16 header, int32 per counted segment
//   end shape     as start shape
//   name          counted UTF-8 text
//   joints        int16 count, 12 bytes each
//   paths         int32 count, each path's record (its version is the entity's)
// Counts come from the file: paths are appended only once their data has been read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/korvath/bars/rebar_joint.h"
#include "plugins/korvath/bars/rebar_shape_code.h"
#include "plugins/korvath/bars/group_bar_path.h"
#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

class GroupBarSet {
public:
    // The creator's row code.
    std::uint8_t kind = 0;
    // 1 erection bar, 2 bottom bar not anchored in the support, 3 torsion bar, else 0. The
    // grouped bar entity reads it as the set's position code.
    std::uint8_t barKind = 0;
    std::vector<GroupBarPath> paths;
    std::int32_t reserved = 0;
    RebarSpec spec{1, 0};
    std::wstring name;
    std::vector<RebarJoint> joints;
    RebarShapeCode startShape;
    RebarShapeCode endShape;

    GroupBarSet() = default;
    GroupBarSet(std::wstring_view nameText, std::uint8_t kindValue);

    void SetSpec(const RebarSpec& specValue, std::uint8_t barKindValue);
    bool operator==(const GroupBarSet& other) const;

    // Path i's display with the set's end shapes (empty for an index outside the paths).
    void DisplayPath(int i, std::vector<std::vector<sys::Point3d>>& out);
    // The first path's display without end shapes.
    void FirstPathDisplay(std::vector<std::vector<sys::Point3d>>& out) const;

    // Piece a of the bars cut at the joints (0 .. joint count): its length and, when it
    // carries an end shape, its length with the shapes (else 0).
    void PieceLength(int a, int* length, int* fullLength, bool rounding) const;
    // The first piece (at the start, when there are joints) or the last piece gets the
    // length; changes below 5 mm are ignored.
    void SetPieceLength(int length, bool atStart);

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream, int version);
};

} // namespace korvath
