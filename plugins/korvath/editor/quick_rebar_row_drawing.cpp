// The bar row drawn on the editor canvas and into the layout drawing: its outline, the
// lengths of its hook segments and of every straight segment of every piece (with the
// length with hooks in brackets where a piece carries one), the count and spec of each
// piece, the end markers of sleeved and threaded ends, the joint marks with their labels,
// and, while selected, its joint zones and the anchorage lengths into the supports. Every
// text the user may type over is drawn under its label's tag.
#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/option_dialog_values.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/ruler_dimension.h"
#include "plugins/korvath/editor/ruler_drawing.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/plugin/readable_direction.h"
#include "tolvek/sys/quick/quick_render.h"

namespace korvath {

namespace {

// Alignment codes of the canvas's texts.
constexpr int kLeftOnBaseline = 0;
constexpr int kCentredOnBaseline = 1;
constexpr int kRightOnBaseline = 2;
constexpr int kCentredOnMiddle = 5;
constexpr double kWidthFactor = 0.7;
constexpr int kMarkerColour = 0x00FFFF;
constexpr int kAnchorageColour = 0xDE0012;

// The counter-clockwise perpendicular.
sys::Point2d Perp(const sys::Point2d& v) {
    return {-v.y, v.x};
}

void Text(sys::QuickDraw::IRender& render, const std::wstring& text, const sys::Point2d& at, double height,
          double angle, int alignment, std::intptr_t tag) {
    render.SetTextKey(tag);
    render.DrawText(text.c_str(), static_cast<int>(text.size()), at, height, angle, alignment, kWidthFactor);
}

void Stroke(sys::QuickDraw::IRender& render, const sys::Point2d& a, const sys::Point2d& b, double width) {
    const sys::Point2d points[] = {a, b};
    render.DrawPolyline(points, 2, width, false);
}

// The marks of the end kinds that have no bends: sleeves, threads and mechanical couplers,
// drawn at the bar end P with r pointing into the bar.
void EndMarker(sys::QuickDraw::IRender& render, const sys::Point2d& p, const sys::Point2d& q, int kind,
               bool exported) {
    const sys::Point2d d = q - p;
    if (d.Length() < 1e-9) return;
    const sys::Point2d r = d.Normalized();
    const sys::Point2d n = Perp(r);
    render.SetColor(kMarkerColour);
    switch (kind) {
    case 4: // sleeve 套
        Stroke(render, p, p + r * 100.0, exported ? 30.0 : 50.0);
        break;
    case 5: { // reverse sleeve 反套
        const double side = exported ? 35.0 : 45.0;
        Stroke(render, p, p + r * 100.0, exported ? 30.0 : 50.0);
        Stroke(render, p + n * side, p + r * 100.0 - n * side, 5.0);
        break;
    }
    case 6: { // thread 丝
        const double step = exported ? 30.0 : 50.0;
        for (int i = 0; i < 3; ++i) {
            const sys::Point2d shift = r * (10.0 + step * i);
            Stroke(render, p + n * 50.0 + shift, p - n * 50.0 + shift, exported ? 5.0 : 20.0);
        }
        break;
    }
    case 7: // reverse thread 反丝
        for (int i = 0; i < 3; ++i) {
            const sys::Point2d shift = r * (50.0 * i);
            Stroke(render, p + n * 50.0 + r * 50.0 + shift, p - n * 50.0 + shift, exported ? 5.0 : 20.0);
        }
        break;
    case 9: // mechanical 机
        Stroke(render, p + n * 50.0 + r * (exported ? 3.0 : 10.0), p - n * 50.0 + r * (exported ? 3.0 : 10.0),
               exported ? 6.0 : 20.0);
        Stroke(render, p + n * 25.0 + r * (exported ? 11.0 : 30.0), p - n * 25.0 + r * (exported ? 11.0 : 30.0),
               exported ? 16.0 : 40.0);
        break;
    default:
        break;
    }
}

int MarkerKind(const RebarShapeCode& code) {
    return code.IsSymbolEnd() ? code.Kind() : 0;
}

} // namespace

void DrawEndMarker(sys::QuickDraw::IRender& render, const sys::Point2d& end, const sys::Point2d& inner, int kind) {
    EndMarker(render, end, inner, kind, false);
}

void ExportEndMarker(sys::QuickDraw::IRender& render, const sys::Point2d& end, const sys::Point2d& inner,
                     int kind) {
    EndMarker(render, end, inner, kind, true);
}

void QuickRebarRowShape::DrawRow(sys::QuickDraw::IRender* renderer, bool selected, bool exported) {
    if (renderer == nullptr || outline.size() < 2) return;
    sys::QuickDraw::IRender& render = *renderer;
    const auto tag = [exported](std::uint64_t value) { return exported ? std::intptr_t{0} : static_cast<std::intptr_t>(value); };
    // A selected row keeps its colour: the canvas marks the selection in its own style, and
    // red stays the sign of a highlighted (erection) row.
    const int rowColour = !exported && highlighted ? 0xFF0000 : colour;
    const int diameter = barRecord.spec.DiameterMm();
    render.SetColor(rowColour);
    render.DrawPolyline(outline.data(), static_cast<int>(outline.size()), exported ? 10.0 : 20.0, false);

    // The start hook's segments, segment 0 next to the straight bar: a top row writes the
    // one next to the bar close above it and the outer ones further off.
    const int startCount = barRecord.startShape.SegmentCount();
    for (int u = startCount - 1; u >= 0; --u) {
        const std::size_t j = static_cast<std::size_t>(startCount - 1 - u);
        if (j + 1 >= outline.size()) continue;
        const sys::Point2d& a = outline[j + 1];
        const sys::Point2d& b = outline[j];
        const sys::Point2d d = (b - a).Normalized();
        const sys::Point2d normal(d.y, -d.x);
        const double offset = rowKind == kTop ? (u == 0 ? 20.0 : 120.0) : -20.0;
        int length = 0;
        barRecord.startShape.SegmentLength(u, &length);
        Text(render, std::to_wstring(length), sys::Point2d::MidPoint(a, b) + normal * offset, 100.0,
             ReadableTextAngle(a, b), kCentredOnBaseline, tag(LabelTag(kStartHookLabel, u)));
    }

    const std::size_t lastPiece = pieces.empty() ? 0 : pieces.size() - 1;
    const double exportHeight = ExportOptions().textHeight > 0 ? ExportOptions().textHeight : 250.0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::vector<sys::Point2d>& piece = pieces[i];
        if (piece.size() < 2) continue;
        // A piece before a joint is of the joint's spec when the joint names one.
        RebarSpec spec = barRecord.spec;
        if (i < barRecord.joints.size() && i != lastPiece && barRecord.joints[i].spec.DiameterMm() != 0)
            spec = barRecord.joints[i].spec;
        std::size_t first = 0;
        std::size_t last = 0;
        LabelledSegments(i, &first, &last);
        if (first >= last) continue;
        int len = 0;
        int len2 = 0;
        const bool outer = i == 0 || i == lastPiece;
        barRecord.StretchLength(static_cast<int>(i), &len, &len2, outer);
        const std::size_t labelled = last - first;
        for (std::size_t k = first; k < last; ++k) {
            const sys::Point2d& a = piece[k - 1];
            const sys::Point2d& b = piece[k];
            const int shown = labelled > 1 ? ShownSegmentLength(i, k, exported) : len;
            const sys::Point2d d = (b - a).Normalized();
            sys::Point2d n = Perp(d);
            if (n.x > 0.999) n = n * -1.0;
            const double angle = ReadableTextAngle(a, b);
            const sys::Point2d mid = sys::Point2d::MidPoint(a, b);
            const bool withHooks = !exported && len2 != 0 &&
                                   (labelled == 1 || (i == 0 && k == first && first > 1) ||
                                    (i == lastPiece && k + 1 == last && EndHookPoints() > 0));
            Text(render, std::to_wstring(shown), mid + n * 50.0, exported ? exportHeight : 250.0, angle,
                 withHooks ? kRightOnBaseline : kCentredOnBaseline,
                 tag(LabelTag(kSegmentLabel, static_cast<int>(i), static_cast<int>(k))));
            if (withHooks)
                Text(render, L"[" + std::to_wstring(len2) + L"]", mid + n * 60.0, 250.0, angle, kLeftOnBaseline,
                     tag(LabelTag(kPieceLabel, static_cast<int>(i), static_cast<int>(k))));
            if (k == first) {
                const std::wstring count =
                    RebarSpecN::FromSpec(spec, static_cast<std::uint16_t>(barRecord.lines.size())).FormatCount(true);
                Text(render, count, mid - n * 120.0, exported ? exportHeight : 250.0, angle, kCentredOnMiddle,
                     tag(LabelTag(kCountLabel, static_cast<int>(i))));
            }
        }
        if (i == 0 && MarkerKind(barRecord.startShape) != 0) {
            EndMarker(render, piece[0], piece[1], MarkerKind(barRecord.startShape), exported);
            render.SetColor(rowColour);
        }
        if (i == lastPiece && MarkerKind(barRecord.endShape) != 0) {
            EndMarker(render, piece.back(), piece[piece.size() - 2], MarkerKind(barRecord.endShape), exported);
            render.SetColor(rowColour);
        }
    }

    // The end hook's segments from the last straight point outwards.
    const int endCount = barRecord.endShape.SegmentCount();
    for (int m = 1; m <= endCount; ++m) {
        const std::size_t j = outline.size() - static_cast<std::size_t>(endCount) - 1 + static_cast<std::size_t>(m - 1);
        if (j + 1 >= outline.size()) break;
        const sys::Point2d& a = outline[j + 1];
        const sys::Point2d& b = outline[j];
        const sys::Point2d d = (b - a).Normalized();
        const sys::Point2d normal(d.y, -d.x);
        int length = 0;
        barRecord.endShape.SegmentLength(m - 1, &length);
        Text(render, std::to_wstring(length), sys::Point2d::MidPoint(a, b) + normal * (rowKind == kTop ? 120.0 : -120.0),
             100.0, ReadableTextAngle(a, b), kCentredOnBaseline, tag(LabelTag(kEndHookLabel, m - 1)));
    }
    render.SetTextKey(0);

    DrawJointMarks(renderer, exported);
    if (exported) return;

    if (selected || highlighted) {
        // The joint zones join the canvas's foreground once, however often the row repaints.
        auto& foreground = EditorState().highlightLines;
        for (const std::vector<sys::Point2d>& zone : jointZones)
            if (std::find(foreground.begin(), foreground.end(), zone) == foreground.end()) foreground.push_back(zone);
    }
    if (!selected) return;
    // The anchorage lengths into the supports, measured from the support edges each end
    // anchors into, and, with an end shape reaching out further, to its outer point too.
    const sys::Point2d* s = StartReference();
    const sys::Point2d* e = EndReference();
    if (s == nullptr || e == nullptr) return;
    const double startEdge = startSnap.value_or(0.0);
    const double endEdge = endSnap.value_or(0.0);
    DrawRuler(render, startEdge, s->x, s->y - 120.0, 100.0, -110.0, true, kAnchorageColour, diameter);
    if (StartHookPoints() > 0 && outline.front().x < s->x - 2)
        DrawRuler(render, startEdge, outline.front().x, outline.front().y - 120.0, 100.0, -110.0, true,
                  kAnchorageColour, diameter);
    DrawRuler(render, e->x, endEdge, e->y - 120.0, 100.0, -110.0, true, kAnchorageColour, diameter);
    if (EndHookPoints() > 0 && outline.back().x > e->x + 2)
        DrawRuler(render, outline.back().x, endEdge, outline.back().y - 120.0, 100.0, -110.0, true,
                  kAnchorageColour, diameter);
    render.SetColor(rowColour);
}

void QuickRebarRowShape::DrawJointMarks(sys::QuickDraw::IRender* renderer, bool exported) {
    for (std::size_t k = 0; k < jointMarks.size() && k < barRecord.joints.size(); ++k) {
        const std::vector<sys::Point2d>& mark = jointMarks[k];
        if (mark.size() < 2) continue;
        const RebarJoint& joint = barRecord.joints[k];
        // The flag colour and the reverse thread's cross stroke are the screen's only.
        renderer->SetColor(!exported && joint.IsMarked() ? 0xFF8040 : 0x00FFFF);
        renderer->DrawPolyline(mark.data(), static_cast<int>(mark.size()), exported ? 30.0 : 45.0, false);
        const sys::Point2d along = mark[1] - mark[0];
        if (exported || joint.kind != RebarJoint::kReverseSleeve || along.Length() < 1e-9) continue;
        constexpr double kTurn = 0.7585;
        const sys::Point2d u = along.Normalized();
        const sys::Point2d v = sys::Point2d(u.x * std::cos(kTurn) - u.y * std::sin(kTurn),
                                            u.x * std::sin(kTurn) + u.y * std::cos(kTurn)) *
                               70.0;
        const sys::Point2d stroke[] = {mark[1] + v, mark[1] - v};
        renderer->DrawPolyline(stroke, 2, 15.0, false);
    }
    // Each joint's label ("搭1200") beside the end of the piece before it, typed over on
    // screen to change the joint.
    renderer->SetColor(exported ? 0xFFFFFF : 0x503737);
    for (std::size_t k = 0; k < barRecord.joints.size() && k + 1 < pieces.size(); ++k) {
        const std::vector<sys::Point2d>& piece = pieces[k];
        if (piece.size() < 2) continue;
        const sys::Point2d& q = piece[piece.size() - 2];
        const sys::Point2d& r = piece.back();
        if ((r - q).Length() < 1e-9) continue;
        sys::Point2d d = (r - q).Normalized();
        const sys::Point2d at = r - d.Perpendicular() * (exported ? 80.0 : 120.0);
        sys::FlipToReadable(d);
        wchar_t label[RebarJoint::kLabelCapacity] = {};
        const int n = barRecord.joints[k].FormatLabel(label, k > 0 ? &barRecord.joints[k - 1] : nullptr);
        const std::wstring text(label, static_cast<std::size_t>(std::clamp(n, 0, RebarJoint::kLabelCapacity)));
        renderer->SetTextKey(exported ? 0 : static_cast<std::intptr_t>(LabelTag(kJointLabel, static_cast<int>(k))));
        renderer->DrawText(text.c_str(), static_cast<int>(text.size()), at, 100.0, std::atan2(d.y, d.x), 5, 0.7);
    }
    renderer->SetTextKey(0);
}

} // namespace korvath
