// sys::GLContext: texts stroked with the text style (their strokes kept, text_stroke_cache.h),
// and the text edited in place.
#include <algorithm>
#include <cmath>

#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/text_draw.h"
#include "tolvek/sys/shx/text_type.h"

namespace sys {

void GLContext::StrokeText(const Point3d& position, const wchar_t* text, float height, float angle,
                           int alignment, float widthFactor, const float* linePitch) {
    SetLighting(false);
    const unsigned align = static_cast<unsigned>(alignment);
    const bool edited = textEditor_ != nullptr && textEditor_->Key() == textKey_;
    if (!edited && listMode_ == 0) {
        // Placed here rather than by a pushed matrix: every change of OpenGL's matrix makes
        // the renderer draw what it holds so far, and a floor of labelled members would be
        // drawn in as many small draws as it has texts.
        const TextStrokeCache::Strokes& strokes =
            textStrokes_.Get(GlobalTextType, text, height, align, widthFactor, linePitch, true);
        const double c = angle != 0.0f ? std::cos(static_cast<double>(angle)) : 1.0;
        const double s = angle != 0.0f ? std::sin(static_cast<double>(angle)) : 0.0;
        const float* p = strokes.points.data();
        const auto placed = [&](std::size_t k) {
            const double x = p[2 * k];
            const double y = p[2 * k + 1];
            return Point3d(position.x + c * x - s * y, position.y + s * x + c * y, position.z);
        };
        // A floor's labels are the most of its segments: they go with the lines to the batch.
        if (HoldsSegments()) {
            // Each strip of n points is n - 1 segments: 2n - 2 vertices.
            PrimitiveBatch::LineVertex* out =
                held_.AppendLineVertices(2 * (strokes.Points() - strokes.starts.size()));
            const std::uint8_t* colour = held_.Colour();
            Point3d low = position, high = position;
            // The point as immediate mode would have been given it, as floats.
            const auto put = [&](const Point3d& v) {
                *out++ = {{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)},
                          {colour[0], colour[1], colour[2], colour[3]}};
            };
            const auto extend = [&](const Point3d& v) {
                low.x = std::min(low.x, v.x);
                low.y = std::min(low.y, v.y);
                high.x = std::max(high.x, v.x);
                high.y = std::max(high.y, v.y);
            };
            for (std::size_t i = 0; i < strokes.starts.size(); ++i) {
                const std::size_t end = strokes.StripEnd(i);
                Point3d from = placed(strokes.starts[i]);
                extend(from);
                for (std::size_t k = strokes.starts[i] + 1; k < end; ++k) {
                    const Point3d to = placed(k);
                    put(from);
                    put(to);
                    extend(to);
                    from = to;
                }
            }
            held_.Extend(low, high);
            if (held_.Full()) DrawHeld();
            textKey_ = 0;
            return;
        }
        DrawHeld();
        // Texts in the plane z = 0 (a plan's) as the lines about them, in two coordinates:
        // a vertex of another size makes the renderer draw what it holds.
        const bool flat = position.z == 0.0;
        const auto vertex = [&](const Point3d& v) {
            if (flat)
                glVertex2d(v.x, v.y);
            else
                glVertex3d(v.x, v.y, v.z);
        };
        // One run of segments for the whole text rather than a strip a stroke: the renderer
        // handles each primitive apart, and the labels of a floor's members hold far more
        // strokes than the members have lines. The segments light the pixels the strips did;
        // only a dash pattern, which starts again at every primitive and runs on along a
        // strip, needs the strips.
        if ((stateBits_ & kStippleOn) == 0) {
            glBegin(GL_LINES);
            for (std::size_t i = 0; i < strokes.starts.size(); ++i) {
                const std::size_t end = strokes.StripEnd(i);
                Point3d from = placed(strokes.starts[i]);
                for (std::size_t k = strokes.starts[i] + 1; k < end; ++k) {
                    const Point3d to = placed(k);
                    vertex(from);
                    vertex(to);
                    from = to;
                }
            }
            glEnd();
        } else {
            for (std::size_t i = 0; i < strokes.starts.size(); ++i) {
                glBegin(GL_LINE_STRIP);
                for (std::size_t k = strokes.starts[i]; k < strokes.StripEnd(i); ++k) vertex(placed(k));
                glEnd();
            }
        }
        textKey_ = 0;
        return;
    }
    DrawHeld();
    PushMatrix();
    TranslateBy(position);
    if (angle != 0.0f) Rotate(angle, Point3d(0.0, 0.0, 1.0));
    // The strokes begin their primitives themselves.
    if (Compiling()) SyncList(true, Frames::IfMoved);
    if (edited) {
        // The text being edited, as typed (codes not expanded), with the editor's frame,
        // selection and caret over it; only the first text of the key in a frame.
        if (linePitch != nullptr)
            GlobalTextType.DrawTextLines(&GlobalTextDraw, textEditor_->Text(), height, align, widthFactor,
                                         *linePitch, false);
        else
            GlobalTextType.DrawText(&GlobalTextDraw, textEditor_->Text(), height, align, widthFactor, false);
        float saved[4];
        SaveColour(saved);
        textEditor_->DrawDecorations();
        RestoreColour(saved);
        // The caret's stroke leaves OpenGL's line width at 1.
        lineWidth_ = 1.0f;
        // The selection's marks switch blending off.
        blendOn_ = false;
        textEditor_ = nullptr;
    } else {
        // Into a list: the kept strokes in the text's own frame, as the style strokes them.
        const TextStrokeCache::Strokes& strokes =
            textStrokes_.Get(GlobalTextType, text, height, align, widthFactor, linePitch, true);
        for (std::size_t i = 0; i < strokes.starts.size(); ++i) {
            glBegin(GL_LINE_STRIP);
            for (std::size_t k = strokes.starts[i]; k < strokes.StripEnd(i); ++k)
                glVertex2f(strokes.points[2 * k], strokes.points[2 * k + 1]);
            glEnd();
        }
    }
    PopMatrix();
    textKey_ = 0;
}

void GLContext::DrawText(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                         float widthFactor) {
    if (streamHash_ != nullptr)
        return streamHash_->DrawText(position, text, height, angle, alignment, widthFactor);
    StrokeText(position, text, height, angle, alignment, widthFactor, nullptr);
}

void GLContext::DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                               int alignment, float widthFactor, float linePitch) {
    if (streamHash_ != nullptr)
        return streamHash_->DrawTextScaled(position, text, height, angle, alignment, widthFactor, linePitch);
    StrokeText(position, text, height, angle, alignment, widthFactor, &linePitch);
}

} // namespace sys
