// The recognition of slab thickness labels ("H=130", "板厚h=120") among the texts of the
// floor's imported drawing, for new slabs to take their thickness from while "识别板厚" is
// ticked.
#pragma once

#include <vector>

#include "plugins/gravik/settings/slab_layout_settings.h"

namespace sys {
class CadEntityTable;
}

namespace gravik {

// The labels of every text of the drawing, whatever its layer: the first "H=" or "h=" with at
// least two digits, above 50, at the text's point moved by the drawing's offset.
std::vector<ThicknessLabel> FindThicknessLabels(sys::CadEntityTable& drawing);

// The command: the current floor's labels into SlabLayoutSettings (none without a drawing).
void RecogniseThicknessLabels();

} // namespace gravik
