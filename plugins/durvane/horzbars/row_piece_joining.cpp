/*
 * Adds one piece's bars to the row: either appended as they are, or the first new bar merged into
 * the bar laid last so that the two become one path with a joint. Pointers are only borrowed; a
 * merged bar's data is copied and its pointer does not enter bars.
 */
#include "plugins/durvane/horzbars/row_piece_joining.h"

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

void JoinRowPieceBars(int pieceIndex, int startFlag, sys::GradeDiameter spec, const CQiangGouJian& wall,
                      std::vector<CQiang_SPGangJin*>& bars, const std::vector<CQiang_SPGangJin*>& newBars) {
    if (pieceIndex == 0 || startFlag != 1) {
        bars.insert(bars.end(), newBars.begin(), newBars.end());
        return;
    }
    if (bars.empty() || newBars.empty()) return;
    CQiang_SPGangJin* p = bars.back();
    const CQiang_SPGangJin* q = newBars.front();
    if (p == nullptr || q == nullptr || p->runs.empty() || q->runs.empty()) return;
    QiangBarPath& path = p->runs.front().path;
    const QiangBarPath& next = q->runs.front().path;
    if (path.size() < 2 || next.size() < 2) return;

    const int kind = QueryJointType(spec, true);
    const std::int32_t lap = kind == kJointLap
                                 ? EvalLapFormula(spec.grade, spec.DiameterInt(), wall.ConcreteGrade(), wall.BlockId())
                                 : 0;
    // Edge and length are taken before the path changes: a last edge 3000 long with a lap of 500
    // puts the joint at 2500.
    const auto d = static_cast<std::int32_t>(path.size()) - 2;
    const double x = path[static_cast<std::size_t>(d) + 1].point.Subtract(path[static_cast<std::size_t>(d)].point).Length();
    const auto shift = static_cast<std::int32_t>(x - lap);

    // The joined bar ends where Q ended, with Q's end hook.
    p->endBends = q->endBends;
    path.back() = next[1];
    path.insert(path.end(), next.begin() + 2, next.end());
    p->joints.push_back(QiangBarJoint{d, shift, lap, -kind});
    for (QiangBarJoint joint : q->joints) {
        // Q's first edge becomes part of edge d, so with a shift of 2500 a joint at 1000 on it
        // moves to 3500; joints on later edges change only their edge number.
        if (joint.segment == 0) joint.position += shift;
        joint.segment += d;
        p->joints.push_back(joint);
    }
}

} // namespace durvane
