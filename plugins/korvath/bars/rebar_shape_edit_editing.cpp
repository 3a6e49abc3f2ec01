// The editing operations of a bar item: moving ends, setting lengths of stretches, segments
// and the whole bar, joints, breaking, splitting, joining, taking and grading lines, and
// selecting or counting lines against a window or a section.
//
// Distances along the bar are measured along the first line's path. A stretch is the piece
// of bar between two joints (or a joint and an end); each stretch includes the full lengths
// of the joints at both its ends.
#include "plugins/korvath/bars/rebar_shape_edit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "plugins/korvath/bars/whole_millimetres.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

namespace {

// Unit direction from a towards b; the zero vector when they coincide.
sys::Point3d Direction(const sys::Point3d& a, const sys::Point3d& b) {
    return b.Subtract(a).Normalized();
}

} // namespace

// ---- ends and lengths ----

void RebarShapeEdit::MoveEnd(int distance, bool atStart) {
    if (lines.empty()) return;
    // Distance counts along the bar's direction at both ends, so its sign means opposite things:
    // 200 at the start shortens the bar by 200, and 200 at the end lengthens it.
    const bool shorten = atStart ? distance > 0 : distance < 0;
    if (shorten) {
        if (atStart) {
            for (RebarShapeLine& line : lines)
                RebarShapeLine::Trim(line, distance, true);
            // The joints are cut at the same distance as the lines, because their gaps count from
            // the start that has just moved.
            CutJoints(distance, false);
            return;
        }
        // The kept length is counted in whole millimetres segment by segment, as the joints'
        // gaps are.
        int kept = distance;
        const BarPolyline& path = lines.front().path;
        // The sum begins at the negative distance, so what remains is the length to keep: -200
        // with segments of 1000 and 500 gives 800, then 1300. It is finished before the trimming
        // below changes the path it reads.
        for (std::size_t i = 1; i < path.size(); ++i)
            kept = WholeMillimetres(kept + path[i].Subtract(path[i - 1]).Length());
        for (RebarShapeLine& line : lines)
            RebarShapeLine::Trim(line, kept, false);
        CutJoints(kept, true);
        return;
    }
    const BarPolyline& firstPath = lines.front().path;
    if (firstPath.size() < 2) return;
    if (!atStart) {
        // The step comes from the first line alone and is applied to each line, so all of them
        // move by the same vector. It is computed before the loop, which changes the points it is
        // derived from. The joints need no change, as their gaps count from the other end.
        const sys::Point3d step =
            Direction(firstPath[firstPath.size() - 2], firstPath.back()).Multiply(distance);
        for (RebarShapeLine& line : lines) {
            if (!line.drawn.empty()) line.drawn.back() = line.drawn.back().Add(step);
            if (!line.path.empty()) line.path.back() = line.path.back().Add(step);
        }
        return;
    }
    const sys::Point3d step = Direction(firstPath[0], firstPath[1]).Multiply(distance);
    for (RebarShapeLine& line : lines) {
        if (!line.drawn.empty()) line.drawn.front() = line.drawn.front().Add(step);
        if (!line.path.empty()) line.path.front() = line.path.front().Add(step);
    }
    // Distance is zero or negative here, so the first gap grows by the added length and the joints
    // stay where they were: a gap of 1000 with distance -200 becomes 1200.
    if (!joints.empty()) joints.front().gap -= distance;
}

void RebarShapeEdit::SetLength(int length, int mode) {
    if (lines.empty() || lines.front().path.empty()) return;
    const BarPolyline& path = lines.front().path;
    // The present length is the straight distance between the path's two ends, not the length
    // along its bends. For a length of 3000 and a distance of 2800, x is 200. Mode 1 moves the
    // start by -200, mode 2 moves the ends by -100 and 100, and other modes move the end by 200.
    double x = length - path.back().Subtract(path.front()).Length();
    if (mode == 2) x *= 0.5;
    if (std::fabs(x) < 0.4) return;
    for (RebarShapeLine& line : lines) {
        if (mode == 1 || mode == 2) RebarShapeLine::MoveEnd(line, -WholeMillimetres(x), true);
        if (mode != 1) RebarShapeLine::MoveEnd(line, WholeMillimetres(x), false);
    }
}

void RebarShapeEdit::StretchLength(int stretch, int* outLength, int* outFullLength, bool rounding) const {
    *outFullLength = 0;
    *outLength = 0;
    // Stretches are numbered from 0 to the joint count, the last one running to the bar's end. The
    // full length adds the end shapes the stretch carries and stays 0 when there are none, so a
    // caller can tell the two cases apart.
    const int diameter = spec.DiameterMm();
    if (stretch == 0 && startShape.SegmentCount() > 0) startShape.Length(diameter, outFullLength);
    const int count = static_cast<int>(joints.size());
    // Gaps and lengths come from files: their sums are kept in 64 bits.
    std::int64_t length = 0;
    // An inner stretch is its gap plus the joints on both sides. With gaps 3000 and 2500 and joint
    // lengths of 400, stretch 0 is 3400 and stretch 1 is 3300.
    if (count > 0 && stretch < count) {
        length = static_cast<std::int64_t>(joints[stretch].length) + joints[stretch].gap;
        if (stretch > 0) length += joints[stretch - 1].length;
    } else {
        // The last stretch is what the line has left after all gaps and all joint lengths but the
        // last: 9000 - 3000 - 400 - 2500 = 3100 for the same joints. Without joints this is the
        // whole bar, which then counts both end shapes.
        length = lines.empty() ? 0 : WholeMillimetres(PolylineLength3d(lines.front()));
        for (int i = 0; i < count; ++i) {
            length -= joints[i].gap;
            if (i + 1 < count) length -= joints[i].length;
        }
        if (endShape.SegmentCount() > 0) {
            // The end shape is measured into its own variable and then added, since a bar without
            // joints may already hold the start shape's length in the output.
            int endLength = 0;
            endShape.Length(diameter, &endLength);
            *outFullLength += endLength;
        }
    }
    *outLength = ClampToInt(length);
    // The full length must be formed before the plain length is rounded, so that it is rounded
    // once from the exact sum and not built on a rounded figure.
    if (*outFullLength != 0) {
        *outFullLength = ClampToInt(static_cast<std::int64_t>(*outFullLength) + *outLength);
        if (rounding) RoundBarLength(outFullLength);
    }
    if (rounding) RoundBarLength(outLength);
}

void RebarShapeEdit::SetStretchLength(int stretch, int length, int mode, bool withShapes) {
    const int count = static_cast<int>(joints.size());
    if (lines.empty() || stretch < 0 || stretch > count) return;
    const int diameter = spec.DiameterMm();
    // Gaps come from files: sums and differences are taken in 64 bits and stored clamped.
    std::int64_t extra = 0;
    // These joint lengths are taken off the requested length to leave the gap to store. With
    // effective lengths of 400, a first stretch of 3400 wants a gap of 3000. The last stretch
    // keeps its joint's length, because StretchLength counts it there too.
    if (stretch < count) extra += joints[stretch].EffectiveLength();
    if (stretch > 0 && stretch < count) extra += joints[stretch - 1].EffectiveLength();
    if (withShapes) {
        int shapeLength = 0;
        if (stretch == 0) {
            startShape.Length(diameter, &shapeLength);
            extra += shapeLength;
            if (count == 0) {
                shapeLength = 0;
                endShape.Length(diameter, &shapeLength);
                extra += shapeLength;
            }
        } else {
            endShape.Length(diameter, &shapeLength);
            extra += shapeLength;
        }
    }
    const int wanted = ClampToInt(length - extra);

    if (count == 0) {
        if (wanted <= 0) return;
        // The half millimetre makes up for the truncation: wanted 3200 against 3000 gives 200.5
        // and so 200. Mode 2 halves this as an integer and gives both ends the same share, so an
        // odd millimetre is dropped.
        int delta = WholeMillimetres(wanted - (PolylineLength3d(lines.front()) - 0.5));
        if (mode == 2) delta /= 2;
        for (RebarShapeLine& line : lines) {
            if (mode == 1 || mode == 2) RebarShapeLine::MoveEnd(line, ClampToInt(-std::int64_t{delta}), true);
            if (mode != 1) RebarShapeLine::MoveEnd(line, delta, false);
        }
        return;
    }
    if (stretch == 0 && mode == 1) {
        // Changing the first stretch at its start moves the bar's end point and the first gap
        // together, so the joints stay in place: gap 3000 and wanted 3200 move the start by -200.
        const int delta = ClampToInt(std::int64_t{joints.front().gap} - wanted);
        for (RebarShapeLine& line : lines)
            RebarShapeLine::MoveEnd(line, delta, true);
        joints.front().gap = wanted;
        return;
    }
    if (stretch == count) {
        int current = 0, full = 0;
        // The last stretch has no joint behind it, so its change is counted from its present
        // length, which is taken rounded. Mode 1 leaves the bar's end alone and moves the last
        // joint instead: current 3100 and wanted 3300 turn a gap of 2500 into 2300.
        StretchLength(stretch, &current, &full, true);
        if (mode != 1) {
            for (RebarShapeLine& line : lines)
                RebarShapeLine::MoveEnd(line, ClampToInt(std::int64_t{wanted} - current), false);
        } else {
            joints.back().gap = ClampToInt(std::int64_t{joints.back().gap} + current - wanted);
        }
        return;
    }
    // A requested length of 0 means the stretch is to disappear, so the joint closing it is
    // removed. This is reached only when the first-stretch and last-stretch cases above have not
    // already returned.
    if (length == 0) {
        RemoveJoint(stretch);
        return;
    }
    // Storing the new gap would push this joint and those behind it along by the shift. Mode 1
    // takes the shift off the first gap to hold them in place: gaps 3000 and 2500 with 2700 wanted
    // for stretch 1 become 2800 and 2700, still 5500 together.
    const std::int64_t shift = std::int64_t{wanted} - joints[stretch].gap;
    joints[stretch].gap = wanted;
    if (mode == 1) {
        // The start stays where it is: the first joints give the shift back.
        while (joints.size() >= 2 && std::int64_t{joints[0].gap} + joints[0].length / 2 - 50 < shift) {
            // A first joint with too little room to give up the shift is merged into the next,
            // which takes over its gap. The size test leaves one joint to carry the change.
            joints[1].gap = ClampToInt(std::int64_t{joints[1].gap} + joints[0].gap);
            joints.erase(joints.begin());
        }
        joints.front().gap = ClampToInt(joints.front().gap - shift);
        return;
    }
    // Outside mode 1 the later joints have moved while the bar kept its length. After each step
    // rest is the distance from the joint's middle to the bar's end, and the first joint whose
    // half length no longer fits is removed. On a 6000 bar with gaps 3000 and 2700 and lengths of
    // 400, rest goes 2800, then -300, so the second joint goes.
    double rest = PolylineLength3d(lines.front());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        rest -= static_cast<double>(joints[i].gap) + joints[i].length / 2;
        if (i > 0) rest -= joints[i - 1].length / 2;
        if (joints[i].length / 2 + 1 > rest) {
            joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

void RebarShapeEdit::SetSegmentLength(int vertex, int length, bool before) {
    if (lines.empty()) return;
    const BarPolyline& drawn = lines.front().drawn;
    // The segment runs from the vertex to the one after it, so the last vertex is refused along
    // with indices out of range.
    if (vertex < 0 || static_cast<std::size_t>(vertex) + 1 >= drawn.size()) return;
    const sys::Point3d segment = drawn[vertex + 1].Subtract(drawn[vertex]);
    const sys::Point3d d = segment.Normalized();
    // The change is measured on the first line and applied to all of them as one offset, so lines
    // of unequal length keep their differences. Going from 1200 to 1500 gives 300 along the
    // segment; with before set, the offset is reversed so that the segment grows backwards.
    const double delta = static_cast<double>(std::int64_t{length} - WholeMillimetres(segment.Length()));
    sys::Point3d offset = d.Multiply(delta);
    if (before) offset = offset.Negated();
    for (RebarShapeLine& line : lines)
        RebarShapeLine::OffsetOutline(line, offset, vertex, before);
}

// ---- joints ----

void RebarShapeEdit::CutJoints(int position, bool keepFirst) {
    // Position is measured from the bar's start. With keepFirst the joints ahead of it survive;
    // otherwise those behind it do, with the first survivor's gap measured anew from the position.
    // The callers trim their lines separately.
    std::int64_t sum = 0;
    if (keepFirst) {
        if (position <= 4) return;
        for (std::size_t i = 0; i < joints.size(); ++i) {
            sum += joints[i].gap;
            const int half = joints[i].length / 2;
            // The region starts beyond the position or holds it.
            if (sum + half >= position) {
                joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(i), joints.end());
                return;
            }
        }
        return;
    }
    int lastRemovedEffective = 0;
    std::size_t i = 0;
    while (i < joints.size()) {
        sum += joints[i].gap;
        const int half = joints[i].length / 2;
        if (sum - half <= position && position <= sum + half) {
            joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        if (sum + half < position) {
            lastRemovedEffective = joints[i].EffectiveLength();
            // Erasing brings the next joint to the same index, so i must not advance here.
            joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The sum holds gaps only, so the length of the joint just dropped is added back. Cutting
        // at 4000 with gaps 3000 and 2500 and an effective length of 400 gives 5500 + 400 - 4000 =
        // 1900 for the second joint.
        joints[i].gap = ClampToInt(sum + lastRemovedEffective - position);
        return;
    }
}

void RebarShapeEdit::InsertJoint(int distance, int length, std::uint8_t kind) {
    std::int64_t rest = distance;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (joints[i].gap < rest) {
            // Once a joint is passed, rest counts from the far end of its region, the point its
            // successor's gap starts from.
            rest -= std::int64_t{joints[i].gap} + joints[i].length;
            continue;
        }
        if (joints[i].gap > rest) {
            // The new joint is centred on the distance and the gap it falls in is divided around
            // it. For distance 1000 and length 400 in a gap of 3000, the new gap is 800 and the
            // old one becomes 1800, and 800 + 400 + 1800 is again 3000. The length must fit 16
            // bits.
            const std::int64_t e = length / 2;
            RebarJoint joint(ClampToInt(rest - e), kind, static_cast<std::int16_t>(length));
            joints[i].gap = ClampToInt(joints[i].gap - (rest + e));
            joints.insert(joints.begin() + static_cast<std::ptrdiff_t>(i), joint);
            return;
        }
        // A joint standing exactly at the distance is passed over.
    }
    // With no joints and a distance of 1000, the joint gets a gap of 1000. A rest of 0 or less, as
    // when the last joint's region reaches past the distance, adds nothing.
    if (rest > 0) joints.emplace_back(ClampToInt(rest), kind, static_cast<std::int16_t>(length));
}

void RebarShapeEdit::RemoveJoint(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= joints.size()) return;
    const std::size_t i = static_cast<std::size_t>(index);
    // The next joint takes over the removed gap and length, so it and all later ones keep their
    // place: 2500 + 3000 + 400 = 5900. A last joint has no successor to adjust.
    if (i + 1 < joints.size())
        joints[i + 1].gap = ClampToInt(std::int64_t{joints[i + 1].gap} + joints[i].gap + joints[i].length);
    joints.erase(joints.begin() + index);
}

void RebarShapeEdit::MoveJoint(int index, int distance) {
    if (index < 0 || static_cast<std::size_t>(index) >= joints.size()) return;
    const std::size_t i = static_cast<std::size_t>(index);
    // This points into the joint vector, so the neighbour's gap has to be changed before an erase
    // shifts the elements.
    RebarJoint* next = i + 1 < joints.size() ? &joints[i + 1] : nullptr;
    // A joint pushed back beyond its own gap is removed, not stopped at the limit: gap 300 with
    // distance -500 removes it, while -300 leaves it with gap 0.
    if (distance < 0 && joints[i].gap < -std::int64_t{distance}) {
        if (next) next->gap = ClampToInt(next->gap - std::int64_t{distance});
        joints.erase(joints.begin() + index);
        return;
    }
    std::int64_t room = 0;
    if (next) {
        room = next->gap;
    } else if (!lines.empty() && !lines.front().path.empty()) {
        const BarPolyline& path = lines.front().path;
        room = WholeMillimetres(path.back().Subtract(path.front()).Length());
        for (const RebarJoint& joint : joints)
            room -= joint.gap;
    }
    // Moving forward has a matching limit, the next joint's gap or, for the last joint, what the
    // gaps leave of the bar. Going further also removes the joint.
    if (room < distance) {
        if (next) next->gap = ClampToInt(std::int64_t{next->gap} + joints[i].gap);
        joints.erase(joints.begin() + index);
        return;
    }
    // The two gaps change by opposite amounts, which keeps the later joints in place: 1000 and
    // 2000 moved by 300 become 1300 and 1700.
    if (next) next->gap = ClampToInt(std::int64_t{next->gap} - distance);
    joints[i].gap = ClampToInt(std::int64_t{joints[i].gap} + distance);
}

// ---- breaking, splitting and joining ----

int RebarShapeEdit::Break(int position, int gap, int forward, int backward, int jointType, bool keepPiece,
                          std::vector<RebarShapeEdit>& results, bool backOff) {
    // The new records are addressed by index because a later emplace_back may move the vector's
    // storage. For the same reason this record must not itself be an element of results.
    const std::size_t secondIndex = results.size();
    results.emplace_back();
    results[secondIndex].Assign(*this);
    results[secondIndex].startShape.Clear();
    // Backing off shortens this record's end only; the other parts are still placed from position.
    // far is the other side of the gap.
    const int cut = backOff ? position - 900 : position;
    const int far = position + gap;
    CutJoints(cut + forward, true);

    if (jointType == 2 && keepPiece) {
        const std::size_t pieceIndex = results.size();
        results.emplace_back();
        RebarShapeEdit& piece = results[pieceIndex];
        // The piece is copied before this record's lines are trimmed, since it needs the stretch
        // beyond the cut. Its joints come from the list already cut above.
        piece.Assign(*this);
        piece.startShape.Clear();
        piece.endShape.Clear();
        RebarShapeEdit& second = results[secondIndex];
        second.CutJoints(far, false);
        piece.CutJoints(position + forward, false);
        piece.CutJoints(far - backward, true);
        for (RebarShapeLine& line : lines)
            RebarShapeLine::Trim(line, cut, false);
        for (RebarShapeLine& line : second.lines)
            RebarShapeLine::Trim(line, far, true);
        for (RebarShapeLine& line : piece.lines) {
            // The far end is trimmed first because both distances count from the original start.
            // With position 3000, gap 1000 and 200 for forward and backward, the line is cut at
            // 4200 and then loses 2800, leaving 1400.
            RebarShapeLine::Trim(line, far + forward, false);
            RebarShapeLine::Trim(line, position - backward, true);
        }
    } else {
        RebarShapeEdit& second = results[secondIndex];
        second.CutJoints(jointType < 4 ? far + forward : position, false);
        for (RebarShapeLine& line : lines)
            RebarShapeLine::Trim(line, cut + forward, false);
        // Below joint type 4 the parts can overlap: position 3000, no gap and 200 each way end
        // this record at 3200 and start the second at 2800. From type 4 on the second starts at
        // position, whatever the gap.
        const int lost = jointType < 4 ? far - backward : position;
        for (RebarShapeLine& line : second.lines)
            RebarShapeLine::Trim(line, lost, true);
    }
    return static_cast<int>(lines.size());
}

void RebarShapeEdit::SplitAtJoint(int index, RebarShapeEdit& second) {
    if (index < 0 || static_cast<std::size_t>(index) >= joints.size() || &second == this) return;
    second.Assign(*this);
    // The joint is copied because the erase below removes the original while its length and type
    // are still needed.
    const RebarJoint joint = joints[static_cast<std::size_t>(index)];
    const int jointLength = joint.length;
    int s = 0;
    for (int i = 0; i <= index; ++i)
        s += joints[i].gap + joints[i].length;
    // The sum runs to the far end of the joint, so half its length leads back to the middle. A
    // first joint with gap 3000 and length 400 has its centre at 3200; this bar ends at 3400 and
    // the second starts at 3000, so both cover the joint.
    const int centre = WholeMillimetres(s - jointLength * 0.5);
    const int endA = WholeMillimetres(centre + jointLength * 0.5);
    const int startB = WholeMillimetres(centre - jointLength * 0.5);

    // The joints beyond the new end no longer belong to this bar.
    joints.erase(joints.begin() + index, joints.end());
    endShape.Clear();
    second.startShape.Clear();
    second.joints.erase(second.joints.begin(), second.joints.begin() + index + 1);
    // The next gap was counted from the joint's far end, but the second bar starts at its near
    // end, so it grows by the joint's length, for example from 2500 to 2900.
    if (!second.joints.empty()) second.joints.front().gap += jointLength;
    for (RebarShapeLine& line : lines)
        RebarShapeLine::Trim(line, endA, false);
    for (RebarShapeLine& line : second.lines)
        RebarShapeLine::Trim(line, startB, true);

    // Sleeves leave their coupler at the two new ends.
    if (joint.Type() == 2) {
        RebarShapeCode::BuildEnd(&endShape, 7, 0, 0, 0, 0);
        RebarShapeCode::BuildEnd(&second.startShape, 9, 0, 0, 0, 0);
    } else if (joint.Type() == 3) {
        RebarShapeCode::BuildEnd(&endShape, 8, 0, 0, 0, 0);
        RebarShapeCode::BuildEnd(&second.startShape, 10, 0, 0, 0, 0);
    }
}

void RebarShapeEdit::Join(const RebarShapeEdit& other, int barKind, int ruleArg1, int ruleArg2) {
    if (&other == this || lines.empty() || other.lines.empty()) return;
    const RebarSpec specA = spec;
    RebarSpec specB = other.spec;
    // A joint carries the spec of the bar ahead of it, as the one made below does. If other has
    // joints, its first stretch may therefore differ from other's own spec, and that stretch is
    // the one being met.
    if (!other.joints.empty() && !other.joints.front().spec.IsEmpty()) specB = other.joints.front().spec;
    int lenA = 0, lenB = 0, full = 0;
    // Both lengths are taken unrounded and before anything changes: this bar's last stretch and
    // the other's first, which place the new gaps.
    StretchLength(static_cast<int>(joints.size()), &lenA, &full, false);
    other.StretchLength(0, &lenB, &full, false);

    const BarPolyline& drawnA = lines.front().drawn;
    const BarPolyline& drawnB = other.lines.front().drawn;
    if (drawnA.size() < 2 || drawnB.size() < 2) return;
    const sys::Point3d endDir = Direction(drawnA[drawnA.size() - 2], drawnA.back());
    const sys::Point3d startDir = Direction(drawnB[0], drawnB[1]);
    sys::Point3d q = drawnA[drawnA.size() - 2];
    // q is the point the next gap is measured from. Once there are joints it is the far end of the
    // last one: a last stretch of 3100 with an effective length of 400 puts it 2700 back from the
    // bar's end.
    if (!joints.empty()) q = drawnA.back().Subtract(endDir.Multiply(lenA - joints.back().EffectiveLength()));

    std::vector<RebarJoint> added = other.joints;
    // Differing specs need a joint between the bars, with its length and type taken from the beam
    // rules. The joint remembers this bar's spec, and the record then takes the other's.
    if (specA.NotEqual(specB)) {
        JointType type = 0;
        const int length = ModuleBeamSettings().EvaluateBeamBarRule(barKind, ruleArg1, positionCode == 3,
                                                                    ruleArg2 != 0, specA, &type, nullptr);
        RebarJoint joint(WholeMillimetres(drawnB.front().Subtract(q).Dot(endDir)),
                         static_cast<std::uint8_t>(type & 0x7F), static_cast<std::int16_t>(length));
        joint.spec = specA;
        joints.push_back(joint);
        spec = specB;
    } else if (!added.empty()) {
        // With equal specs the two bars run on as one, so the other's first gap is stretched back
        // to q. If that joint begins 3000 into the other bar and q lies 2700 before the meeting
        // point, the gap becomes 5700.
        const sys::Point3d target =
            drawnB.front().Add(startDir.Multiply(lenB - added.front().EffectiveLength()));
        added.front().gap = WholeMillimetres(target.Subtract(q).Dot(endDir));
    }
    joints.insert(joints.end(), added.begin(), added.end());

    // Lines are paired by index, so surplus lines in either record are not joined.
    for (std::size_t i = 0; i < lines.size() && i < other.lines.size(); ++i) {
        RebarShapeLine& line = lines[i];
        const RebarShapeLine& next = other.lines[i];
        if (line.drawn.size() < 2 || next.drawn.size() < 2) continue;
        const sys::Point3d lineEnd = Direction(line.drawn[line.drawn.size() - 2], line.drawn.back());
        const sys::Point3d nextStart = Direction(next.drawn[0], next.drawn[1]);
        if (lineEnd.Dot(nextStart) > 0.9999) {
            // For lines of nearly the same direction only the sideways distance in plan counts.
            // The part along the bar and any difference in level are taken out before the 5 mm
            // test.
            sys::Point3d side = next.drawn.front().Subtract(line.drawn.back());
            side = side.Subtract(lineEnd.Multiply(side.Dot(lineEnd)));
            side.z = 0.0;
            if (side.Length() >= 5.0) {
                // Side by side: this line reaches on to where the other ends instead.
                const sys::Point3d along = line.drawn.back().Add(
                    lineEnd.Multiply(next.drawn.back().Subtract(line.drawn.back()).Dot(lineEnd)));
                line.drawn.back() = along;
                if (!line.path.empty()) line.path.back() = along;
                continue;
            }
            // The meeting points are dropped from both lines, so one straight segment runs
            // through: 0 to 3000 and 3000 to 6000 become 0 to 6000. Lines that differ in direction
            // keep all their points below.
            line.drawn.pop_back();
            if (!line.path.empty()) line.path.pop_back();
            line.drawn.insert(line.drawn.end(), next.drawn.begin() + 1, next.drawn.end());
            if (!next.path.empty()) line.path.insert(line.path.end(), next.path.begin() + 1, next.path.end());
            continue;
        }
        line.drawn.insert(line.drawn.end(), next.drawn.begin(), next.drawn.end());
        line.path.insert(line.path.end(), next.path.begin(), next.path.end());
    }
    endShape = other.endShape;
    endAxis = other.endAxis;
}

// ---- lines ----

void RebarShapeEdit::TakeLines(int count, RebarShapeEdit& target, std::vector<int> indices) {
    // The target must be another record, as clearing its lines would otherwise empty this one. If
    // the count turns out unusable, it is left with this record's definition and no lines.
    target.Assign(*this);
    target.lines.clear();
    const int n = static_cast<int>(lines.size());
    if (indices.empty()) {
        if (count == 0) count = n / 2;
        if (count <= 0 || count > n) return;
        // Lines are picked at even spacing: 3 out of 10 gives a step of 3 and indices 0, 3 and 6.
        const int step = count == 1 ? n / 2 : n / count;
        for (int i = 0; i < count; ++i)
            indices.push_back(i * step);
    }
    for (int index : indices) {
        if (index < 0 || index >= n) continue;
        target.AddLine(RebarShapeLine(lines[index]));
    }
    // Erasing runs from the highest index down so that the lower ones stay valid. Duplicates must
    // go first, or a second, unrelated line would be erased.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
        if (*it >= 0 && *it < n) lines.erase(lines.begin() + *it);
}

void RebarShapeEdit::Explode(std::vector<RebarShapeEdit>& results) const {
    if (positionCode > 4) return;
    for (const RebarShapeLine& line : lines) {
        // The reference lasts only until the next emplace_back, and this record must not be an
        // element of results, whose storage may move.
        RebarShapeEdit& single = results.emplace_back();
        single.Assign(*this);
        single.lines.clear();
        single.AddLine(RebarShapeLine(line));
    }
}

void RebarShapeEdit::AlignLinesTo(const RebarShapeEdit& other) {
    TakeBarDefinition(other);
    if (other.lines.empty()) return;
    const RebarShapeLine& model = other.lines.front();
    if (model.drawn.empty() || model.path.size() < 2) return;
    sys::Point3d dir = model.path[1].Subtract(model.drawn.front());
    dir.z = 0.0;
    dir = dir.Normalized();
    const double len = model.path.back().Subtract(model.path.front()).Dot(dir);
    for (RebarShapeLine& line : lines) {
        if (line.drawn.empty() || line.path.empty()) continue;
        // Only the offset along the model's direction is removed; sideways and height offsets
        // stay. With a model from x 0 to 4000, a line starting at x 500, y 200 becomes one from 0
        // to 4000 at y 200.
        const double back = line.drawn.front().Subtract(model.drawn.front()).Dot(dir);
        const sys::Point3d first = line.path.front().Subtract(dir.Multiply(back));
        const sys::Point3d last = first.Add(dir.Multiply(len));
        line.path = {first, last};
        line.drawn = {first, last};
    }
}

void RebarShapeEdit::GradeLines(int first, int last, int keepEnd, int grading) {
    const int n = static_cast<int>(lines.size());
    int step = 0;
    if (last > 0 && grading != 0 && n > 1) {
        // The step is always taken positive, and grading 2 turns it round by swapping the two
        // lengths: 2000 and 3000 over five lines run 3000, 2750, 2500, 2250, 2000.
        step = std::abs(last - first) / (n - 1);
        if (grading == 2) {
            step = -step;
            std::swap(first, last);
        }
    }
    for (int i = 0; i < n; ++i) {
        RebarShapeLine& line = lines[i];
        if (line.path.size() < 2) continue;
        // The last line takes its length directly, which absorbs the remainder of the integer
        // division: 2000 to 3000 over four lines gives 2000, 2333, 2666 and 3000. If last is 0,
        // all lines get the first length.
        const int length = last != 0 && i == n - 1 ? last : first + step * i;
        const sys::Point3d a = line.path.front();
        const sys::Point3d b = line.path.back();
        // The direction joins the path's two ends, so a bent line becomes straight. One end stays
        // fixed, the last point if keepEnd is 1 and otherwise the first.
        const sys::Point3d dir = Direction(a, b);
        sys::Point3d start = a, end = b;
        if (keepEnd == 1)
            start = b.Subtract(dir.Multiply(length));
        else
            end = a.Add(dir.Multiply(length));
        line.path = {start, end};
        line.drawn = {start, end};
    }
}

// ---- selecting and counting against a window or a section ----

namespace {

// Plan offset of a line's first path point from the origin.
sys::Point2d PlanOffset(const RebarShapeLine& line, const sys::Point2d& origin) {
    // A line without a path is treated as standing at the origin.
    if (line.path.empty()) return {};
    return {line.path.front().x - origin.x, line.path.front().y - origin.y};
}

// Station of a line along the axis: the projection of its first path point, truncated, less
// 4 mm so that a line lying on a window's edge counts on one side only.
int Station(const RebarShapeLine& line, const sys::Point2d& origin, const sys::Point2d& axis) {
    return WholeMillimetres(PlanOffset(line, origin).Dot(axis)) - 4;
}

} // namespace

void RebarShapeEdit::SelectInWindow(const sys::Point2d& origin, const sys::Point2d& axis,
                                    std::vector<RebarShapeEdit>& results,
                                    std::vector<RebarShapeEdit*>& selected, double tolerance, int mode,
                                    double offset, const std::vector<sys::Point2d>& window) {
    if (lines.empty() || window.empty()) return;
    const sys::Point2d perp{-axis.y, axis.x};
    if (mode == 1) {
        // In mode 1 the record's first line stands for all of them and is tested against each
        // segment of the window outline. The record is selected whole and never divided.
        const sys::Point2d local = PlanOffset(lines.front(), origin);
        const sys::Point2d p{static_cast<double>(WholeMillimetres(local.Dot(axis))),
                             local.Dot(perp) + offset};
        for (std::size_t i = 0; i + 1 < window.size(); ++i) {
            const sys::Point2d a = window[i], b = window[i + 1];
            const sys::Point2d segment{b.x - a.x, b.y - a.y};
            const double segLength = std::sqrt(segment.Dot(segment));
            // A segment of no length has no direction, and dividing by its length would fail.
            if (segLength == 0.0) continue;
            const sys::Point2d unit{segment.x / segLength, segment.y / segLength};
            const sys::Point2d rel{p.x - a.x, p.y - a.y};
            const double along = rel.Dot(unit);
            if (std::fabs(rel.Dot(perp)) <= tolerance && along >= 0.0 && along <= segLength)
                selected.push_back(this);
        }
        return;
    }
    const int lo = WholeMillimetres(window.front().x);
    const int hi = WholeMillimetres(window.back().x);
    // The first and last lines stand for the whole range, which requires the lines to be in
    // ascending order along the axis.
    const int firstStation = Station(lines.front(), origin, axis);
    const int lastStation = Station(lines.back(), origin, axis);
    if (lastStation < lo || firstStation > hi) return;
    if (firstStation >= lo && lastStation <= hi) {
        selected.push_back(this);
        return;
    }
    RebarShapeEdit moved;
    moved.Assign(*this);
    moved.lines.clear();
    std::vector<RebarShapeLine> kept;
    for (RebarShapeLine& line : lines) {
        const int station = Station(line, origin, axis);
        // The lower limit is excluded and the upper included, so adjoining windows do not both
        // take a line. At this point the first line lies before lo or the last beyond hi, so this
        // record keeps at least one line.
        if (lo < station && station <= hi)
            moved.AddLine(RebarShapeLine(line));
        else
            kept.push_back(std::move(line));
    }
    // The window can fall between two lines. The kept lines were moved out of the list, so they
    // must be put back in this case too.
    if (moved.lines.empty()) {
        lines = std::move(kept);
        return;
    }
    lines = std::move(kept);
    results.push_back(std::move(moved));
}

void RebarShapeEdit::TallyCrossing(std::vector<RebarSectionCount>& tally, int mode,
                                   const sys::Point2d& origin, const sys::Point2d& axis, bool all,
                                   double /*offset*/, const std::vector<sys::Point2d>& section) const {
    if (lines.empty()) return;
    int k = 0;
    if (all) {
        k = static_cast<int>(lines.size());
    } else if (mode == 1) {
        for (std::size_t s = 0; s + 1 < section.size(); ++s) {
            const sys::Point2d segment{section[s + 1].x - section[s].x, section[s + 1].y - section[s].y};
            const double segLength = std::sqrt(segment.Dot(segment));
            if (segLength == 0.0) continue;
            const sys::Point2d unit{segment.x / segLength, segment.y / segLength};
            for (const RebarShapeLine& line : lines) {
                if (line.path.empty()) continue;
                // The same 4 mm are taken off as in Station, here measured from the start of each
                // section segment.
                const double along = PlanOffset(line, section[s]).Dot(unit) - 4.0;
                if (along >= 0.0 && along <= segLength) ++k;
            }
        }
    } else if (!section.empty()) {
        const int lo = WholeMillimetres(section.front().x);
        const int hi = WholeMillimetres(section.back().x);
        for (const RebarShapeLine& line : lines) {
            const int station = Station(line, origin, axis);
            // Stopping early relies on the lines being in ascending order along the axis.
            if (station > hi) break;
            if (lo < station) ++k;
        }
    }
    if (k <= 0) return;
    for (RebarSectionCount& entry : tally) {
        if (entry.specCount.spec == spec) {
            // A spec already in the tally gains only the number; its entry keeps the length of the
            // record that opened it.
            entry.specCount.number = static_cast<std::uint16_t>(entry.specCount.number + k);
            return;
        }
    }
    RebarSectionCount entry;
    entry.specCount.spec = spec;
    entry.specCount.number = static_cast<std::uint16_t>(k);
    int length = WholeMillimetres(PolylineLength3d(lines.front()));
    if (all) {
        const int lastLength = WholeMillimetres(PolylineLength3d(lines.back()));
        if (std::abs(lastLength - length) > 4) {
            const int shorter = std::min(length, lastLength), longer = std::max(length, lastLength);
            // Two lengths more than 4 mm apart share one value, the shorter in the high 16 bits
            // and the longer in the low: 2000 and 3000 give 131075000. Both must fit 16 bits, and
            // a non-zero high half marks the pair.
            length = static_cast<int>((static_cast<std::uint32_t>(shorter) << 16) |
                                      static_cast<std::uint32_t>(longer));
        }
    }
    entry.length = length;
    tally.push_back(entry);
}

// ---- end shapes ----

void RebarShapeEdit::SetEndShape(bool atStart, int position, int mode, int value) {
    RebarShapeCode& code = atStart ? startShape : endShape;
    // Clearing comes before the range test, so a position outside 1 to 14 simply removes the end
    // shape.
    code.Clear();
    static constexpr std::uint8_t kStandardEndOfPosition[15] = {0, 0, 13, 5, 1, 12, 2, 3,
                                                                4, 6, 7,  8, 9, 10, 11};
    if (position <= 0 || position > 14) return;
    const int diameter = spec.DiameterMm();
    // Row numbers count from 1 in the record and from 0 here, so kind 3 passes row 2; mode 3
    // passes row 0 whatever the kind.
    const int row = mode == 3 ? 0 : Kind() - 1;
    RebarShapeCode::BuildEnd(&code, kStandardEndOfPosition[position], value, diameter, 15 * diameter, row);
}

} // namespace korvath
