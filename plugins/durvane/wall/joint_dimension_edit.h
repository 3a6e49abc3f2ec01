// The joint dimensions of a horizontal bar's run sketch typed over in the view: the text key
// taken apart, and the joint positions moved so that the dimension reads the typed length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"

namespace durvane {

// What a sketch dimension's key (top byte 1) names: the wall's horizontal-bar entry (the bits
// from 40 up to the top byte, as the sketch writes it), the run (bits 32-39), the piece of the
// run's path from its vertex `piece` to the next (bits 24-31) and the dimension's ordinal on
// that piece (bits 16-23).
struct JointDimensionKey {
    std::size_t entry = 0;
    std::size_t run = 0;
    std::size_t piece = 0;
    std::size_t ordinal = 0;
};

// The key's parts, or none for a key whose top byte is not 1.
std::optional<JointDimensionKey> JointDimensionKeyOf(std::uint64_t key);

// Applies the typed text to the joints of the run whose path is given. The text is a length
// in mm, its leading number cut to the millimetre (0 when it has none), nothing said; led by
// "=" it moves only the one joint that bounds the dimension, else
// it shifts that joint and every later one, so that the single bars after it keep their
// lengths. The dimension `ordinal` of the piece runs up to its counted joint of that number
// (joints of the piece with a position; a piece that runs backwards, towards -x or -y, measures
// from the joint before), or, one past its last joint when that is the bar's last, from it to
// the piece's end. False, and nothing changed, for a length past 32 bits, a piece or
// dimension that does not exist, or a position it would carry out of range.
bool EditJointDimension(std::vector<QiangBarJoint>& joints, const QiangBarPath& runPath, std::size_t piece,
                        std::size_t ordinal, const wchar_t* text);

} // namespace durvane
