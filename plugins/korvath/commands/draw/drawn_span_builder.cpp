// The drawing commands' span builder: the drawn beam context, which finds the runs between
// the plan's edge lines, the spans between the supports, their in-situ texts and marks.
#include "plugins/korvath/commands/draw/drawn_span_builder.h"

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/recognition/drawn_beam_context.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace korvath {

namespace {

// Adapts DrawnBeamContext to the commands' interface. All state lives in the context: supports and
// drawing items go in first, BuildSpans uses them, and FinishSpan returns to the same context for
// the marks.
class ContextSpanBuilder final : public DrawnSpanBuilder {
public:
    ContextSpanBuilder(const std::vector<sys::Segment2d>& path, const notation::BeamSection& section,
                       int floorTop)
        : context_(path, section) {
        context_.floorTop = floorTop;
    }

    void AddSupports(const std::vector<sys::Entity*>& members, std::uint64_t floorId, int storeyHeight,
                     int topOffset, std::int64_t layer, bool foundation) override {
        context_.CollectSupports(members, floorId, storeyHeight, topOffset, static_cast<int>(layer),
                                 foundation);
    }
    void AddDrawingItems(const std::vector<sys::Segment2d>& lines, const std::vector<sys::CadEntity*>& texts,
                         sys::Editor* editor, const sys::PromptCadEntitysResult& pick) override {
        std::vector<const sys::CadText*> cadTexts;
        // The cast to CadText is unchecked, so the tag test must come first; null and other items
        // are skipped.
        for (sys::CadEntity* item : texts) {
            if (item != nullptr && item->HasTag("text"))
                cadTexts.push_back(static_cast<const sys::CadText*>(item));
        }
        // The lines arrive already in plan coordinates, while the texts are still in the drawing's
        // own. That is why the pick's matrix goes along, and why pick must be the result the texts
        // came from.
        context_.GroupCadEntities(lines, cadTexts, editor, &pick.Matrix());
    }
    void BuildSpans(std::vector<BeamSpanModel>* out) override {
        std::vector<std::unique_ptr<BeamSpanModel>> spans;
        context_.BuildSpans(spans);
        for (std::unique_ptr<BeamSpanModel>& span : spans) {
            // Empty entries are passed over and the rest moved to the end of out, which keeps
            // spans from earlier segments.
            if (span) out->push_back(std::move(*span));
        }
    }
    void FinishSpan(BeamSpanModel& span, const sys::Point2d& p0, const sys::Point2d& d, double length,
                    ZrdFoucs& beam) override {
        // Both searches get the same start, unit direction and length, so their marks are measured
        // along the same chord.
        context_.DetectHangerMarks(span, p0, d, length, &beam);
        context_.DetectStirrupMarks(span, p0, d, length, &beam);
    }

private:
    DrawnBeamContext context_;
};

} // namespace

// Matches DrawnSpanBuilderMaker, so BDraw can pass it directly. It never returns null; the
// caller's null check serves other makers.
std::unique_ptr<DrawnSpanBuilder> MakeDrawnSpanBuilder(const std::vector<sys::Segment2d>& path,
                                                       const notation::BeamSection& section, int floorTop) {
    return std::make_unique<ContextSpanBuilder>(path, section, floorTop);
}

} // namespace korvath
