// BeamEditCanvas's placing of a bar point at the span thirds and support faces, which the
// edit tools cut and anchor at.
#include <cmath>
#include <vector>

#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_commands.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/editor/span_guides.h"

namespace korvath {

// Tests one coordinate x along the beam and, on a hit, moves x to a snapped position, fills code
// and length and returns an index, or -1 on a miss. Mode 1 tries the span thirds first, so its
// index may count spans; otherwise it counts supports, whose two faces both belong to them.
int BeamEditCanvas::LocateAtSupport(const std::vector<QuickKuaShape*>& spans,
                                    const std::vector<QuickPillarShape*>& supports, double& x, int& code, int& length,
                                    int mode) {
    if (mode == 1)
        for (std::size_t i = 0; i < spans.size(); ++i)
            if (SnapToThird(spans[i]->Left(), spans[i]->Right(), x, code, length)) return static_cast<int>(i);
    for (std::size_t i = 0; i < supports.size(); ++i) {
        double start = 0, end = 0;
        supports[i]->FacesAlong(start, end);
        if (x < start || x > end) continue;
        // The first support snaps to its end face, the others to their start face. With faces at
        // 1000 and 1400 and x at 1200, the first gives 1400, a later one 1000, and length is 400
        // either way. A lone support takes this branch.
        if (i == 0) {
            code = !spans.empty() && !SpanEndHeld(*spans.front(), true) ? 3 : 4;
            x = end;
        } else if (i + 1 == supports.size()) {
            code = !spans.empty() && !SpanEndHeld(*spans.back(), false) ? 3 : 5;
            x = start;
        } else {
            code = 3;
            x = start;
        }
        length = static_cast<int>(std::fabs(end - start));
        return static_cast<int>(i);
    }
    return -1;
}

} // namespace korvath
