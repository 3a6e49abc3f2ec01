/*
 * Turns the path of a reinforcing bar into shape records and passes them to the visitor's
 * Polyline. DescribeBarSketch first tries DescribeStandardBarShape, which takes the longest
 * segment as the main one and describes the bends before and after it by a start and an end code;
 * when that returns false the visitor has not been called, and the path goes out as a free
 * polyline. DescribeStirrupSketch lays the shape level, marks repeated sides and works out the
 * hook sides; DescribePolygonStirrup places the path and hands over to it. A record's flags and
 * length pack several values, so bits are masked rather than overwritten.
 */
#include "plugins/pellimor/geometry/bar_shape_sketches.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/pellimor/geometry/segment_measures.h"

namespace pellimor {

namespace {

constexpr double kBarShapeSketchesPi = 3.141592653589793;

sys::Point2d Unit(const sys::Point2d& v) {
    return v.Normalized();
}

std::uint8_t BendAngle(double cosine) {
    const double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / kBarShapeSketchesPi;
    return static_cast<std::uint8_t>(180 - static_cast<int>(std::floor(degrees)));
}

// The length sits in the lower 32 bits and the upper half stays as it was. Going through uint32
// keeps the sign of a negative length from spilling into that half.
void SetLength(sys::RebarShapeVertex& record, int length) {
    record.length = static_cast<std::int64_t>(static_cast<std::uint32_t>(length)) |
                    (record.length & static_cast<std::int64_t>(0xFFFFFFFF00000000ULL));
}

void SetTwoLengths(sys::RebarShapeVertex& record, int length, int second) {
    // Bits 1 and 2 are cleared first because kRepeatedLength is set through the same mask; the
    // second length then fills the upper 32 bits.
    record.flags = static_cast<std::uint16_t>((record.flags & ~0x6) | kTwoLengths);
    record.length =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(second)) << 32) |
                                  static_cast<std::uint32_t>(length));
}

// Gives the partner code for a bend on the other side of the main segment. A code without a
// partner, such as 0 for no bend, comes back unchanged.
int TurnSingle(int code) {
    switch (code) {
    case 2:
        return 1;
    case 4:
        return 3;
    case 18:
        return 19;
    default:
        return code;
    }
}

int TurnDouble(int code) {
    switch (code) {
    case 6:
        return 5;
    case 8:
        return 7;
    case 12:
        return 11;
    case 14:
        return 13;
    default:
        return code;
    }
}

// Lengths beyond the list count as 0.
int LengthAt(const std::vector<int>& lengths, std::size_t i) {
    return i < lengths.size() ? lengths[i] : 0;
}

// Record i takes length i, for the first `kept` records while the lengths last; segments
// with a second length (a two-vertex path with 3 lengths, or 2n - 2 lengths) get both.
void FillLengths(std::vector<sys::RebarShapeVertex>& records, const std::vector<int>& lengths,
                 std::size_t kept) {
    const std::size_t n = records.size();
    for (std::size_t i = 0; i < kept && i < n && i < lengths.size(); ++i)
        SetLength(records[i], lengths[i]);
    if (n == 2 && lengths.size() == 3) {
        SetTwoLengths(records[0], lengths[0], lengths[1]);
    } else if (n >= 2 && lengths.size() == 2 * n - 2) {
        // The second lengths follow the n - 1 first ones: with 4 vertices and 6 lengths, segment 0
        // pairs lengths 0 and 3. A second length of 0 leaves the segment with one.
        for (std::size_t i = 0; i + 1 < n && i < kept; ++i) {
            if (lengths[n - 1 + i] != 0) SetTwoLengths(records[i], lengths[i], lengths[n - 1 + i]);
        }
    }
}

std::vector<sys::Point2d> Points(const std::vector<sys::PolyVertex>& path) {
    std::vector<sys::Point2d> points;
    for (const sys::PolyVertex& v : path)
        points.push_back(v.point);
    return points;
}

} // namespace

void SetEndHookCodes(sys::RebarShapeVertex* records, int count, int startCode, int endCode) {
    if (records == nullptr || count < 1) return;
    // The hook code takes four bits from bit 3 up, so its size has to stay within 15, and a minus
    // sign goes into kTurnedOrAngle: -3 gives 0x18 and the flag. With a single record the end code
    // replaces the start code in those bits.
    const auto set = [](sys::RebarShapeVertex& record, int code) {
        record.flags = static_cast<std::uint16_t>((record.flags & ~0x78) | ((std::abs(code) & 0xF) << 3));
        if (code < 0) record.flags |= kTurnedOrAngle;
    };
    set(records[0], startCode);
    set(records[count - 1], endCode);
}

void DescribeSingleBend(const sys::Point2d v[3], const int lengths[2], sys::RebarShapeVertex records[2],
                        int& code) {
    // Both directions point away from the corner v[1], so about 0 is a right angle, a positive
    // cosine a sharp bend back and a negative one a slight bend. For c = -0.6 the code is 4 and
    // the angle 180 - 126 = 54, stored in the corner's own record.
    const double c = Unit(v[2].Subtract(v[1])).Dot(Unit(v[0].Subtract(v[1])));
    SetLength(records[0], lengths[0]);
    SetLength(records[1], lengths[1]);
    if (std::fabs(c) < 0.01) {
        code = 2;
        return;
    }
    code = c > 0 ? 18 : 4;
    records[1].angle = BendAngle(c);
    records[1].flags |= kTurnedOrAngle | kAngleGiven;
    if (c < 0) records[1].flags |= kObtuseBend;
}

bool DescribeDoubleBend(const sys::Point2d v[4], const int lengths[3], sys::RebarShapeVertex records[3],
                        int& code) {
    const sys::Point2d back = Unit(v[0].Subtract(v[1]));
    const sys::Point2d middle = Unit(v[2].Subtract(v[1]));
    const sys::Point2d last = Unit(v[3].Subtract(v[2]));
    const double a = middle.Dot(back);
    const double b = last.Dot(middle);
    // A right angle at v[1] needs another at v[2]. Outer legs pointing the same way form a U (12),
    // opposite ones a Z (8).
    if (std::fabs(a) < 0.01) {
        if (std::fabs(b) >= 0.01) return false;
        code = last.Subtract(back).LengthSquared() < 0.01 ? 12 : 8;
    } else if (a >= 0.01) {
        return false;
    } else {
        // After an obtuse angle at v[1], the last leg must run parallel to the first (6) or square
        // to it (14). Each refusal comes before the first write, so records and code are untouched
        // on false.
        const double e = back.Dot(last);
        if (std::fabs(e) > 0.99)
            code = 6;
        else if (std::fabs(e) < 0.01)
            code = 14;
        else
            return false;
        records[2].angle = BendAngle(a);
        records[2].flags |= kTurnedOrAngle | kObtuseBend | kAngleGiven;
    }
    for (int i = 0; i < 3; ++i)
        SetLength(records[i], lengths[i]);
    return true;
}

bool DescribeStandardBarShape(const std::vector<sys::PolyVertex>& path, const std::vector<int>& lengths,
                              sys::ZrRebarBase::Perform& visitor, int startHook, int endHook) {
    const std::size_t n = path.size();
    // The ends must be at least 10 apart, which keeps closed paths out.
    if (n < 2 || path.front().point.Subtract(path.back().point).LengthSquared() < 100) return false;
    for (const sys::PolyVertex& v : path) {
        if (std::fabs(v.bulge) > 0.001) return false;
    }
    const std::vector<sys::Point2d> v = Points(path);
    int longest = -1;
    double longestLength = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double length = v[i + 1].Subtract(v[i]).Length();
        // The strict comparison lets the first of equally long segments win, so an L with equal
        // legs has its bend in the end code.
        if (length > longestLength) {
            longestLength = length;
            longest = static_cast<int>(i);
        }
    }
    // Padding with zeros lets the bend functions read up to three lengths from their offset even
    // when the list is short.
    std::vector<int> len(n + 1, 0);
    for (std::size_t i = 0; i < len.size(); ++i)
        len[i] = LengthAt(lengths, i);
    std::vector<sys::RebarShapeVertex> records(n);
    int startCode = 0;
    int endCode = 0;
    switch (n) {
    case 2:
        SetLength(records[0], len[0]);
        break;
    case 3:
        if (longest == 1) {
            DescribeSingleBend(v.data(), len.data(), records.data(), startCode);
            if (Cross2d(v[1], v[2], v[0]) < 0) startCode = TurnSingle(startCode);
        } else if (longest == 0) {
            DescribeSingleBend(v.data(), len.data(), records.data(), endCode);
            if (Cross2d(v[0], v[1], v[2]) < 0) endCode = TurnSingle(endCode);
        } else {
            return false;
        }
        break;
    case 4:
        if (longest != 1) return false;
        DescribeSingleBend(v.data(), len.data(), records.data(), startCode);
        // The offset of 1 puts the second corner's angle into record 2; record 1 gets the same
        // length twice.
        DescribeSingleBend(v.data() + 1, len.data() + 1, records.data() + 1, endCode);
        if (Cross2d(v[1], v[2], v[0]) < 0) startCode = TurnSingle(startCode);
        if (Cross2d(v[1], v[2], v[3]) < 0) endCode = TurnSingle(endCode);
        break;
    case 5: {
        std::vector<sys::RebarShapeVertex> tried(n);
        // Four segments have no middle one: the longest has either one leg before it and two
        // after, or the reverse.
        if (longest == 1 && DescribeDoubleBend(v.data() + 1, len.data() + 1, tried.data() + 1, endCode)) {
            DescribeSingleBend(v.data(), len.data(), tried.data(), startCode);
            if (Cross2d(v[1], v[2], v[0]) < 0) startCode = TurnSingle(startCode);
            if (Cross2d(v[1], v[2], v[3]) < 0) endCode = TurnDouble(endCode);
        } else {
            tried.assign(n, sys::RebarShapeVertex());
            if (longest != 2 || !DescribeDoubleBend(v.data(), len.data(), tried.data(), startCode))
                return false;
            DescribeSingleBend(v.data() + 2, len.data() + 2, tried.data() + 2, endCode);
            if (Cross2d(v[2], v[3], v[4]) < 0) endCode = TurnSingle(endCode);
            if (Cross2d(v[2], v[3], v[1]) < 0) startCode = TurnDouble(startCode);
        }
        records = tried;
        break;
    }
    case 6:
        if (longest != 2) return false;
        if (!DescribeDoubleBend(v.data(), len.data(), records.data(), startCode) ||
            !DescribeDoubleBend(v.data() + 2, len.data() + 2, records.data() + 2, endCode))
            return false;
        if (Cross2d(v[2], v[3], v[1]) < 0) startCode = TurnDouble(startCode);
        if (Cross2d(v[2], v[3], v[4]) < 0) endCode = TurnDouble(endCode);
        // Compares the listed lengths, not those of the path. With returning legs of 1100 each and
        // a middle of 1000, 2000 < 2200 refuses the shape, and DescribeBarSketch then draws it as
        // a free polyline.
        if (startCode == 12 && endCode == 12 && len[1] == len[3] && 2 * len[2] < len[0] + len[4])
            return false;
        break;
    default:
        return false;
    }
    SetEndHookCodes(records.data(), static_cast<int>(n), startHook, endHook);
    visitor.Polyline(records.data(), static_cast<int>(n), startCode, endCode);
    return true;
}

void DescribeBarSketch(const std::vector<sys::PolyVertex>& path, const std::vector<int>& lengths,
                       sys::ZrRebarBase::Perform& visitor, int startHook, int endHook, int height) {
    if (path.empty()) return;
    if (DescribeStandardBarShape(path, lengths, visitor, startHook, endHook)) return;
    double minX = path.front().point.x;
    double minY = path.front().point.y;
    for (const sys::PolyVertex& v : path) {
        minX = std::min(minX, v.point.x);
        minY = std::min(minY, v.point.y);
    }
    std::vector<sys::RebarShapeVertex> records(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The path is shifted and flipped but not scaled. With y running downwards, at a height of
        // 100 the lowest point gets y 88 and one 30 above it 58. The flip reverses the turn of
        // arcs, hence the negated bulge.
        records[i].x = static_cast<float>(path[i].point.x - minX + 25);
        records[i].y = static_cast<float>(height - 12 - (path[i].point.y - minY));
        records[i].bulge = -path[i].bulge;
    }
    FillLengths(records, lengths, records.size());
    SetEndHookCodes(records.data(), static_cast<int>(records.size()), startHook, endHook);
    visitor.Polyline(records.data(), static_cast<int>(records.size()), kFreePolylineCode, kFreePolylineCode);
}

void DescribeStirrupSketch(const std::vector<sys::PolyVertex>& path, const std::vector<int>& lengths,
                           sys::ZrRebarBase::Perform& visitor, int startHook, int endHook) {
    const std::size_t n = path.size();
    if (n == 0) return;
    std::vector<sys::PolyVertex> copy = path;
    const std::size_t segments = n - 1;
    const auto straight = [&copy](std::size_t i) { return std::fabs(copy[i].bulge) <= 0.001; };
    const auto direction = [&copy](std::size_t i) { return Unit(copy[i + 1].point.Subtract(copy[i].point)); };
    std::vector<sys::Point2d> collected;
    for (std::size_t i = 0; i < segments; ++i) {
        // Wraps round, so the last segment is checked against the first.
        const std::size_t next = (i + 1) % segments;
        if (straight(i) && straight(next)) collected.push_back(direction(i));
    }
    int k = -1;
    for (std::size_t i = 0; i < collected.size() && k < 0; ++i) {
        for (std::size_t j = i + 1; j < collected.size(); ++j) {
            // Parallel in either sense, within about 8 degrees. The first direction with such a
            // partner is the one laid level further down.
            if (std::fabs(collected[i].Dot(collected[j])) > 0.99) {
                k = static_cast<int>(i);
                break;
            }
        }
    }
    const bool closed = n >= 2 && copy.front().point.Subtract(copy.back().point).LengthSquared() < 10;
    const auto parallelSides = [&](std::size_t sides, std::size_t apart) {
        // A closed path repeats its first point, so six sides mean seven points.
        if (!closed || n != sides + 1) return false;
        for (std::size_t m = 0; m < apart; ++m) {
            if (std::fabs(direction(m).Cross(direction(m + apart))) >= 0.01) return false;
        }
        return true;
    };
    const bool hexagon = parallelSides(6, 3);
    const bool octagon = !hexagon && parallelSides(8, 4);
    double turn = 0;
    if (hexagon || octagon) {
        const std::size_t apart = hexagon ? 3 : 4;
        double widest = 0, tallest = 0;
        for (std::size_t m = 0; m < apart; ++m) {
            const sys::Point2d across = copy[m + apart].point.Subtract(copy[m].point);
            // Whole units are compared, so 300.9 against 300.2 counts as equal and does not turn
            // the shape.
            widest = std::max(widest, std::trunc(std::fabs(across.x)));
            tallest = std::max(tallest, std::trunc(std::fabs(across.y)));
        }
        if (widest < tallest) turn = kBarShapeSketchesPi / 2;
    } else if (k >= 0) {
        // A side at 30 degrees is turned by -30, which lays it along the x axis.
        turn = -collected[static_cast<std::size_t>(k)].Angle();
    }
    if (turn != 0) {
        for (sys::PolyVertex& v : copy)
            v.point = v.point.Rotated(turn);
    }

    std::vector<sys::RebarShapeVertex> records(n);
    for (std::size_t i = 0; i < n; ++i) {
        records[i].x = static_cast<float>(copy[i].point.x);
        records[i].y = static_cast<float>(-copy[i].point.y);
        records[i].bulge = -copy[i].bulge;
    }
    // In a hexagon, records 3 to 6 hold 0 to 3 in place of a length: the index of the record three
    // before. FillLengths has to stop at repeatFrom, or it would overwrite these indices.
    const std::size_t repeatFrom = hexagon ? 3 : octagon ? 4 : n;
    for (std::size_t i = repeatFrom; i < n; ++i) {
        records[i].flags = static_cast<std::uint16_t>((records[i].flags & ~0x6) | kRepeatedLength);
        records[i].length = static_cast<std::int64_t>(i - repeatFrom);
    }
    FillLengths(records, lengths, repeatFrom);

    const auto turnsClockwise = [](const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c) {
        // Twice the signed area of the triangle; the cross product test leaves out corners that
        // are almost straight.
        const double sum = (a.x * b.y - b.x * a.y) + (b.x * c.y - c.x * b.y) + (c.x * a.y - a.x * c.y);
        return sum <= 0 && std::fabs(Unit(a.Subtract(b)).Cross(Unit(b.Subtract(c)))) > 0.01;
    };
    if (n >= 3) {
        // This has to come before setHook, where a negative code flips the flag found here, while
        // SetEndHookCodes just sets it. A negative code at a clockwise corner thus ends with the
        // flag clear.
        if (startHook != 0 && turnsClockwise(copy[0].point, copy[1].point, copy[2].point))
            records.front().flags |= kTurnedOrAngle;
        if (endHook != 0 && turnsClockwise(copy[n - 1].point, copy[n - 2].point, copy[n - 3].point))
            records.back().flags |= kTurnedOrAngle;
    }
    const auto setHook = [](sys::RebarShapeVertex& record, int code) {
        record.flags = static_cast<std::uint16_t>((record.flags & ~0x78) | ((std::abs(code) & 0xF) << 3));
        if (code < 0) record.flags ^= kTurnedOrAngle;
    };
    setHook(records.front(), startHook);
    setHook(records.back(), endHook);
    visitor.Polyline(records.data(), static_cast<int>(n), kFreePolylineCode, kFreePolylineCode);
}

void DescribePolygonStirrup(const std::vector<sys::PolyVertex>& path, const std::vector<int>& lengths,
                            sys::ZrRebarBase::Perform& visitor, int startHook, int endHook,
                            const sys::Matrix44& placement) {
    // A mirroring placement turns every arc the other way round.
    const bool mirrors = placement.m[0][0] * placement.m[1][1] - placement.m[0][1] * placement.m[1][0] <= 0;
    std::vector<sys::PolyVertex> plan = path;
    for (sys::PolyVertex& v : plan) {
        v.point = placement.TransformVector2d(v.point);
        if (mirrors) v.bulge = -v.bulge;
    }
    DescribeStirrupSketch(plan, lengths, visitor, startHook, endHook);
}

} // namespace pellimor
