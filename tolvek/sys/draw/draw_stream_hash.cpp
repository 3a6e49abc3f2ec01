/*
 * Folds each drawing call into one running 64-bit value: first the call's slot number, then its
 * arguments in a fixed order, all through Add(std::uint64_t). Coordinates go in as passed; the
 * matrix calls are summed up like other calls and never applied to points. Lists and texts put
 * their count in front of their elements, so neighbouring data cannot run together unnoticed.
 * Beside the value, Use notes in reads_ the state a call takes over from before, unless sets_
 * already holds it, and SetColor, SetNormal and SetTextKey fill sets_. Reordering the words of an
 * operation changes its results, so values compare only between runs of the same code.
 */
#include "tolvek/sys/draw/draw_stream_hash.h"

#include <bit>
#include <cwchar>

namespace sys {

// With the default seed the value starts at the constant and not at 0. From 0, a word 0 would
// leave the value at 0, since (0 ^ 0) * k is 0, and leading zero words would go uncounted.
DrawStreamHash::DrawStreamHash(int kind, int renderMode, std::uint64_t seed)
    : kind_(kind), renderMode_(renderMode), value_(seed ^ 0x9E3779B97F4A7C15ull) {}

// The value is multiplied before the next word is mixed in, which makes the result depend on
// order. The multiplier is odd, so from the same value two different words always lead to two
// different values; collisions need at least two differing words.
void DrawStreamHash::Add(std::uint64_t word) {
    // A multiply-xorshift step: cheap, and every bit of the word reaches the whole value.
    value_ = (value_ ^ word) * 0xBF58476D1CE4E5B9ull;
    // Multiplication carries a change only towards higher bits. A change in bit 63 alone stays in
    // bit 63; the shift copies it to bit 32, from where the next multiplication spreads it upwards
    // again.
    value_ ^= value_ >> 31;
}

// Compares bit patterns, with no tolerance: 0.0 and -0.0 give different words, and so do two
// results that differ in the last digit. Float arguments are widened exactly, so equal floats
// still give equal words.
void DrawStreamHash::AddDouble(double value) {
    Add(std::bit_cast<std::uint64_t>(value));
}

void DrawStreamHash::AddText(const wchar_t* text) {
    // A null text gets a word of its own, so it differs from an empty text, which adds the length
    // 0.
    if (text == nullptr) {
        Add(~0ull);
        return;
    }
    // The text must be null-terminated. Its length goes first, so "ab" then "c" differs from "a"
    // then "bc".
    const std::size_t length = std::wcslen(text);
    Add(length);
    for (std::size_t i = 0; i < length; ++i)
        Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(text[i])));
}

// Slot 10 goes in as 0x10A. For pairs such as DrawLine2d and DrawLine2dAlt, which take the same
// arguments, this word is the only difference.
void DrawStreamHash::Op(int slot) {
    Add(static_cast<std::uint64_t>(slot) + 0x100);
}

void DrawStreamHash::Add(const Point2d& p) {
    AddDouble(p.x);
    AddDouble(p.y);
}

void DrawStreamHash::Add(const Point3d& p) {
    AddDouble(p.x);
    AddDouble(p.y);
    AddDouble(p.z);
}

void DrawStreamHash::Add(const PolyVertex* vertices, int count) {
    // The count is sign-extended and goes in before the null check, so a null list with count 3
    // still differs from an empty one. A negative count adds its own word and no vertices.
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(count)));
    if (vertices == nullptr) return;
    for (int i = 0; i < count; ++i) {
        Add(vertices[i].point);
        Add(std::bit_cast<std::uint32_t>(vertices[i].bulge));
    }
}

void DrawStreamHash::SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    Op(2);
    // From here on Use no longer reports the pen. A line before the first SetColor puts kPen into
    // Reads for good; a line after it does not.
    sets_ |= kPen;
    // Packed with red in the lowest byte: red 255, green 128, blue 0 become 0x0080FF.
    Add(static_cast<std::uint64_t>(red) | static_cast<std::uint64_t>(green) << 8 |
        static_cast<std::uint64_t>(blue) << 16);
}

int DrawStreamHash::PushMatrix() {
    Op(3);
    // Answers the depth after the push, 1 for the first one. The depth itself is not summed up,
    // only the calls are.
    return ++depth_;
}

void DrawStreamHash::PopMatrix() {
    Op(4);
    // A pop without a push is still summed up by its slot, but the depth stays at 0.
    if (depth_ > 0) --depth_;
}

void DrawStreamHash::Translate(double dx, double dy, double dz) {
    Op(5);
    Add(Point3d(dx, dy, dz));
}

void DrawStreamHash::TranslateBy(const Point3d& offset) {
    Op(6);
    Add(offset);
}

void DrawStreamHash::Rotate(double angle, const Point3d& axis) {
    Op(7);
    AddDouble(angle);
    Add(axis);
}

void DrawStreamHash::MultMatrix(const Matrix44& matrix) {
    Op(8);
    for (const auto& row : matrix.m)
        for (double v : row) AddDouble(v);
}

void DrawStreamHash::SetEntity(std::uint64_t value) {
    // Counts as a use of the pen and sets nothing in sets_, so a run that starts with SetEntity
    // reports kPen in Reads.
    Op(9);
    Use(kPen);
    Add(value);
}

void DrawStreamHash::DrawLine2d(const Point2d& a, const Point2d& b) {
    Op(10);
    Use(kPen);
    Add(a);
    Add(b);
}

void DrawStreamHash::DrawLine2dAlt(const Point2d& a, const Point2d& b) {
    Op(11);
    Use(kPen);
    Add(a);
    Add(b);
}

void DrawStreamHash::DrawLine3d(const Point3d& a, const Point3d& b) {
    Op(12);
    Use(kPen);
    Add(a);
    Add(b);
}

void DrawStreamHash::DrawLine3dAlt(const Point3d& a, const Point3d& b) {
    Op(13);
    Use(kPen);
    Add(a);
    Add(b);
}

void DrawStreamHash::DrawCircle(const Point3d& center, double radius) {
    Op(14);
    Use(kPen);
    Add(center);
    AddDouble(radius);
}

void DrawStreamHash::DrawArc(const Point3d& center, double radius, double startAngle, double endAngle) {
    Op(15);
    Use(kPen);
    Add(center);
    AddDouble(radius);
    // Angles are not normalised: an arc from 0 to pi and the same arc given one turn later yield
    // different values.
    AddDouble(startAngle);
    AddDouble(endAngle);
}

void DrawStreamHash::DrawPolyline(const Point2d* points, int count, double width, bool closed) {
    Op(16);
    Use(kPen);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(count)));
    for (int i = 0; points != nullptr && i < count; ++i) Add(points[i]);
    AddDouble(width);
    Add(closed ? 1 : 0);
}

void DrawStreamHash::DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) {
    Op(17);
    Use(kPen);
    Add(vertices, count);
    AddDouble(width);
    Add(closed ? 1 : 0);
}

void DrawStreamHash::SetFaceFlags(std::uint64_t flags) {
    Op(18);
    Add(flags);
}

void DrawStreamHash::SetNormal(const Point3d& normal) {
    Op(19);
    sets_ |= kNormal;
    Add(normal);
}

void DrawStreamHash::DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) {
    Op(20);
    // The triangle carries no normal of its own, so it depends on the last SetNormal; without one
    // in this run, kNormal goes into Reads.
    Use(kPen | kNormal);
    Add(a);
    Add(b);
    Add(c);
}

void DrawStreamHash::DrawPolygonWithHoles(const PlanarFace& face) {
    Op(21);
    // Only the pen is taken over, because the face brings the normal of its plane along.
    Use(kPen);
    Add(face.loops.size());
    for (const std::vector<Point3d>& loop : face.loops) {
        // Each loop's size keeps the split visible: one loop of 6 points starts 1, 6, two loops of
        // 3 start 2, 3, even when the points are the same.
        Add(loop.size());
        for (const Point3d& p : loop) Add(p);
    }
    Add(face.plane.normal);
    AddDouble(face.plane.d);
}

void DrawStreamHash::DrawPolygon(const Point3d* points, int count) {
    Op(22);
    Use(kPen | kNormal);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(count)));
    for (int i = 0; points != nullptr && i < count; ++i) Add(points[i]);
}

void DrawStreamHash::DrawArcWall(const Arc2d& arc, double height) {
    Op(23);
    Use(kPen);
    Add(arc.center);
    AddDouble(arc.radius);
    AddDouble(arc.startAngle);
    AddDouble(arc.endAngle);
    AddDouble(height);
}

void DrawStreamHash::DrawArcBand(const Arc2d& arc, double width) {
    Op(24);
    // Unlike DrawArcWall, the flat band is drawn in the current normal, so kNormal counts here as
    // well.
    Use(kPen | kNormal);
    Add(arc.center);
    AddDouble(arc.radius);
    AddDouble(arc.startAngle);
    AddDouble(arc.endAngle);
    AddDouble(width);
}

void DrawStreamHash::DrawCylinder(const Point3d& baseCenter, double radius, double height) {
    Op(25);
    Use(kPen);
    Add(baseCenter);
    AddDouble(radius);
    AddDouble(height);
}

void DrawStreamHash::SetTextKey(std::uint64_t key) {
    Op(26);
    sets_ |= kTextKey;
    Add(key);
}

void DrawStreamHash::DrawText(const Point3d& position, const wchar_t* text, float height, float angle,
                              int alignment, float widthFactor) {
    Op(27);
    // A text depends on both the pen and the last SetTextKey; either one not set earlier in this
    // run is reported by Reads.
    Use(kPen | kTextKey);
    Add(position);
    AddText(text);
    AddDouble(height);
    AddDouble(angle);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(alignment)));
    AddDouble(widthFactor);
}

void DrawStreamHash::DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                                    int alignment, float widthFactor, float linePitch) {
    Op(28);
    Use(kPen | kTextKey);
    Add(position);
    AddText(text);
    AddDouble(height);
    AddDouble(angle);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(alignment)));
    AddDouble(widthFactor);
    AddDouble(linePitch);
}

void DrawStreamHash::DrawTube(double radius, double innerBendRadius, const Point3d* points, int count,
                              int segments, bool textured) {
    Op(29);
    Use(kPen);
    AddDouble(radius);
    AddDouble(innerBendRadius);
    // The count goes in as given, so -1 with one point differs from 1 with the same point.
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(count)));
    // count -1: one point carrying the bend's angles.
    const int n = count == -1 ? 1 : count;
    for (int i = 0; points != nullptr && i < n; ++i) Add(points[i]);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(segments)));
    Add(textured ? 1 : 0);
}

void DrawStreamHash::DrawBulgeTube(const PolyVertex* vertices, int count, double radius, double innerBendRadius,
                                   int startHook, int endHook, int segments, bool textured) {
    Op(30);
    Use(kPen);
    // The count has no special value here: -1 adds only its own word, where DrawTube would also
    // add a point.
    Add(vertices, count);
    AddDouble(radius);
    AddDouble(innerBendRadius);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(startHook)));
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(endHook)));
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(segments)));
    Add(textured ? 1 : 0);
}

void DrawStreamHash::DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter,
                                         double innerBendRadius, int startHook, int endHook, bool tagParts) {
    Op(31);
    Use(kPen);
    Add(vertices, count);
    AddDouble(barDiameter);
    AddDouble(innerBendRadius);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(startHook)));
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(endHook)));
    Add(tagParts ? 1 : 0);
}

void DrawStreamHash::DrawBandOutline(const float* xyBulge, int count, int startCode, int endCode, float radius,
                                     float width) {
    Op(32);
    Use(kPen);
    // (x, y, bulge) triples.
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(count)));
    // Reads 3 * count floats, so a count of 4 needs an array of 12. The count is the number of
    // triples, not of floats.
    for (int i = 0; xyBulge != nullptr && i < 3 * count; ++i) Add(std::bit_cast<std::uint32_t>(xyBulge[i]));
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(startCode)));
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(endCode)));
    AddDouble(radius);
    AddDouble(width);
}

void DrawStreamHash::DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap,
                                   double overshoot, double tickSize, const wchar_t* textTemplate,
                                   double textHeight, double textOffset, std::int32_t color, double scale) {
    Op(33);
    Use(kPen);
    Add(p1);
    Add(p2);
    Add(p3);
    AddDouble(gap);
    AddDouble(overshoot);
    AddDouble(tickSize);
    // The template goes in unexpanded. The measured length needs no word of its own, as it follows
    // from the points and the scale.
    AddText(textTemplate);
    AddDouble(textHeight);
    AddDouble(textOffset);
    // The colour word affects the value only; sets_ is left alone, so a dimension does not count
    // as setting the pen.
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(color)));
    AddDouble(scale);
}

void DrawStreamHash::DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle,
                                     double gap, double overshoot, double tickSize, const wchar_t* textTemplate,
                                     double textHeight, double textOffset, std::int32_t color, double scale) {
    Op(34);
    Use(kPen);
    Add(p1);
    Add(p2);
    Add(p3);
    // The direction angle is the one argument DrawDimension lacks; the other words follow in the
    // same order as there.
    AddDouble(angle);
    AddDouble(gap);
    AddDouble(overshoot);
    AddDouble(tickSize);
    AddText(textTemplate);
    AddDouble(textHeight);
    AddDouble(textOffset);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(color)));
    AddDouble(scale);
}

void DrawStreamHash::DrawPolyline2d(const PolyVertex* vertices, int count, int fillType, double opacity) {
    Op(35);
    Use(kPen | kNormal);
    Add(vertices, count);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(fillType)));
    AddDouble(opacity);
}

void DrawStreamHash::FillPolygon2d(const Point2d* points, int count, int fillType, double value) {
    Op(36);
    Use(kPen | kNormal);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(count)));
    for (int i = 0; points != nullptr && i < count; ++i) Add(points[i]);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(fillType)));
    AddDouble(value);
}

void DrawStreamHash::DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width,
                                   float reserved, double opacity) {
    Op(37);
    Use(kPen | kNormal);
    Add(p1);
    Add(p2);
    AddDouble(bulge);
    AddDouble(width);
    // Summed up like the other arguments, so two calls that differ only here give different
    // values.
    AddDouble(reserved);
    AddDouble(opacity);
}

void DrawStreamHash::DrawVertexBuffer(const PatternFill& fill) {
    Op(38);
    Use(kPen | kNormal);
    // The count goes in even when points is null, so the two cases stay apart.
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(fill.count)));
    for (int i = 0; fill.points != nullptr && i < fill.count; ++i) Add(fill.points[i]);
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(fill.pattern)));
}

void DrawStreamHash::DrawSphere(const Point3d& center, double radius, int segments) {
    Op(39);
    Use(kPen);
    Add(center);
    AddDouble(radius);
    // The same sphere cut into a different number of segments counts as a different drawing.
    Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(segments)));
}

} // namespace sys
