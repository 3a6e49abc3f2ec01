/*
 * Draws one beam per round until the user stops. Each round settles the notation, has the path
 * clicked through a jig, gathers the drawing's lines and texts and the supporting members near
 * that path, and lets a span builder turn them into the spans of a stored beam. The notation text
 * and the table of known notations carry over from round to round, so a notation picked in the
 * first round serves the later ones.
 */
#include "plugins/korvath/commands/draw/polyline_beam_drawing.h"

#include <algorithm>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beam/zrd_foucs_jig.h"
#include "plugins/korvath/commands/draw/beam_notation_pick.h"
#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/commands/draw/drawing_supports.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "plugins/korvath/common/transaction_scope.h"
#include "plugins/korvath/rules/ll_table.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kDefaultSearchWidth = 500;
// Annotations stand away from the beam they describe, so texts are searched this much further out
// than lines and supports.
constexpr double kTextMargin = 2500.0;
constexpr int kEscape = 27;

void ReportNoSection() {
    if (sys::Application* app = sys::AppInstance()) app->ShowMessage(L"未检测到梁截面！", L"提示", MB_OK);
}

// Only kDone lets the path become a beam; the other two end the whole run and discard what was
// clicked.
enum class PathEnd { kDone, kEscaped, kNoStart };

PathEnd PickPath(sys::Editor& editor, ZrdFoucs::ZrdFoucsJig& jig) {
    sys::PromptPointResult answer;
    sys::Point2d p;
    if (!sys::PickedPoint(editor.GetPointPlain(answer, L"指定绘制起点"), &p)) return PathEnd::kNoStart;
    jig.AddPoint(p);
    for (;;) {
        if (!sys::PickedPoint(editor.GetPoint(answer, L"指定绘制下一点", &jig), &p)) {
            // Escape throws the path away, while another end of the picking, such as a right
            // click, keeps the points fixed so far.
            if (answer.Status() == 3 && answer.Key() == kEscape) return PathEnd::kEscaped;
            return PathEnd::kDone;
        }
        // A point on top of an earlier one is refused by the jig and simply asked again.
        jig.AddPoint(p);
    }
}

} // namespace

bool DrawBeamAlongPolyline(std::wstring* text) {
    return DrawBeamAlongPolyline(text, MakeDrawnSpanBuilder);
}

// The builder comes from the caller's maker, so the spans can be built in another way while the
// prompts, searches and storing stay the same.
bool DrawBeamAlongPolyline(std::wstring* text, const DrawnSpanBuilderMaker& makeBuilder) {
    sys::Document* document = sys::OpenDocument();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (editor == nullptr || database == nullptr || text == nullptr) return false;
    if (text->size() > kPanelTextCapacity) text->resize(kPanelTextCapacity);
    sys::PromptCadEntitysResult pick;
    LL_Table sameLayer;
    LL_Table otherLayer;
    // Filled once before the loop; the notation of each beam drawn later is added to sameLayer
    // below.
    CollectFloorBeamNotations(&sameLayer, &otherLayer);
    const std::uint64_t floorId = database->CurrentFloorId();
    const int storeyHeight = FloorElevation(floorId);
    bool stored = false;
    // The drawing texts picked as the notation, left out of every beam's texts.
    std::vector<sys::CadEntity*> notationItems;

    for (;;) {
        ZrdFoucs beam;
        // Must be read before the pick, because text is filled in further down. From the second
        // round on, a notation picked in the drawing counts as typed, and notationItems keeps the
        // texts of that first pick.
        const bool typed = !text->empty();
        if (!PickBeamNotation(&beam, editor, &pick, text->c_str(), &sameLayer, &otherLayer)) {
            // A notation that was read but gives no section is the user's to correct; a
            // cancelled pick just ends the run.
            if (!typed && pick.Status() != 1) return stored;
            ReportNoSection();
            return false;
        }
        notation::BeamSection section;
        beam.notation.GetSection(&section);
        if (section.width == 0 || section.height == 0) {
            ReportNoSection();
            return false;
        }
        if (text->empty()) {
            // Letters, not the display glyphs: the text is parsed again for every later beam.
            *text = beam.notation.FormatWith(L"\n", 1, false);
            if (text->size() > kPanelTextCapacity) text->resize(kPanelTextCapacity);
        }
        // Kept at once: the pick's list is the view's and changes with the next box search.
        if (!typed) {
            notationItems.clear();
            for (int i = 0; i < pick.Count(); ++i)
                notationItems.push_back(pick.At(i));
        }

        ZrdFoucs::ZrdFoucsJig jig(&beam);
        const PathEnd end = PickPath(*editor, jig);
        // A single point gives no segment, so a right click straight after the start point ends
        // the run like Escape does. Beams stored in earlier rounds remain.
        if (end != PathEnd::kDone || jig.FixedCount() < 2) return stored;

        const double w = section.width;
        sys::Bound2d fixed;
        jig.AddPointsTo(fixed);
        // The path's box grows by one beam width: a path from (0, 0) to (12000, 0) and a width of
        // 300 give (-300, -300) to (12300, 300). The text box then reaches from (-2800, -2800) to
        // (14800, 2800).
        const sys::Bound2d memberBox =
            fixed.Inflate(w != 0 ? w : kDefaultSearchWidth, w != 0 ? w : kDefaultSearchWidth);
        const sys::Bound2d textBox = memberBox.Inflate(kTextMargin, kTextMargin);
        sys::PromptCadEntitysResult lineItems;
        editor->GetCadEntitiesInBox(lineItems, memberBox, IsDrawingLineEntity);
        std::vector<sys::Segment2d> lines;
        // Converted to plain segments before the text search below runs, so nothing later depends
        // on this result list.
        CollectCadSegments(lineItems, &lines);
        std::vector<sys::Segment2d> path;
        JigSegments(jig, path);
        sys::PromptCadEntitysResult textItems;
        editor->GetCadEntitiesInBox(textItems, textBox, IsDrawingTextEntity);
        std::unique_ptr<DrawnSpanBuilder> builder = makeBuilder(path, section, FloorTopElevation(0));
        if (!builder) return stored;

        // Opened only after the picking is over, so it is not held while the user clicks, and anew
        // for each beam.
        TransactionScope scope(nullptr);
        if (scope.Get() == nullptr) return stored;
        std::vector<sys::Entity*> members;
        CollectDrawingSupports(scope.Get(), memberBox, floorId, database->NextFloorId(floorId),
                               beam.IsFoundationBeam(), true, &members);
        // Lets the picks of later rounds find a notation that was first used in this run.
        if (!beam.notation.IsEmpty()) {
            notation::BeamNotation copy = beam.notation;
            sameLayer.AddNotation(&copy);
        }
        // kNoElevation is a marker and not a height, so it must not reach the builder as a number;
        // such a beam is passed on with 0.
        const int top = beam.notation.TopElevation;
        builder->AddSupports(members, floorId, storeyHeight,
                             top == notation::BeamNotation::kNoElevation ? 0 : top, document->CurrentLayer(),
                             beam.IsFoundationBeam());
        std::vector<sys::CadEntity*> texts;
        for (int i = 0; i < textItems.Count(); ++i) {
            sys::CadEntity* item = textItems.At(i);
            // Compared by entity and not by wording, so another text that happens to read the same
            // is still handed to the builder.
            if (std::find(notationItems.begin(), notationItems.end(), item) == notationItems.end())
                texts.push_back(item);
        }
        builder->AddDrawingItems(lines, texts, editor, textItems);
        std::vector<BeamSpanModel> spans;
        builder->BuildSpans(&spans);
        // A path that yields no span stores nothing, and the loop simply goes on to the next beam.
        if (!spans.empty()) {
            for (const BeamSpanModel& span : spans) {
                beam.AppendSpan(span);
                // FinishSpan has to change the beam's own element, not the builder's span, which
                // is const here.
                BeamSpanModel& last = beam.spans.back();
                // With fewer than two points there is no chord to take a direction from; the span
                // stays in the beam as it was appended.
                if (last.centreLine.size() < 2) continue;
                const sys::Point2d p0 = last.centreLine.front().point;
                // The straight line from the first to the last point, even if the centre line
                // bends between them. From (300, 0) to (5700, 0) the direction is (1, 0) and the
                // length 5400.
                const sys::Point2d chord = last.centreLine.back().point.Subtract(p0);
                builder->FinishSpan(last, p0, chord.Normalized(), chord.Length(), beam);
            }
            // These steps concern the beam as a whole, so they wait until all spans are in, and
            // they come before the beam is appended to the floor.
            beam.TopFromStripFooting(scope.Get());
            beam.RefreshSpanMarks();
            beam.SetLayer(static_cast<int>(document->CurrentLayer()));
            AppendEntityToFloor(&beam, scope.Get());
            stored = true;
        }
    }
}

} // namespace korvath
