/*
 * Draws a beam's layout into an image by loading the beam into the caller's off-screen editor
 * form. PrepareLayoutFloor gathers supports under a batch id of its own, while DrawBeamLayout
 * prepares its beam under batch 0, loads it, draws it, recolours it and then clears the helper
 * drawing and the current editor context.
 */
#include "plugins/korvath/editor/batch_beam_layout.h"

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/prepare_roof_cache.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {

namespace {

bool HasArcSpan(const ZrdFoucs& beam) {
    for (int i = 0; i < beam.SpanCount(); ++i)
        if (const BeamSpanModel* span = beam.GetSpan(i); span != nullptr && span->HasArcSegment()) return true;
    return false;
}

// Ids of calculation batches are start ticks; this one stands for the layout export.
constexpr int kLayoutFloorBatch = 10000;

} // namespace

void PrepareLayoutFloor(ZrdFoucs& first) { PrepareRoofCache(&first, kLayoutFloorBatch); }

std::unique_ptr<sys::VectorImage> DrawBeamLayout(BeamEditForm& offScreen, ZrdFoucs& beam,
                                                 sys::Transaction& transaction,
                                                 const sys::PartitionObj* partitions,
                                                 const std::vector<sys::PartitionEdge>& edges) {
    // Tested before anything is prepared or loaded, so a refused beam is left as it was.
    if (HasArcSpan(beam)) return nullptr;
    // Each beam gets the supports gathered for it, not those left from the beam before.
    PrepareRoofCache(&beam, 0);
    // Declared outside the block so that the image outlives the calculation context, which ends
    // with the block.
    std::unique_ptr<sys::VectorImage> image;
    {
        BeamCalcContext context(&beam, nullptr, ModuleBeamSettings().continuityFlags, nullptr, partitions);
        context.partitionEdges = edges;
        offScreen.LoadBeam(&context, &beam, transaction);
        image = std::make_unique<sys::VectorImage>();
        offScreen.DrawLayoutDrawing(*image);
        beam.ApplyDisplayDefaults(kBeamColourExported);
        offScreen.helpDraw.Clear();
        // Reset while the context is still alive; a pointer to it kept past the block would
        // dangle.
        CurrentEditorContext() = nullptr;
    }
    return image;
}

} // namespace korvath
