/*
 * Turns an annotation and clicked points into stored beams, one per pass of the command loop. Each
 * pass reads the notation first, because its section width sizes both the pick preview and the
 * search boxes, then collects the runs and only then opens a transaction. Each segment of a run
 * gets its own builder, and all of them append to one span list. That list is joined, copied into
 * the beam and finished with marks before the beam goes to the floor. Floor data is read once per
 * beam and shared by its segments.
 */
#include "plugins/korvath/commands/draw/bdraw_command.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/draw/beam_notation_pick.h"
#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/commands/draw/drawing_supports.h"
#include "plugins/korvath/commands/draw/pt_pick_jig.h"
#include "plugins/korvath/commands/draw/span_joining.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/transaction_scope.h"
#include "plugins/korvath/common/command_hints.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "plugins/korvath/rules/ll_table.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kHintSpanBySpan = 22;
constexpr int kBdrawCommandHintClear = 23;
// The band searched around a segment when the notation gives no width.
constexpr int kDefaultSearchWidth = 500;
// Texts that annotate a span may stand this far outside the span's band.
constexpr double kTextMargin = 2500.0;

// Passing the jig to the prompt lets it follow the cursor while the user picks. The result is true
// only for a picked point, so any other answer ends the loop that asked.
bool PickPoint(sys::Editor& editor, const wchar_t* prompt, PTPickJig& jig, sys::Point2d* out) {
    sys::PromptPointResult answer;
    return sys::PickedPoint(editor.GetPoint(answer, prompt, &jig), out);
}

// Runs of points until the start of a run is not answered with a pick.
void PickRuns(sys::Editor& editor, PTPickJig& jig) {
    sys::Point2d p;
    // Two prompts nest here: declining the next point closes the current run and asks for a new
    // start, and declining a start ends the path.
    while (PickPoint(editor, L"指定梁跨起点", jig, &p)) {
        jig.StartRun(p);
        while (PickPoint(editor, L"指定梁跨下一点", jig, &p))
            jig.AddPoint(p);
        jig.EndRun();
    }
}

// The pointers serve only for identity comparison, in result order; the items still belong to the
// drawing.
std::vector<sys::CadEntity*> PickedItems(const sys::PromptCadEntitysResult& pick) {
    std::vector<sys::CadEntity*> items;
    for (int i = 0; i < pick.Count(); ++i)
        items.push_back(pick.At(i));
    return items;
}

// Where the beam is placed, read once per beam so that all its segments agree. A nextFloorId of 0
// means there is no floor above to search.
struct FloorPlace {
    std::uint64_t floorId = 0;
    std::uint64_t nextFloorId = 0;
    std::int64_t layer = 0;
    int storeyHeight = 0;
    int floorTop = 0;
};

// Every segment of every run through its own builder; the last builder is returned, for
// the finishing of the spans.
std::unique_ptr<DrawnSpanBuilder>
BuildRunSpans(const PTPickJig& jig, const ZrdFoucs& beam, const std::vector<sys::CadEntity*>& notationItems,
              const FloorPlace& place, sys::Editor& editor, sys::Transaction* transaction,
              const DrawnSpanBuilderMaker& make, std::vector<BeamSpanModel>* spans) {
    notation::BeamSection section;
    beam.notation.GetSection(&section);
    const double w = section.width != 0 ? section.width : kDefaultSearchWidth;
    const int top = beam.notation.TopElevation;
    // The "no elevation" marker must not reach the builder as a number; a notation without one
    // puts the beam's top at the floor top, offset 0.
    const int topOffset = top == notation::BeamNotation::kNoElevation ? 0 : top;
    const bool foundation = beam.IsFoundationBeam();
    std::unique_ptr<DrawnSpanBuilder> last;
    for (const std::vector<sys::Point2d>& run : jig.spans) {
        // Starting at 1 pairs each point with the one before it: four points give three segments,
        // a lone start point gives none.
        for (std::size_t k = 1; k < run.size(); ++k) {
            // Supports and edge lines are searched within one beam width of the segment, texts
            // 2500 further out. With a width of 300, texts are thus found up to 2800 beyond the
            // segment's own box.
            const sys::Bound2d memberBox = sys::Bound2d(run[k - 1], run[k]).Inflate(w, w);
            const sys::Bound2d textBox = memberBox.Inflate(kTextMargin, kTextMargin);

            sys::PromptCadEntitysResult lineItems;
            editor.GetCadEntitiesInBox(lineItems, memberBox, IsDrawingLineEntity);
            std::vector<sys::Segment2d> lines;
            CollectCadSegments(lineItems, &lines);

            sys::PromptCadEntitysResult textItems;
            editor.GetCadEntitiesInBox(textItems, textBox, IsDrawingTextEntity);
            std::vector<sys::CadEntity*> texts;
            for (int i = 0; i < textItems.Count(); ++i) {
                sys::CadEntity* item = textItems.At(i);
                // The picked annotation usually stands near the path. Left in, it would be taken
                // for a text that belongs to this one span, so it is dropped by pointer.
                if (std::find(notationItems.begin(), notationItems.end(), item) == notationItems.end())
                    texts.push_back(item);
            }

            std::vector<sys::Entity*> members;
            CollectDrawingSupports(transaction, memberBox, place.floorId, place.nextFloorId, foundation,
                                   false, &members);

            // The path handed over is this single segment, so a bend in the run never falls inside
            // one builder's path.
            std::unique_ptr<DrawnSpanBuilder> builder =
                make({sys::Segment2d(run[k - 1], run[k])}, section, place.floorTop);
            // A maker may decline a segment. The segment then adds no spans, and the last builder
            // made before it stays the one returned.
            if (!builder) continue;
            // Supports and drawing items must both be in the builder before BuildSpans, which
            // works from what has been collected by then.
            builder->AddSupports(members, place.floorId, place.storeyHeight, topOffset, place.layer,
                                 foundation);
            builder->AddDrawingItems(lines, texts, &editor, textItems);
            builder->BuildSpans(spans);
            // The builder is kept alive past the loop because its collected texts and lines are
            // needed again by FinishSpan. If no segment got a builder the result is null, and the
            // caller stores no beam.
            last = std::move(builder);
        }
    }
    return last;
}

} // namespace

void DrawBeamsSpanBySpan(const DrawnSpanBuilderMaker& makeBuilder) {
    ShowCommandHint(kHintSpanBySpan);
    sys::Document* document = sys::OpenDocument();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (editor == nullptr || database == nullptr) return;
    sys::PromptCadEntitysResult pick;
    LL_Table sameLayer;
    LL_Table otherLayer;
    // Gathered once, before the loop: beams stored later in this command are not added to these
    // two tables.
    CollectFloorBeamNotations(&sameLayer, &otherLayer);

    // One pass draws one beam. The loop ends when no usable notation is picked, when no run is
    // started or when no transaction can be had; a path without spans only moves on to the next
    // annotation.
    for (;;) {
        ZrdFoucs beam;
        if (!PickBeamNotation(&beam, editor, &pick, nullptr, &sameLayer, &otherLayer)) return;
        const std::vector<sys::CadEntity*> notationItems = PickedItems(pick);
        notation::BeamSection section;
        beam.notation.GetSection(&section);
        // The width is at least 1 here, since PickBeamNotation has accepted the notation.
        PTPickJig jig(section.width);
        PickRuns(*editor, jig);
        if (jig.spans.empty()) break;

        // Opened after the last prompt, so no transaction of this function is held while the user
        // is picking, and closed at the end of each pass.
        TransactionScope scope(nullptr);
        if (scope.Get() == nullptr) break;
        FloorPlace place;
        place.floorId = database->CurrentFloorId();
        place.nextFloorId = database->NextFloorId(place.floorId);
        place.layer = document->CurrentLayer();
        place.storeyHeight = FloorElevation(place.floorId);
        place.floorTop = FloorTopElevation(place.floorId);
        std::vector<BeamSpanModel> spans;
        std::unique_ptr<DrawnSpanBuilder> builder =
            BuildRunSpans(jig, beam, notationItems, place, *editor, scope.Get(), makeBuilder, &spans);
        // Segments were built apart from each other, so only here, with the list complete, can
        // spans on both sides of a picked point be seen together.
        JoinMeetingSpans(spans);
        // A beam without spans can be neither drawn nor computed: nothing is stored for a
        // path on which no span was found.
        if (spans.empty() || !builder) continue;
        for (const BeamSpanModel& span : spans) {
            beam.AppendSpan(span);
            // Marks have to be written to the beam's own copy, not to the local list. The
            // reference is fetched anew after each append, which may move the stored spans.
            BeamSpanModel& stored = beam.spans.back();
            std::vector<sys::Point2d> points;
            stored.CollectEdgePoints(points, true);
            // A span without two edge points has no direction to place hanger and stirrup
            // marks along: it is kept as drawn.
            if (points.size() < 2) continue;
            // The chord from first to last edge point gives direction and length: from (0, 0) to
            // (3000, 4000) the direction is (0.6, 0.8) and the length 5000.
            const sys::Point2d chord = points.back().Subtract(points.front());
            builder->FinishSpan(stored, points.front(), chord.Normalized(), chord.Length(), beam);
        }
        // Top and layer are set before the append, because the database keeps its own copy and
        // later changes to this local beam would not reach the floor.
        beam.TopFromStripFooting(scope.Get());
        beam.SetLayer(static_cast<int>(place.layer));
        AppendEntityToFloor(&beam, scope.Get());
    }
    ShowCommandHint(kBdrawCommandHintClear);
}

void BDraw() {
    DrawBeamsSpanBySpan(MakeDrawnSpanBuilder);
}

} // namespace korvath
