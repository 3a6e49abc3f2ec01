/*
 * Passes each drawn outline straight to slab creation, with a fresh work list per slab; two
 * vertices or fewer end the loop.
 */
#include "plugins/gravik/commands/draw_slabs.h"

#include <vector>

#include "plugins/gravik/commands/slab_creation.h"
#include "plugins/gravik/commands/slab_outline_input.h"

namespace gravik {

void DrawSlabs() {
    for (;;) {
        std::vector<sys::PolyVertex> work;
        std::vector<sys::PolyVertex> outline = DrawSlabOutline(work, true);
        if (outline.size() <= 2) return;
        CreateSlab(outline, false);
    }
}

} // namespace gravik
