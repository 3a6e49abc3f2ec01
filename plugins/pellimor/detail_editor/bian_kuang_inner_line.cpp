// The outline's inner bar line for paired bars (并筋内线).
#include <iterator>

#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"

namespace pellimor {

void BianKuang_TuY::AddInnerBarLine(double t) {
    EdgeList inner;
    BuildOffsetEdges(GetPolyVertices(), inner, 2 * t);
    EdgeList& edges = Edges();
    edges.insert(edges.end(), std::make_move_iterator(inner.begin()), std::make_move_iterator(inner.end()));
}

} // namespace pellimor
