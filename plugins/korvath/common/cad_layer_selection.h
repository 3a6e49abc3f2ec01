// Naming the CAD layer of what a member draws next.
#pragma once

#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace korvath {

// Only the export sink takes layers; every other sink would read the key as a field code.
// `layer` must outlive the drawing call (a literal); null clears the layer.
inline void SelectCadLayer(sys::WorldDraw* draw, const wchar_t* layer) {
    if (draw->Kind() == sys::kDrawKindCad) draw->SetTextKey(sys::CadLayerKey(layer));
}

} // namespace korvath
