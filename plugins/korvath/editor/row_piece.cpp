/*
 * Builds the piece by cloning the source row, then overwrites its spans, bars and height before
 * laying it out and handing it to the canvas.
 */
#include "plugins/korvath/editor/row_piece.h"

#include <memory>

#include "plugins/korvath/bars/rebar_shape_edit.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"

namespace korvath {

QuickRebarRowShape* AddRowPiece(BeamEditCanvas& canvas, QuickRebarRowShape& from, const QuickKuaShape* endSpan,
                                const RebarShapeEdit& bars, std::int32_t y) {
    auto piece = std::make_unique<QuickRebarRowShape>();
    from.Clone(piece.get());
    piece->startSpan = from.startSpan;
    piece->endSpan = endSpan;
    piece->barRecord.Assign(bars);
    piece->barRecord.y = y;
    piece->modified = piece->needsName = true;
    piece->Rebuild(true);
    // The plain pointer is taken first because release leaves piece empty, and the caller still
    // needs the shape.
    QuickRebarRowShape* added = piece.get();
    canvas.AddShape(piece.release());
    return added;
}

} // namespace korvath
