// The joint dimensions of a horizontal bar's run sketch typed over in the view.
#include "plugins/durvane/wall/joint_dimension_edit.h"

#include <cmath>
#include <limits>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

namespace {

// The typed length: its leading number cut to the millimetre (0 for none); none past the
// 32 bits a position is kept in.
std::optional<std::int64_t> TypedLength(const wchar_t* text) {
    const std::optional<std::int32_t> cut = sys::CutToInt32(sys::ReadImeDecimal(text));
    if (!cut) return std::nullopt;
    return *cut;
}

bool FitsPosition(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Adds delta to the positions of the joints from `first` on; nothing when one would leave
// the int32 range.
bool ShiftFrom(std::vector<QiangBarJoint>& joints, std::size_t first, std::int64_t delta) {
    for (std::size_t j = first; j < joints.size(); ++j)
        if (!FitsPosition(std::int64_t{joints[j].position} + delta)) return false;
    for (std::size_t j = first; j < joints.size(); ++j)
        joints[j].position = static_cast<std::int32_t>(joints[j].position + delta);
    return true;
}

bool SetPosition(QiangBarJoint& joint, std::int64_t value) {
    if (!FitsPosition(value)) return false;
    joint.position = static_cast<std::int32_t>(value);
    return true;
}

} // namespace

std::optional<JointDimensionKey> JointDimensionKeyOf(std::uint64_t key) {
    if ((key >> 56) != 1) return std::nullopt;
    JointDimensionKey parts;
    parts.entry = static_cast<std::size_t>((key >> 40) & 0xFFFF);
    parts.run = static_cast<std::size_t>((key >> 32) & 0xFF);
    parts.piece = static_cast<std::size_t>((key >> 24) & 0xFF);
    parts.ordinal = static_cast<std::size_t>((key >> 16) & 0xFF);
    return parts;
}

bool EditJointDimension(std::vector<QiangBarJoint>& joints, const QiangBarPath& runPath, std::size_t piece,
                        std::size_t ordinal, const wchar_t* text) {
    if (piece + 1 >= runPath.size() || text == nullptr) return false;
    const bool single = text[0] == L'=';
    const std::optional<std::int64_t> typed = TypedLength(single ? text + 1 : text);
    if (!typed) return false;
    const std::int64_t c = *typed;

    // A piece heading mainly towards -x or -y is drawn from its far end, so its dimensions
    // end at the joint before.
    const sys::Point2d d = runPath[piece + 1].point.Subtract(runPath[piece].point);
    const bool backwards = (std::fabs(d.x) > std::fabs(d.y) && d.x < 0) || (std::fabs(d.y) > std::fabs(d.x) && d.y < 0);

    std::int64_t prev = 0;
    std::size_t counted = 0;
    std::size_t lastCounted = joints.size();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const QiangBarJoint& joint = joints[i];
        if (joint.segment != static_cast<std::int64_t>(piece) || joint.position == 0) continue;
        if (counted == ordinal) {
            const std::int64_t P = joint.position, G = joint.lapLength;
            if (i == 0 || !backwards) {
                if (single) return SetPosition(joints[i], c + prev - G);
                return ShiftFrom(joints, i, c + prev - G - P);
            }
            const std::int64_t before = joints[i - 1].position, gapBefore = joints[i - 1].lapLength;
            if (single) return SetPosition(joints[i - 1], P - c + gapBefore);
            return ShiftFrom(joints, i, -(P - c + gapBefore - before));
        }
        prev = joint.position;
        ++counted;
        lastCounted = i;
    }
    // One past the piece's last joint: from it to the piece's end, when no joint of the bar
    // follows it.
    if (counted == 0 || lastCounted + 1 != joints.size() || ordinal != counted) return false;
    // Rounded as the sketch writes the piece's length.
    const std::int64_t D = static_cast<std::int64_t>(std::floor(std::hypot(d.x, d.y) + 0.5));
    const std::int64_t last = joints.back().position;
    if (single) return SetPosition(joints.back(), D - c);
    return ShiftFrom(joints, 0, D - c - last);
}

} // namespace durvane
