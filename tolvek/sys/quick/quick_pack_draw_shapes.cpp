// sys::Quick_Pack_Draw: the drawing operations, each turned into strokes, extents or snap
// tests by the mode of the query.
#include <cmath>
#include <cstdlib>

#include "tolvek/sys/quick/quick_pack_draw.h"
#include "tolvek/sys/quick/quick_pack_text_draw.h"
#include "tolvek/sys/quick/quick_tessellation.h"
#include "tolvek/sys/shx/text_type.h"

namespace sys {

// Turns each drawing call into an update of the running query. Shapes are cut into strokes that
// pass through MoveTo and LineTo in the drawer's frame; an extents query feeds points to Extend
// instead, and a snap query tests ends, centres and the like against the pick rectangle. Once a
// snap of kind 1 to 31 is set, Drawing() turns false and later shapes are ignored, while kind 32
// leaves room for a better one. Texts go through Text(), which has its own mode checks because the
// text search is theirs alone.
void Quick_Pack_Draw::DrawLine(const Point2d& a, const Point2d& b) {
    if (!Drawing()) return;
    if (mode_ == 2) {
        Extend(a);
        Extend(b);
        return;
    }
    MoveTo(a);
    // LineTo has to run before the snap tests, as only a line that touches the rectangle may snap.
    // The stroke counters go back to zero because a snap query is answered by a kind and a point.
    if (LineTo(b) && mode_ == 5) {
        outside_ = crossing_ = inside_ = 0;
        SnapLine(a, b);
    }
}

// The snap tests of a line that touched the rectangle, the first that applies winning.
void Quick_Pack_Draw::SnapLine(const Point2d& a, const Point2d& b) {
    // Ends and candidates are held in world coordinates, so that lines drawn under different
    // transforms can be intersected; only the rectangle test goes down to pixels.
    const Point2d A = transform_.TransformPoint2d(a), B = transform_.TransformPoint2d(b);
    const Segment2d ab(A, B);
    for (const Segment2d& seen : seen_) {
        Point2d x;
        if (seen.Intersect(ab, x) != 0 && InPick(ScreenOfWorld(x))) {
            SetSnap(8, x);
            return;
        }
    }
    // Stored after the loop, so that the line is not intersected with itself.
    seen_.push_back(ab);
    if (InPick(Screen(a))) {
        SetSnap(1, A);
        return;
    }
    if (InPick(Screen(b))) {
        SetSnap(1, B);
        return;
    }
    const Point2d middle = A.Add(B.Subtract(A).Divide(2.0));
    if (InPick(ScreenOfWorld(middle))) {
        SetSnap(4, middle);
        return;
    }
    const Point2d d = B.Subtract(A).Normalized();
    const double length = d.Dot(B.Subtract(A));
    if (baseSet_ != 0) {
        // t is the distance along the line from A to the foot of the perpendicular from the base
        // point. With A (0,0), B (10,0) and base (3,4), d is (1,0), t is 3 and the foot is (3,0).
        // A foot at or beyond an end is refused.
        const double t = d.Dot(base_.Subtract(A));
        if (t > 0.0 && length > t) {
            const Point2d foot = A.Add(d.Multiply(t));
            if (InPick(ScreenOfWorld(foot))) {
                SetSnap(16, foot);
                return;
            }
        }
    }
    // The last resort is the cursor projected onto the line. It needs no rectangle test of its
    // own, since the line already touched, and as kind 32 does not stop the query, later lines are
    // still examined.
    const double t = d.Dot(cursor_.Subtract(A));
    if (0.0 < t && t < length) SetSnap(32, A.Add(d.Multiply(t)));
}

void Quick_Pack_Draw::DrawPolyline(const Point2d* points, int count, double, bool closed) {
    if (points == nullptr || count <= 1 || !Drawing()) return;
    if (mode_ == 2) {
        for (int i = 0; i < count; ++i)
            Extend(points[i]);
    } else if (mode_ == 5) {
        // A snap needs both ends of a side, so each side goes through DrawLine. The closing side
        // is tried first; after a snap of a better kind than nearest the remaining calls return at
        // once.
        if (closed) DrawLine(points[count - 1], points[0]);
        for (int i = 0; i + 1 < count; ++i)
            DrawLine(points[i], points[i + 1]);
    } else {
        MoveTo(points[0]);
        for (int i = 1; i < count; ++i)
            LineTo(points[i]);
        if (closed) LineTo(points[0]);
    }
}

void Quick_Pack_Draw::DrawBulgePolyline(const PolyVertex* vertices, int count, double width,
                                        bool closed) {
    if (vertices == nullptr || count < 2 || !Drawing()) return;
    for (int i = 0; i < count; ++i) {
        int j = i + 1;
        if (j == count) {
            // An open polyline stops here, so the bulge of its last vertex is not used; a closed
            // one applies it to the side back to vertex 0.
            if (!closed) break;
            j = 0;
        }
        const Point2d a(vertices[i].point.x, vertices[i].point.y), b(vertices[j].point.x, vertices[j].point.y);
        if (vertices[i].bulge != 0.0f)
            DrawBulgeSegment(a, b, vertices[i].bulge, width);
        else
            DrawLine(a, b);
    }
}

void Quick_Pack_Draw::DrawBulgeSegment(const Point2d& a, const Point2d& b, double bulge, double) {
    if (!Drawing() || a.IsEqual(b)) return;
    quick::BulgeArcPoints arc;
    if (!quick::SubdivideBulgeArc(a, b, bulge, arc)) {
        DrawLine(a, b);
        return;
    }
    if (mode_ == 5) {
        // A bulged segment snaps at its ends only. They are tested directly, without a stroke, and
        // the segment does not enter seen_, so lines find no intersection with it.
        if (InPick(Screen(a)))
            SetSnap(1, transform_.TransformPoint2d(a));
        else if (InPick(Screen(b)))
            SetSnap(1, transform_.TransformPoint2d(b));
        return;
    }
    if (mode_ == 2) {
        for (int i = 0; i < arc.count; ++i)
            Extend(arc.points[i]);
        return;
    }
    MoveTo(arc.points[0]);
    for (int i = 1; i < arc.count; ++i)
        LineTo(arc.points[i]);
}

void Quick_Pack_Draw::DrawArc(const Point2d& centre, double radius, double startAngle, double sweep, double) {
    // The negated comparison refuses a radius that is not a number along with zero and negative
    // ones.
    if (!(radius > 0.0) || !Drawing()) return;
    if (mode_ == 5) {
        if (InPick(Screen(centre))) SetSnap(2, transform_.TransformPoint2d(centre));
        return;
    }
    PushMatrix();
    Translate(centre.x, centre.y);
    // The step is the sweep divided by the whole step count, so it keeps the sign of the sweep and
    // the last point lands on the arc's end. A quarter turn, 1.570796 / 0.174533, falls just short
    // of 9 and gives 8 steps of about 0.19635.
    const int n = quick::ArcStepCount(sweep);
    const double step = sweep / n;
    for (int i = 0; i <= n; ++i) {
        const double angle = startAngle + i * step;
        const Point2d p(radius * std::cos(angle), radius * std::sin(angle));
        if (mode_ == 2)
            Extend(p);
        else if (i == 0)
            MoveTo(p);
        else
            LineTo(p);
    }
    PopMatrix();
}

void Quick_Pack_Draw::DrawCircle(const Point2d& centre, double radius) {
    if (!(radius > 0.0) || !Drawing()) return;
    if (mode_ == 5) {
        if (InPick(Screen(centre))) SetSnap(2, transform_.TransformPoint2d(centre));
        return;
    }
    if (mode_ == 2) {
        Extend(centre.Subtract(Point2d(radius, radius)));
        Extend(centre.Add(Point2d(radius, radius)));
        return;
    }
    PushMatrix();
    Translate(centre.x, centre.y);
    MoveTo(quick::CirclePoint(radius, 0));
    for (int i = 1; i < quick::kCirclePoints; ++i)
        LineTo(quick::CirclePoint(radius, i));
    LineTo(quick::CirclePoint(radius, 0));
    PopMatrix();
}

void Quick_Pack_Draw::FillCircle(const Point2d& centre, double radius) {
    if (!(radius > 0.0) || !Drawing()) return;
    if (mode_ == 2 || mode_ == 5) {
        DrawCircle(centre, radius);
        return;
    }
    PushMatrix();
    Translate(centre.x, centre.y);
    // Pixel y grows downward, so with no rotation in force A is the upper left corner of the
    // disc's square and B the lower right one.
    const Pixel A = Screen(Point2d(-radius, radius)), B = Screen(Point2d(radius, -radius));
    const std::int64_t left = pick_.left, top = pick_.top, right = pick_.right, bottom = pick_.bottom;
    if (A.x >= left && B.x <= right && A.y >= top && B.y <= bottom) {
        ++inside_;
        if (mode_ == 4) RecordItem();
    } else if (A.x < right && left < B.x && A.y < bottom && top < B.y) {
        // The disc against the rectangle in pixels: its centre inside, or within its radius
        // of the nearest edge or corner.
        const std::int64_t e = (B.x - A.x) / 2;
        const std::int64_t cx = A.x + e, cy = A.y + e;
        const bool inX = left <= cx && cx <= right, inY = top <= cy && cy <= bottom;
        bool touches;
        if (inX && inY) {
            touches = true;
        } else if (inX) {
            touches = std::min(std::llabs(cy - top), std::llabs(cy - bottom)) < e;
        } else if (inY) {
            touches = std::min(std::llabs(cx - left), std::llabs(cx - right)) < e;
        } else {
            // Beside a corner the squared distance decides, in 128 bits because squares of 64-bit
            // pixel distances can overflow. For a rectangle from 0 to 10 both ways and a centre at
            // (13,14), dx is 3 and dy is 4: e = 6 touches (25 < 36), e = 5 does not (25 < 25
            // fails), although the disc's square still overlaps the rectangle.
            const __int128 dx = cx < left ? left - cx : cx - right;
            const __int128 dy = cy < top ? top - cy : cy - bottom;
            touches = dx * dx + dy * dy < static_cast<__int128>(e) * e;
        }
        if (touches) {
            ++crossing_;
            if (mode_ == 4) RecordItem();
        } else {
            ++outside_;
        }
    }
    PopMatrix();
}

// ---- texts ----

QuickDraw::IRender* Quick_Pack_Draw::DrawText(const wchar_t* text, int length, const Point2d& position,
                                              double height, double angle, int alignment,
                                              double widthFactor) {
    // A single line is as high as its text, so the height stands in for the line pitch. A negative
    // length becomes a very large unsigned one, and the text is then copied up to its terminator.
    return Text(text, length, &position, height, angle, alignment, widthFactor, height, false);
}

QuickDraw::IRender* Quick_Pack_Draw::DrawMText(const wchar_t* text, unsigned length, const Point2d* position,
                                               double height, double angle, int alignment, double widthFactor,
                                               double linePitch) {
    return Text(text, length, position, height, angle, alignment, widthFactor, linePitch, true);
}

QuickDraw::IRender* Quick_Pack_Draw::Text(const wchar_t* text, unsigned length, const Point2d* position,
                                          double height, double angle, int alignment, double widthFactor,
                                          double linePitch, bool multiLine) {
    // Texts offer no snap points, and a negative mode means that a text has already been found.
    if (mode_ < 0 || mode_ == 5 || SnapFound() || position == nullptr) return this;
    if (mode_ == 3 && textTag_ == 0) return this;
    const wchar_t* s = text != nullptr ? text : L"";
    const float h = static_cast<float>(height), factor = static_cast<float>(widthFactor);

    int lines = 1;
    const double w = multiLine ? GlobalTextType.MeasureTextLines(s, h, factor, true, lines)
                               : GlobalTextType.MeasureText(s, h, factor, true);
    const int horizontal = alignment & 3, vertical = alignment & 12;
    const double x0 = horizontal == 1 ? -w / 2.0 : horizontal == 2 ? -w : 0.0;
    const double extent = multiLine ? linePitch * lines : height;
    const double y0 = vertical == 4 ? -extent / 2.0 : vertical == 8 ? -extent : 0.0;
    const double y1 = y0 + extent;

    // This transform serves the box corners, the strokes the sink sends back and the copy in
    // found_, so it is popped only after all three. The rotation is set after the translation and
    // therefore applies first, turning the text about its alignment point.
    PushMatrix();
    Translate(position->x, position->y);
    if (angle != 0.0) Rotate(angle);
    const Point2d corners[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y1}, {x0, y1}};
    if (mode_ == 2) {
        for (const Point2d& c : corners)
            Extend(c);
    } else {
        const Pixel c0 = Screen(corners[0]), c1 = Screen(corners[1]), c2 = Screen(corners[2]),
                    c3 = Screen(corners[3]);
        // A turned box is not upright on the screen, so it is tested as two triangles sharing the
        // diagonal c0-c2. A text whose box misses the rectangle is dropped without producing its
        // strokes.
        if (TriangleTouches(c0, c1, c2) || TriangleTouches(c2, c3, c0)) {
            Quick_Pack_TextDraw sink(*this);
            if (multiLine)
                GlobalTextType.DrawTextLines(&sink, s, h, static_cast<unsigned>(alignment), factor,
                                             static_cast<float>(linePitch), true);
            else
                GlobalTextType.DrawText(&sink, s, h, static_cast<unsigned>(alignment), factor, true);
            if (sink.Hit() && mode_ == 3) {
                // From here Drawing() is false and Text() returns early, so nothing drawn later
                // can overwrite found_.
                mode_ = -3;
                unsigned n = 0;
                while (n < length && s[n] != 0)
                    ++n;
                found_.text.assign(s, n);
                found_.height = height;
                found_.alignment = alignment;
                found_.widthFactor = widthFactor;
                found_.transform = transform_;
                found_.linePitch = multiLine ? linePitch : height;
                found_.multiLine = multiLine;
            }
        }
    }
    PopMatrix();
    // After a hit the mode is -3 and the tag stays for the text box that command 1 makes.
    if (mode_ == 3) textTag_ = 0;
    return this;
}

} // namespace sys
