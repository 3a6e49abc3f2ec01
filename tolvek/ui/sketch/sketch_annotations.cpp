// Value texts, joint and end symbols, angle figures and labels of a rebar sketch.
#include "tolvek/ui/sketch/sketch_annotations.h"

#include <cstdio>

namespace ui {
namespace {

// Turns vertex values into text and places texts, joint marks and end marks along the straight and
// arc runs of a bar. The run functions divide a run into equal pieces, label them, then write the
// joint positions back into the vertices and mark them there. Each text goes out after a SetTag of
// its own, which is how the picking and hiding composites recognise it. The align numbers combine
// a horizontal part in bits 0 and 1 with a vertical part in bits 2 and 3.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

Vec2f AnnotationAt(const SketchVertex& v) {
    return {v.x, v.y};
}

// In degrees; a text at such an angle would read upside down or nearly so, and callers take 180
// off. 180 becomes 0, while 67 and 247 themselves stay.
bool Flipped(float angle) {
    return angle > 67 && angle < 247;
}

void SketchAnnotationsLine(SketchContext::Composite* t, std::uint32_t colour, float width, Vec2f a, Vec2f b) {
    t->DrawLine(colour, width, a.x, a.y, b.x, b.y);
}

void ValueText(SketchContext::Composite* target, SketchFont font, const SketchVertex& vertex, float x,
               float y, float angle, int align, int decimals) {
    wchar_t text[50];
    const int length = vertex.FormatValue(decimals, text);
    target->DrawText(text, length, kBlack, font, x, y, angle, align);
}

} // namespace

// Writes value divided by ten to the power decimals, without trailing zeros: with 2 decimals 1250
// gives 12.5, 1200 gives 12 and 5 gives 0.05. Decimals are held to 0 to 10, so at most 11 digits,
// a point and the closing zero are written.
int FormatFixed(int value, int decimals, wchar_t* out) {
    if (value == 0) {
        out[0] = L'0';
        out[1] = 0;
        return 1;
    }
    if (decimals < 0) decimals = 0;
    if (decimals > 10) decimals = 10;
    std::uint32_t u = static_cast<std::uint32_t>(value);
    wchar_t reversed[24];
    int n = 0;
    int digits = 0;
    // Running to decimals + 1 digits supplies the zeros after the point and the one before it when
    // the value is small.
    while (u != 0 || digits < decimals + 1) {
        if (digits == decimals && decimals > 0) reversed[n++] = L'.';
        reversed[n++] = static_cast<wchar_t>(L'0' + u % 10);
        u /= 10;
        ++digits;
    }
    // reversed holds the fraction first: drop its trailing zeros, then a bare point.
    int skip = 0;
    if (decimals > 0) {
        while (skip < decimals && reversed[skip] == L'0')
            ++skip;
        // The whole fraction was zeros, so the point stored next is dropped too.
        if (skip == decimals) ++skip;
    }
    int length = 0;
    for (int i = n - 1; i >= skip; --i)
        out[length++] = reversed[i];
    out[length] = 0;
    return length;
}

// The format must take exactly one int. The result is widened byte by byte, which suits plain
// ASCII formats. Up to 49 characters and a zero are written, so the buffer needs 50 unless the
// format is known to give less.
int FormatInt(wchar_t* buffer, const char* format, int value) {
    char narrow[50];
    int n = std::snprintf(narrow, sizeof narrow, format, value);
    if (n < 0) n = 0;
    // snprintf returns the length the full text would have had, which can exceed what it stored.
    if (n > 49) n = 49;
    for (int i = 0; i < n; ++i)
        buffer[i] = static_cast<wchar_t>(static_cast<unsigned char>(narrow[i]));
    buffer[n] = 0;
    return n;
}

// Kind 1 joins the values with a star, the second as a plain integer; kind 2 makes a range such as
// 1000~2000. A zero part is left out, and equal ends collapse to one number. Any other kind gives
// an empty text of length 0.
int SketchVertex::FormatValue(int decimals, wchar_t* out) const {
    const int v1 = value;
    const int v2 = value2;
    switch (ValueKind()) {
    case 0:
        return FormatFixed(v1, decimals, out);
    case 1:
        if (v2 != 0) {
            int n = FormatFixed(v1, decimals, out);
            out[n++] = L'*';
            return n + FormatInt(out + n, "%d", v2);
        }
        return FormatFixed(v1, decimals, out);
    case 2:
        if (v1 == v2 || v1 == 0) return FormatFixed(v2, decimals, out);
        if (v2 != 0) {
            int n = FormatFixed(v1, decimals, out);
            out[n++] = L'~';
            return n + FormatFixed(v2, decimals, out + n);
        }
        return FormatFixed(v1, decimals, out);
    default:
        out[0] = 0;
        return 0;
    }
}

void DrawValueLabel(SketchContext::Composite* target, SketchFont font, Vec2f u, float x, float y, float angle,
                    const SketchVertex& vertex, int tag, int decimals) {
    target->SetTag(tag);
    // 9 centres the text above the anchor; 1, set further down, centres it below.
    int align = 9;
    const bool steep = (angle > 20 && angle < 160) || (angle > 200 && angle < 340);
    if (vertex.Upright() && steep) {
        angle = 0;
        // Here right means right-aligned, so the text lies left of the line. A run going down the
        // screen without LabelBelow gets align 4 and starts 2 units to the right of it.
        const bool right = (u.y < 0 && !vertex.LabelBelow()) || (u.y >= 0 && vertex.LabelBelow());
        align = right ? 6 : 4;
        x += right ? -2.0f : 2.0f;
    } else {
        // The side is chosen apart from the turn, so above and below are meant as the turned text
        // reads.
        if (Flipped(angle)) angle -= 180;
        if (vertex.LabelBelow()) align = 1;
    }
    ValueText(target, font, vertex, x, y, angle, align, decimals);
}

// Follows the tangent even where steep; unlike DrawValueLabel it does not consult Upright.
void DrawArcValueLabel(SketchContext::Composite* target, const SketchVertex& vertex, Vec2f anchor,
                       SketchFont font, float angle, bool below, int tag, int decimals) {
    if (Flipped(angle)) angle -= 180;
    target->SetTag(tag);
    ValueText(target, font, vertex, anchor.x, anchor.y, angle, below ? 1 : 9, decimals);
}

// Vertices first to last - 1 carry the values of the pieces, and those between first and last are
// joints. Pieces get equal lengths whatever their values: a run of 90 with 3 pieces has its labels
// at 15, 45 and 75 and its joints at 30 and 60. v[first] must already have its position, since
// everything is measured from it.
void DrawStraightRunLabels(SketchContext::Composite* target, SketchFont font, Vec2f u, float length,
                           SketchVertex* v, int first, int last, int tag, int decimals) {
    const float angle = DegreesOf(NormalizeAngle(u.Angle()));
    const Vec2f origin = AnnotationAt(v[first]);
    const int pieces = last - first;
    if (pieces <= 1) {
        // labelPos runs from -1 at the start through 0 in the middle to 1 at the end: 0.5 on a
        // length of 100 gives 75.
        const Vec2f anchor = origin + u * ((length / 2) * (1 + v[first].labelPos));
        DrawValueLabel(target, font, u, anchor.x, anchor.y, angle, v[first], tag, decimals);
        return;
    }
    const float p = length / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const Vec2f anchor =
            origin + u * (p * static_cast<float>(i)) + u * ((p / 2) * (1 + v[first + i].labelPos));
        DrawValueLabel(target, font, u, anchor.x, anchor.y, angle, v[first + i], tag + i, decimals);
    }
    for (int i = 0; i + 1 < pieces; ++i) {
        const Vec2f j = origin + u * (p * static_cast<float>(i + 1));
        SketchVertex& joint = v[first + i + 1];
        // Stored in the caller's vertex, so the joint's place on the run is known after drawing.
        joint.x = j.x;
        joint.y = j.y;
        DrawJointMark(target, u, j, joint.JointType());
        DrawVertexLabel(target, font, joint, j, angle, -u.Perp(), tag + i + 1);
    }
}

// The counterpart for arcs, dividing the sweep instead of a length; a negative sweep carries
// through step. Labels sit at mid-piece and labelPos is not used. With sweep 1.5 and 3 pieces they
// are at 0.25, 0.75 and 1.25 past the start, the joints at 0.5 and 1.0.
void DrawArcRunLabels(SketchContext::Composite* target, SketchFont font, const SketchArc& arc,
                      SketchVertex* v, int first, int last, int tag, int decimals) {
    // At least one piece, which also keeps the division below from dividing by zero.
    const int pieces = last - first > 0 ? last - first : 1;
    const float step = arc.sweep / static_cast<float>(pieces);
    const Vec2f centre{arc.cx, arc.cy};
    for (int i = 0; i < pieces; ++i) {
        const float a = arc.start + step * static_cast<float>(i) + step / 2;
        const Vec2f r = Vec2f::FromAngle(a);
        const Vec2f anchor = centre + r * arc.radius;
        const float angle = DegreesOf(NormalizeAngle(r.Perp().Angle()));
        const SketchVertex& vertex = v[first + i];
        DrawArcValueLabel(target, vertex, anchor, font, angle, vertex.LabelBelow(), tag + i, decimals);
    }
    for (int i = 0; i + 1 < pieces; ++i) {
        const Vec2f r = Vec2f::FromAngle(arc.start + step * static_cast<float>(i + 1));
        const Vec2f j = centre + r * arc.radius;
        SketchVertex& joint = v[first + i + 1];
        joint.x = j.x;
        joint.y = j.y;
        DrawJointMark(target, r.Perp(), j, joint.JointType());
        DrawVertexLabel(target, font, joint, j, DegreesOf(NormalizeAngle(r.Perp().Angle())), r, tag + i + 1);
    }
}

void DrawVertexLabel(SketchContext::Composite* target, SketchFont font, const SketchVertex& vertex, Vec2f p,
                     float angle, Vec2f n, int tag) {
    if (!vertex.HasLabel()) return;
    wchar_t text[6];
    int length = 0;
    // Stops after 5 characters, leaving room in text for the closing zero.
    while (length < 5 && vertex.label[length] != 0) {
        text[length] = static_cast<wchar_t>(vertex.label[length]);
        ++length;
    }
    text[length] = 0;
    // Align 1 hangs the text from p, and half a turn hangs it to the other side, so the gap of 3
    // units changes side as well.
    if (Flipped(angle)) {
        p = p + n * 3;
        angle -= 180;
    } else {
        p = p - n * 3;
    }
    // Replaces bits 8 to 15, which PickText_Composite compares when it searches by tag, and keeps
    // the piece index in the low byte.
    target->SetTag((tag & ~0xFF00) | kTagText);
    target->DrawText(text, length, kBlack, font, p.x, p.y, angle, 1);
}

// Draws the mark centred on j along the unit direction u. White parts go over black ones already
// painted, so the order of the calls matters.
void DrawJointMark(SketchContext::Composite* target, Vec2f u, Vec2f j, int type) {
    const Vec2f m{u.y, -u.x};
    auto tick = [&](Vec2f x) { SketchAnnotationsLine(target, kBlack, 1, x - m * 3, x + m * 3); };
    switch (type) {
    case kJointCoupler:
    case kJointReverseCoupler:
        SketchAnnotationsLine(target, kBlack, 6, j - u * 5, j + u * 5);
        // A white bar 4 wide over one half of the black 6 leaves a rim of 1 on both sides, so that
        // half looks hollow.
        if (type == kJointReverseCoupler) SketchAnnotationsLine(target, kWhite, 4, j, j + u * 4);
        break;
    case kJointButtWeld:
        target->FillDot(kBlack, j.x, j.y, 4);
        SketchAnnotationsLine(target, kWhite, 1, j + u.Perp() * 3, j + m * 3);
        break;
    case kJointSingleWeld:
    case kJointDoubleWeld: {
        // The bar slants across the joint: for u (1,0) it runs from 5 back and 2 up to 5 ahead and
        // 2 down.
        const Vec2f a = j - u * 5 + m * 2;
        const Vec2f b = j + u * 5 - m * 2;
        SketchAnnotationsLine(target, kBlack, 6, a, b);
        SketchAnnotationsLine(target, kWhite, 1, a, b);
        break;
    }
    case kJointColdSleeve:
        SketchAnnotationsLine(target, kBlack, 4, j - u * 5, j + u * 5);
        target->FillDot(kBlack, (j - u * 2).x, (j - u * 2).y, 3);
        target->FillDot(kBlack, (j + u * 2).x, (j + u * 2).y, 3);
        break;
    default: // a lap, and any type not known
        SketchAnnotationsLine(target, kBlack, 4, j - u * 5, j + u * 5);
        tick(j - u * 5);
        tick(j + u * 5);
        tick(j);
        break;
    }
}

// Coupler and thread marks reach from the vertex along u, up to 11 units. An unknown type draws no
// mark, but the vertex label is still drawn.
void DrawEndMark(SketchContext::Composite* target, const SketchVertex& vertex, Vec2f u, int type,
                 SketchFont font, int tag) {
    const Vec2f p = AnnotationAt(vertex);
    const Vec2f m{u.y, -u.x};
    switch (type) {
    case kEndCoupler:
    case kEndReverseCoupler:
        SketchAnnotationsLine(target, kBlack, 6, p, p + u * 10);
        if (type == kEndReverseCoupler) SketchAnnotationsLine(target, kWhite, 4, p + u, p + u * 5);
        break;
    case kEndStraightThread:
    case kEndLongThread:
        for (float along : {0.0f, 4.0f, 8.0f})
            SketchAnnotationsLine(target, kBlack, 1, p + u * along - m * 3, p + u * along + m * 3);
        break;
    case kEndReverseThread:
        // Slanted ticks centred 0, 4 and 8 units along u, the same spacing as the straight ones
        // above.
        SketchAnnotationsLine(target, kBlack, 1, p - u * 3 - m * 3, p + u * 3 + m * 3);
        SketchAnnotationsLine(target, kBlack, 1, p + u - m * 3, p + u * 7 + m * 3);
        SketchAnnotationsLine(target, kBlack, 1, p + u * 5 - m * 3, p + u * 11 + m * 3);
        break;
    case kEndMechanical:
        SketchAnnotationsLine(target, kBlack, 2, p - m * 3, p + m * 3);
        break;
    case kEndButtWeld:
        target->FillDot(kBlack, p.x, p.y, 4);
        break;
    default:
        break;
    }
    DrawVertexLabel(target, font, vertex, p, DegreesOf(NormalizeAngle(u.Angle())), -u.Perp(), tag);
}

void DrawAngleLabel(SketchContext::Composite* target, SketchFont font, Vec2f a, Vec2f b,
                    const SketchVertex& vertex, int tag) {
    if (!vertex.OtherSide() || vertex.angle == 0) return;
    wchar_t text[50];
    const int length = FormatInt(text, "%d", vertex.angle);
    // The guide continues a leg backwards through the vertex, from 2 to 12 units past it. With a
    // (1,0), vertex (100,50) and the angle off the incoming leg, it runs from x 102 to 112.
    const Vec2f r = vertex.AngleOffIncoming() ? -a : b;
    const Vec2f p = AnnotationAt(vertex);
    SketchAnnotationsLine(target, 0xFFC8C8C8, 1, p - r * 2, p - r * 12);
    const Vec2f q = p - r * 12;
    // Aligns the text so that it grows away from the vertex. In that example q is to the right at
    // equal height, giving 0 and 4: left-aligned, centred vertically.
    const int horizontal = p.x > q.x ? 2 : (p.x == q.x ? 1 : 0);
    const int vertical = p.y > q.y ? 8 : (p.y == q.y ? 4 : 0);
    target->SetTag(tag);
    target->DrawText(text, length, 0xFF969696, font, q.x, q.y, 0, horizontal | vertical);
}

} // namespace ui
