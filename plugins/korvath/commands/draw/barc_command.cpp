/*
 * Runs the command that draws a beam with straight or arc spans. BARC first takes the notation
 * from a pick, then PickSpans gathers two or three points for each span, and SpanFromPickedPoints
 * turns them into a span with the width read from the notation. The beam is built up in a local
 * object and appended to the floor last; without picked spans nothing is appended.
 */
#include "plugins/korvath/commands/draw/barc_command.h"

#include "plugins/korvath/beam/arc_through_points.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/draw/arc_pick_jig.h"
#include "plugins/korvath/commands/draw/beam_notation_pick.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/transaction_scope.h"
#include "plugins/korvath/common/command_hints.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "plugins/korvath/rules/ll_table.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kHintArcBeam = 25;
constexpr int kHintClear = 23;

// Spans until a start or an end is not answered with a pick.
std::vector<std::vector<sys::Point2d>> PickSpans(sys::Editor& editor) {
    std::vector<std::vector<sys::Point2d>> spans;
    for (;;) {
        sys::PromptPointResult answer;
        sys::Point2d start;
        if (!sys::PickedPoint(editor.GetPointPlain(answer, L"指定梁跨起点"), &start)) break;
        const sys::Point3d base = start.ToPoint3d();
        sys::Point2d end;
        // An unanswered end also discards the start just picked, while the spans completed before
        // it are kept.
        if (!sys::PickedPoint(editor.GetPointFrom(answer, L"指定梁跨终点", &base), &end)) break;
        ArcPickJig jig(start, end);
        std::vector<sys::Point2d> span{start, end};
        sys::Point2d onArc;
        // This pick is optional: without it the span keeps its two points and is still added, then
        // built without an arc.
        if (sys::PickedPoint(editor.GetPoint(answer, L"指定弧跨上的点", &jig), &onArc)) span.push_back(onArc);
        spans.push_back(std::move(span));
    }
    return spans;
}

} // namespace

BeamSpanModel SpanFromPickedPoints(const std::vector<sys::Point2d>& points, int width) {
    sys::Arc2d arc;
    // The points come in pick order: start, end, point on the arc. The arc found here only tests
    // that one exists, since the span works out its own; a width of 0 or a missing third point
    // goes straight to the plain span.
    if (width != 0 && points.size() == 3 && ArcThroughPoints(points[0], points[1], points[2], &arc)) {
        // The span's own arc constructor takes the point on the arc in the middle.
        BeamSpanModel span({points[0], points[2], points[1]}, width);
        if (span.HasArcSegment()) return span;
    }
    return BeamSpanModel(points);
}

void BARC() {
    ShowCommandHint(kHintArcBeam);
    sys::Document* document = sys::OpenDocument();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || document->GetDatabase() == nullptr) return;
    sys::PromptCadEntitysResult pick;
    LL_Table sameLayer;
    LL_Table otherLayer;
    CollectFloorBeamNotations(&sameLayer, &otherLayer);

    ZrdFoucs beam;
    if (!PickBeamNotation(&beam, editor, &pick, nullptr, &sameLayer, &otherLayer)) return;
    const std::vector<std::vector<sys::Point2d>> picked = PickSpans(*editor);
    if (!picked.empty()) {
        notation::BeamSection section;
        beam.notation.GetSection(&section);
        for (const std::vector<sys::Point2d>& points : picked)
            beam.AppendSpan(SpanFromPickedPoints(points, section.width));
        // This transaction opens after the last prompt, so it is not held open while the user
        // picks points.
        TransactionScope scope(nullptr);
        if (scope.Get() != nullptr) {
            beam.TopFromStripFooting(scope.Get());
            beam.SetLayer(static_cast<int>(document->CurrentLayer()));
            AppendEntityToFloor(&beam, scope.Get());
        }
    }
    ShowCommandHint(kHintClear);
}

} // namespace korvath
