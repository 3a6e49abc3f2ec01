/*
 * Turns a span's axis into a closed outline on the beam canvas and answers geometric questions
 * about the bars lying on it. BuildOutline comes first: it fills the outlines and sets startPoint
 * and endPoint, which the guide lines, annotation places and bar-end codes read afterwards.
 * ApplyProfile then appends a second outline, and both methods stretch the band kept in the shared
 * editor state. Typed text goes through SetText into the span model, is read back from there, and
 * rebuilds the outline when the section width changes. SupportMissing serves ClassifyBarEnd,
 * putting calculated results ahead of the cantilever flags.
 */
#include "plugins/korvath/editor/quick_kua_shape.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/common/polyline_offsets.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/layout_image_render.h"
#include "plugins/korvath/editor/quick_shape_clone.h"
#include "plugins/korvath/editor/span_guides.h"
#include "plugins/korvath/recognition/span_annotation_text.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {

sys::QuickDraw::IShape* QuickKuaShape::Clone(IShape* target) {
    return CloneQuickShape<QuickKuaShape>(target, [this](QuickKuaShape& copy) {
        CopyInto(copy);
        copy.axis = axis;
        copy.ownAxis = ownAxis;
        copy.width = width;
        copy.leftCantilever = leftCantilever;
        copy.rightCantilever = rightCantilever;
        copy.leftSupportEdge = leftSupportEdge;
        copy.rightSupportEdge = rightSupportEdge;
        copy.annotations = annotations;
    });
}

void QuickKuaShape::BuildOutline(int sectionWidth) {
    width = sectionWidth;
    // Clearing also drops a profile outline added earlier, so ApplyProfile has to run after this
    // method.
    outlines.clear();
    // A span laid out along a joined run still stands on its own axis.
    const std::vector<sys::Point2d>& line = ownAxis.empty() ? axis : ownAxis;
    // With fewer than two points the outlines stay empty and the ends and support edges keep their
    // previous values, although width is already the new one.
    if (line.size() < 2) return;
    const int half = sectionWidth / 2;
    std::vector<sys::Point2d> ring;
    std::vector<sys::Point2d> other;
    OffsetPolyline(line, half, ring);
    OffsetPolyline(line, -half, other);
    // The second line is appended backwards so that the ring runs out along one side and home
    // along the other; in the same direction its closing edges would cross.
    ring.insert(ring.end(), other.rbegin(), other.rend());
    BeamEditorState& state = EditorState();
    for (const sys::Point2d& p : ring) {
        // The band is shared by the shapes and is only ever widened here, so a narrower rebuild
        // does not shrink it.
        state.bandBottom = std::min(state.bandBottom, p.y);
        state.bandTop = std::max(state.bandTop, p.y);
    }
    outlines.push_back(std::move(ring));
    startPoint = line.front();
    endPoint = line.back();
    leftSupportEdge = startPoint.x;
    rightSupportEdge = endPoint.x;
}

void QuickKuaShape::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    QuickBeamShape::Draw(renderer, highlighted);
    if (renderer == nullptr || outlines.empty()) return;
    DrawAnnotations(renderer);
}

void QuickKuaShape::SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) {
    const int code = static_cast<int>(textTag);
    // The tag is the item code DrawAnnotations set as text key; one that belongs to no item gives
    // -1 and the edit is ignored.
    const int index = AnnotationIndex(code);
    auto* editor = dynamic_cast<BeamEditCanvas*>(canvas);
    if (index < 0 || text == nullptr || editor == nullptr || editor->beam == nullptr) return;
    ZrdFoucs* beam = editor->beam;
    BeamSpanModel* span = beam->GetSpan(serial);
    if (span == nullptr) return;
    // The span's model takes the text as typed; no undo record holds it.
    EditorState().WithShapes([&] {
        // The typed text can change the section, so the width in force is taken before and after,
        // and the outline is rebuilt only when the two differ.
        const int before = SpanSectionInForce(*span, beam).width;
        SetAnnotationText(*span, code, std::wstring_view(text, length), beam);
        // Read back from the model instead of keeping the typed string, so the shape shows what
        // the model holds.
        span->AnnotationText(annotations[static_cast<std::size_t>(index)], AnnotationLetter(code));
        const int after = SpanSectionInForce(*span, beam).width;
        if (after != before) BuildOutline(after > 0 ? after : kUnknownSectionWidth);
    });
    canvas->Redraw();
}

void QuickKuaShape::Describe(std::wstring& title, std::wstring& prompt) {
    title = L"【梁跨】" + name;
    prompt = L"?" + name;
}

bool QuickKuaShape::ExportImage(sys::VectorImage& image) {
    image.SetColor(0xFFFFFF);
    QuickBeamShape::ExportImage(image);
    // Wrapping the image as a renderer lets the same DrawAnnotations serve both screen and export.
    LayoutImageRender render(image);
    DrawAnnotations(&render);
    return true;
}

void QuickKuaShape::DrawExtensions(sys::QuickDraw::IRender* renderer, double bottom, int flags) const {
    QuickBeamShape::DrawExtensions(renderer, bottom, flags);
    if (renderer == nullptr) return;
    for (const GuideLine& line : SpanGuideLines(startPoint.x, endPoint.x, EditorState().guides)) {
        renderer->SetColor(static_cast<int>(line.colour));
        DrawExtensionLine(renderer, line.x, bottom);
    }
}

void QuickKuaShape::ApplyProfile(double offset, const std::vector<sys::Point2d>& source, int minHeight) {
    if (source.size() < 2) return;
    // Downwards under a profile drawn left to right.
    std::vector<sys::Point2d> q;
    OffsetPolyline(source, minHeight, q);
    profileOutline.clear();
    BeamEditorState& state = EditorState();
    const auto take = [&](const sys::Point2d& p) {
        // The offset is added only as points are taken, so the clipping below compares the lower
        // line and the source in the same unshifted coordinates.
        const sys::Point2d placed(p.x, p.y + offset);
        profileOutline.push_back(placed);
        state.bandBottom = std::min(state.bandBottom, placed.y);
    };
    for (const sys::Point2d& p : source) take(p);
    // The lower line ends on the verticals through the profile's ends.
    const auto clip = [&](bool atStart) {
        if (q.size() < 2) return;
        const double sx = (atStart ? source.front() : source.back()).x;
        const std::size_t i0 = atStart ? 0 : q.size() - 2;
        const std::size_t i1 = i0 + 1;
        const double a = q[i0].x - sx;
        const double b = q[i1].x - sx;
        const std::size_t moved = atStart ? i0 : i1;
        // When the outermost segment lies wholly beyond the vertical, its outer point is dropped;
        // with sx at 0, a start segment from -80 to -10 loses the point at -80. Two points are
        // kept at least.
        if (atStart ? (a < 2 && b < 0) : (a > 2 && b > 0)) {
            if (q.size() > 2) q.erase(q.begin() + static_cast<std::ptrdiff_t>(moved));
        } else if (std::abs(atStart ? a : b) > 1 && std::abs(a - b) > 1e-9) {
            // Moves the end point along its segment onto the vertical: a = -50 and b = 150 give f
            // = 0.25, a quarter of the way, where x equals sx. The check on a - b above keeps a
            // vertical segment from dividing by zero.
            const double f = a / (a - b);
            q[moved] = q[i0].Add(q[i1].Subtract(q[i0]).Multiply(f));
        }
    };
    clip(true);
    clip(false);
    // Taken from right to left, the lower line closes the ring begun by the profile.
    for (auto it = q.rbegin(); it != q.rend(); ++it) take(*it);
    outlines.push_back(profileOutline);
}

double QuickKuaShape::ProfileAtHeight(std::vector<sys::Point2d>& out, double y, int startOffset,
                                      int endRemainder) const {
    out = axis;
    if (out.empty()) return 0.0;
    if (out.size() >= 2) {
        if (startOffset < 0) {
            const sys::Point2d u = out[1].Subtract(out[0]).Normalized();
            // The offset is negative, so adding it moves the start against the axis direction:
            // -200 on an axis starting at x = 0 puts it at -200.
            out.front() = out.front().Add(u.Multiply(startOffset));
        }
        if (std::abs(endRemainder) > 2) {
            // On a two-point axis the first point may have moved already, but along the same line,
            // so this direction still holds.
            const sys::Point2d u = out.back().Subtract(out[out.size() - 2]).Normalized();
            out.back() = out.back().Subtract(u.Multiply(endRemainder));
        }
    }
    // Measured after both ends have moved, since a sloping end segment can change the highest
    // point. With a highest y of 400 and y = 1000, every point rises by 600.
    double highest = out.front().y;
    for (const sys::Point2d& p : out) highest = std::max(highest, p.y);
    const double shift = y - highest;
    for (sys::Point2d& p : out) p.y += shift;
    return shift;
}

bool QuickKuaShape::SnapToEnd(double x, bool atBarStart, int diameter, double* out) const {
    const double left = Left();
    const double right = Right();
    if (atBarStart) {
        if (x > right) return false;
        if (x < left) {
            *out = left;
            return true;
        }
    } else {
        if (x < left) return false;
        if (x > right) {
            *out = right;
            return false;
        }
    }
    // Within 1 of either end nothing snaps and out is left as it was.
    if (!(left + 1 < x && x < right - 1)) return false;
    const double dl = std::abs(left - x);
    const double dr = std::abs(right - x);
    const double reach = 37.0 * diameter;
    // For a span from 0 to 6000 and diameter 20 the reach is 740. At x = 1000 the left end is
    // nearer and 1000 away, so both kinds snap; at 500 only a start on a free left end does. Out
    // is written even when the answer is false.
    if (dl - dr < 1) {
        *out = left;
        return atBarStart ? dl >= reach || leftCantilever : dl >= reach;
    }
    *out = right;
    // Towards the right end a bar's end snaps from whatever distance, while a start needs the full
    // reach.
    return !atBarStart || dr >= reach;
}

bool QuickKuaShape::SupportMissing(bool atStart) const {
    const BeamCalcContext* context = CurrentEditorContext();
    // The serial number doubles as index into the calculators, so it is checked against their
    // count; a slot without a calculator falls through to the flags.
    if (context != nullptr && serial >= 0 && static_cast<std::size_t>(serial) < context->calculators.size()) {
        const BeamRebarCalculator* c = context->calculators[static_cast<std::size_t>(serial)].get();
        if (c != nullptr) return atStart ? c->leftEnd.parts.empty() : c->rightEnd.parts.empty();
    }
    return atStart ? leftCantilever : rightCantilever;
}

bool QuickKuaShape::ClassifyBarEnd(double startX, double endX, bool atEnd, int* code) const {
    const double left = startPoint.x;
    const double right = endPoint.x;
    // Touching counts as overlap here; an end exactly on the left edge passes and then gets no
    // code below.
    if (endX < left || startX > right) return false;
    const double length = right - left;
    int found = 0;
    if (atEnd) {
        // The thresholds are tested from the far end down, each relying on the ones before it. On
        // a span of 6000, an end at 5000 is past 4800, one at 3000 is past 2400, one at 500 is
        // near the left, and one at 5 gets no code.
        const double c = endX - left;
        if (c > length) found = kInSupport;
        else if (c > 0.8 * length) found = SupportMissing(false) ? kCantileverEnd : kNearRight;
        else if (c > 0.4 * length) found = kMiddle;
        else if (c > 10.0) found = kNearLeft;
    } else {
        const double c = startX - left;
        if (c > 0.8 * length) found = SupportMissing(true) ? kCantileverEnd : kNearRight;
        else if (c > 0.4 * length) found = kMiddle;
        else if (c > 10.0) found = kNearLeft;
        else if (c < 0.0) found = kInSupport;
        // At the span's beginning: the free end, or the face of its start support (left to
        // the span after it, that support would be named as the next one).
        else found = SupportMissing(true) ? kCantileverEnd : kInSupport;
    }
    if (found == 0) return false;
    // A caller that only wants the yes or no may pass null; on false the code is not written.
    if (code != nullptr) *code = found;
    return true;
}

} // namespace korvath
