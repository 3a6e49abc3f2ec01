/*
 * Compares two vertex lists point by point and segment by segment, decoding the flag bits that
 * ShapeDraw2 packs. The forward comparison settles positions first, then ends, inner points,
 * segments and texts; the reversed one runs the second list backwards through the same helpers.
 * Both take a single count, so the caller must already know that the two lists are equally long.
 */
#include "host/quantity/shape_record.h"

#include "host/quantity/shape_draw2.h"

namespace {

int EndKind(const sys::RebarShapeVertex& v) { return (v.flags >> 3) & 15; }
int Mode(const sys::RebarShapeVertex& v) { return (v.flags >> 1) & 3; }
int JointType(const sys::RebarShapeVertex& v) { return (v.flags >> 12) & 15; }
bool IsJoint(const sys::RebarShapeVertex& v) { return (v.flags & 1) != 0; }
int Flip(const sys::RebarShapeVertex& v) { return (v.flags >> 7) & 1; }
bool IsHook(int kind) { return (kind >= 1 && kind <= 3) || kind == 14 || kind == 15; }

bool SameText(const sys::RebarShapeVertex& a, const sys::RebarShapeVertex& b) {
    // The text may fill all five places without a terminator; whatever follows a terminator is
    // ignored.
    for (int k = 0; k < 5; ++k) {
        if (a.text[k] != b.text[k])
            return false;
        if (a.text[k] == 0)
            break;
    }
    return true;
}

// Joint, joint type, flip mark and (when flipped) angle of an inner point.
bool SameInnerPoint(const sys::RebarShapeVertex& a, const sys::RebarShapeVertex& b) {
    if (IsJoint(a) != IsJoint(b))
        return false;
    // The type counts only on joints, because a polyline record can keep type bits on a point
    // whose joint bit is clear.
    if (IsJoint(a) && JointType(a) != JointType(b))
        return false;
    if (Flip(a) != Flip(b))
        return false;
    return !Flip(a) || a.angle == b.angle;
}

bool SameSegment(const sys::RebarShapeVertex& a, const sys::RebarShapeVertex& b) {
    return Mode(a) == Mode(b) && a.length == b.length;
}

} // namespace

namespace ShapeRecord {

bool HasRange(const ShapeDraw2& record) {
    // The last item starts no segment, so its mode is not looked at.
    for (int i = 0; i < record.Count() - 1; ++i)
        if (Mode(record.Items()[i]) == 2)
            return true;
    return false;
}

bool SameEnds(const sys::RebarShapeVertex& first1, const sys::RebarShapeVertex& last1,
              const sys::RebarShapeVertex& first2, const sys::RebarShapeVertex& last2) {
    if (EndKind(first1) != EndKind(first2) || EndKind(last1) != EndKind(last2))
        return false;
    // The kinds already match here, so testing the first shape's ends covers both shapes.
    if (!IsHook(EndKind(first1)) || !IsHook(EndKind(last1)))
        return true;
    // An even sum means that the two flips agree within both shapes or differ within both: flips
    // 1,0 against 0,1 add up to 2 and match, 1,0 against 0,0 add up to 1 and do not.
    return (Flip(first1) + Flip(last1) + Flip(first2) + Flip(last2)) % 2 == 0;
}

int CompareForward(const sys::RebarShapeVertex* shape1, const sys::RebarShapeVertex* shape2, int count) {
    if (count <= 0)
        return 1;
    // A full pass of its own, so that a position difference anywhere gives 0 before any other
    // difference can give -1.
    for (int i = 0; i < count; ++i)
        if (shape1[i].x != shape2[i].x || shape1[i].y != shape2[i].y || shape1[i].bulge != shape2[i].bulge)
            return 0;
    if (!SameEnds(shape1[0], shape1[count - 1], shape2[0], shape2[count - 1]))
        return -1;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && i < count - 1 && !SameInnerPoint(shape1[i], shape2[i]))
            return -1;
        if (i < count - 1 && !SameSegment(shape1[i], shape2[i]))
            return -1;
        if (!SameText(shape1[i], shape2[i]))
            return -1;
    }
    return 1;
}

bool CompareReversed(const sys::RebarShapeVertex* shape1, const sys::RebarShapeVertex* shape2, int count) {
    if (count <= 0)
        return true;
    const int n = count;
    // The second shape's ends are swapped, since its last item is met first.
    if (!SameEnds(shape1[0], shape1[n - 1], shape2[n - 1], shape2[0]))
        return false;
    for (int i = 0; i < n; ++i) {
        const sys::RebarShapeVertex& a = shape1[i];
        const sys::RebarShapeVertex& b = shape2[n - 1 - i];
        if (i > 0 && i < n - 1 && !SameInnerPoint(a, b))
            return false;
        if (!SameText(a, b))
            return false;
        // Segment i joins points i and i + 1, which backwards are n - 1 - i and n - 2 - i; the
        // value sits on the lower index. With n = 5 and i = 0, point 4 is compared above but
        // segment 3 here.
        if (i < n - 1 && !SameSegment(a, shape2[n - 2 - i]))
            return false;
    }
    return true;
}

} // namespace ShapeRecord
