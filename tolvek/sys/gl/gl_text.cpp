// sys::GLContext: texts stroked with the text style (their strokes kept, text_stroke_cache.h),
// and the text edited in place.
#include <algorithm>
#include <cmath>
#include <cstring>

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
        const bool turned = angle != 0.0f;
        const double c = turned ? std::cos(static_cast<double>(angle)) : 1.0;
        const double s = turned ? std::sin(static_cast<double>(angle)) : 0.0;
        // The segments' ends moved and turned to the text's place: the point as immediate mode
        // would have been given it, as floats. Unturned, c x - s y is x and s x + c y is y.
        // Each strip's points are read once and each point placed once, and given as the end
        // of one segment and the start of the next: a floor's strokes are far more than the
        // caches hold, and what a frame waits for is their reading.
        const float* q = strokes.points.data();
        const std::uint32_t* starts = strokes.starts.data();
        const std::size_t strips = strokes.starts.size();
        const std::size_t vertices = strokes.SegmentVertices();
        const double ox = position.x, oy = position.y; // not read again through a pointer
        const auto placed = [&](std::size_t k, double& x, double& y) {
            const double px = q[2 * k], py = q[2 * k + 1];
            if (turned) {
                x = ox + c * px - s * py;
                y = oy + s * px + c * py;
            } else {
                x = ox + px;
                y = oy + py;
            }
        };
        const auto place = [&](auto&& put) {
            for (std::size_t i = 0; i < strips; ++i) {
                const std::size_t end = strokes.StripEnd(i);
                std::size_t k = starts[i];
                double x0, y0;
                placed(k, x0, y0);
                for (++k; k < end; ++k) {
                    double x1, y1;
                    placed(k, x1, y1);
                    put(x0, y0);
                    put(x1, y1);
                    x0 = x1;
                    y0 = y1;
                }
            }
        };
        // A floor's labels are the most of its segments: they go with the lines to the batch.
        if (HoldsSegments()) {
            PrimitiveBatch::LineVertex* out = held_.AppendLineVertices(vertices);
            // Each field stored straight into the batch: a vertex made whole first and then
            // copied is read back before its last store has landed, and waits for it.
            std::uint8_t colour[4];
            std::copy(held_.Colour(), held_.Colour() + 4, colour);
            const float z = static_cast<float>(position.z);
            place([&](double x, double y) {
                out->position[0] = static_cast<float>(x);
                out->position[1] = static_cast<float>(y);
                out->position[2] = z;
                std::memcpy(out->colour, colour, sizeof colour);
                ++out;
            });
            // The box of the strokes' box placed, and of the text's place (where a text of no
            // strokes lies).
            Point3d low = position, high = position;
            if (strokes.Points() != 0)
                for (int corner = 0; corner < 4; ++corner) {
                    const double x = (corner & 1) ? strokes.high[0] : strokes.low[0];
                    const double y = (corner & 2) ? strokes.high[1] : strokes.low[1];
                    const double px = turned ? position.x + c * x - s * y : position.x + x;
                    const double py = turned ? position.y + s * x + c * y : position.y + y;
                    low.x = std::min(low.x, px);
                    low.y = std::min(low.y, py);
                    high.x = std::max(high.x, px);
                    high.y = std::max(high.y, py);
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
        // One run of segments for the whole text rather than a strip a stroke: the renderer
        // handles each primitive apart, and the labels of a floor's members hold far more
        // strokes than the members have lines. The segments light the pixels the strips did;
        // only a dash pattern, which starts again at every primitive and runs on along a
        // strip, needs the strips.
        if ((stateBits_ & kStippleOn) == 0) {
            glBegin(GL_LINES);
            place([&](double x, double y) {
                if (flat)
                    glVertex2d(x, y);
                else
                    glVertex3d(x, y, position.z);
            });
            glEnd();
        } else {
            const float* p = strokes.points.data();
            for (std::size_t i = 0; i < strokes.starts.size(); ++i) {
                glBegin(GL_LINE_STRIP);
                for (std::size_t k = strokes.starts[i]; k < strokes.StripEnd(i); ++k) {
                    const double x = p[2 * k];
                    const double y = p[2 * k + 1];
                    const double px = position.x + c * x - s * y;
                    const double py = position.y + s * x + c * y;
                    if (flat)
                        glVertex2d(px, py);
                    else
                        glVertex3d(px, py, position.z);
                }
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
