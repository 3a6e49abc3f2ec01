// The beam in the views and in the export drawing: its spans draw themselves in plan or in
// 3D with the colour, annotation placement and edition the beam decides; related beams
// (the one it cites, those citing it) follow in their own colour.
#include <cstdint>
#include <memory>
#include <string>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/span_display.h"
#include "plugins/korvath/beam/span_drawing_support.h"
#include "plugins/korvath/beam/span_end_columns.h"
#include "plugins/korvath/beam/span_plan_drawing.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/pen_draw_flags.h"

namespace korvath {

namespace {

// Bits 28-31 of the draw mode: the beam is drawn as a related beam.
constexpr std::uint32_t kRelatedBeamMode = 0xF0000000u;
constexpr std::uint32_t kRelatedBeamColour = sys::Color::FromRgb(255, 0, 128).Value();
// Mode 2 draws only the notation of a beam without spans.
constexpr int kNotationOnlyMode = 2;
// Mode 1 also draws the related beams.
constexpr int kWithRelatedMode = 1;
// Flags word of the export drawing's options: draw the beams, and with them their texts.
constexpr std::uint32_t kExportBeams = 0x400;
constexpr std::uint32_t kExportTexts = 0x800;
// Colour words below this are colour groups, not colours.
constexpr std::uint32_t kColourGroupLimit = 10;

ZrdFoucs* StoredBeam(sys::Database* database, std::uint64_t id)
{
    if (database == nullptr || id == 0) return nullptr;
    sys::HandledObject* object = database->GetObject(id);
    if (object == nullptr || !object->IsKindOf(&ZrdFoucs::ClassDesc)) return nullptr;
    return static_cast<ZrdFoucs*>(object);
}

} // namespace

void ZrdFoucs::WorldDraw(sys::WorldDraw* draw, int colorMode)
{
    if (draw == nullptr) return;
    // The spans' bodies lie apart from the beam: asked for before the pen is settled, they
    // come in while it is.
    for (const BeamSpanModel& span : spans) __builtin_prefetch(&span.solidCache);
    const auto mode = static_cast<std::uint32_t>(colorMode);
    const std::uint32_t rgb = GetColor().Rgb();
    if (rgb < kColourGroupLimit) ApplyDisplayDefaults(static_cast<int>(rgb));

    if (spans.empty()) {
        std::wstring text;
        GetProperty(kBeamNotationText, &text);
        draw->SetColor(238, 238, 0);
        draw->DrawTextScaled(sys::Point3d(0, 0, 0), text.c_str(), 150.0f, 0.0f, 0, span_drawing::kWidthFactor,
                             170.0f);
    }
    if (colorMode == kNotationOnlyMode) return;

    const bool formwork = InFormworkEdition();
    const std::uint32_t colour = GetColor().Value();
    if (draw->RenderMode() < sys::kRenderSolid) {
        const std::uint32_t planColour = (mode & kRelatedBeamMode) != 0 ? kRelatedBeamColour : colour;
        for (int i = 0; i < SpanCount(); ++i) {
            const int placement = i == annotationSpan ? annotationPosition : -1;
            DrawSpanPlan(spans[static_cast<std::size_t>(i)], mode, draw, formwork, this, i, placement, planColour,
                         IsLocked());
        }
        if (colorMode == kWithRelatedMode) {
            sys::Database* database = sys::OpenDatabase();
            const int related = static_cast<int>(mode | kRelatedBeamMode);
            if (ZrdFoucs* cited = StoredBeam(database, citedBeamId); cited != nullptr && cited != this)
                cited->WorldDraw(draw, related);
            for (std::uint64_t id : citingBeamIds) {
                if (ZrdFoucs* citing = StoredBeam(database, id); citing != nullptr && citing != this)
                    citing->WorldDraw(draw, related);
            }
        }
        return;
    }

    std::unique_ptr<SpanEndColumns> ends;
    const int kind = draw->Kind();
    if (kind == sys::kDrawKindMold || kind == sys::kDrawKindMoldNeighbour) {
        if (SpanEndColumnsMaker make = SpanEndColumnsOfCalculation()) ends = make(*this);
        // The first collector pass needs only what the calculation settles on the spans.
        if (kind == sys::kDrawKindMold) ends.reset();
    }
    for (int i = 0; i < SpanCount(); ++i)
        DrawSpanSolid(spans[static_cast<std::size_t>(i)], draw, this, i, colour, ends.get());
}

void ZrdFoucs::DrawInPenColor(sys::WorldDraw* draw, void* argument)
{
    if (draw == nullptr || argument == nullptr) return;
    const std::uint32_t flags = sys::PenDrawFlags(argument);
    if ((flags & kExportBeams) == 0) return;
    const bool formwork = InFormworkEdition();
    for (int i = 0; i < SpanCount(); ++i) {
        const int placement = i == annotationSpan ? annotationPosition : -1;
        DrawBeamPlan(spans[static_cast<std::size_t>(i)], draw, formwork, this, i, placement,
                     (flags & kExportTexts) != 0);
    }
}

} // namespace korvath
