// Lengthening or shortening a section along one axis, as the frame dimension chains do when
// a size is typed: one side of the outline moves, with the bar line 40 inside it.
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"

namespace pellimor {
namespace {

// The bar line stands this far inside the outline.
constexpr double kBarLineInset = 40;
// A vertex this close before c still belongs to the moved side.
constexpr double kSideTolerance = 1;

double Along(const sys::Point2d& p, bool horizontal) { return horizontal ? p.x : p.y; }

sys::Point2d Moved(const sys::Point2d& p, bool horizontal, double by) {
    return horizontal ? sys::Point2d(p.x + by, p.y) : sys::Point2d(p.x, p.y + by);
}

// Forwards: what lies above c moves by +d; backwards: what lies below c moves by -d.
void Stretch(BianKuang_Base& outline, bool horizontal, double c, double d, bool forwards) {
    const double by = forwards ? d : -d;
    for (OutlineVertex& v : outline.Vertices()) {
        const double a = Along(v.vertex.point, horizontal) - c;
        if (forwards ? a > -kSideTolerance : a < kSideTolerance) v.vertex.point = Moved(v.vertex.point, horizontal, by);
    }
    const auto move = [&](const sys::Point2d& p) {
        const double a = Along(p, horizontal) - c;
        const bool moves = forwards ? a + kBarLineInset > -kSideTolerance : a - kBarLineInset < kSideTolerance;
        return moves ? Moved(p, horizontal, by) : p;
    };
    for (auto& edge : outline.Edges()) {
        const sys::Point2d s = move(edge->Start()), e = move(edge->End());
        edge->SetStart(s);
        edge->SetEnd(e);
    }
}

} // namespace

void BianKuang_TuY::StretchPlusX(float c, float d) { Stretch(*this, true, c, d, true); }
void BianKuang_TuY::StretchPlusY(float c, float d) { Stretch(*this, false, c, d, true); }
void BianKuang_TuY::StretchMinusX(float c, float d) { Stretch(*this, true, c, d, false); }
void BianKuang_TuY::StretchMinusY(float c, float d) { Stretch(*this, false, c, d, false); }

} // namespace pellimor
