// STUB: the module's span builder (the drawn beam context: runs between the plan's edge
// lines, spans between supports, in-situ texts and marks) is wired in here once it lands.
// Until then a drawn path gives no span, and the drawing commands store nothing.
#include "plugins/korvath/draw_commands/drawn_span_builder.h"

#include "plugins/korvath/beam_model/beam_span_model.h"

namespace korvath {

namespace {

class NoSpanBuilder final : public DrawnSpanBuilder {
public:
    void AddSupports(const std::vector<sys::Entity*>&, std::uint64_t, int, int, std::int64_t, bool) override {}
    void AddDrawingItems(const std::vector<sys::Segment2d>&, const std::vector<sys::CadEntity*>&, sys::Editor*,
                         const sys::PromptCadEntitysResult&) override {}
    void BuildSpans(std::vector<BeamSpanModel>*) override {}
    void FinishSpan(BeamSpanModel&, const sys::Point2d&, const sys::Point2d&, double, ZrdFoucs&) override {}
};

} // namespace

std::unique_ptr<DrawnSpanBuilder> MakeDrawnSpanBuilder(const std::vector<sys::Segment2d>&,
                                                       const notation::BeamSection&, int)
{
    return std::make_unique<NoSpanBuilder>();
}

} // namespace korvath
