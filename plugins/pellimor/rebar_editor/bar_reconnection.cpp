/*
 * Pairs the edited column's bars with the lower floor's bars by plan distance, then brings the
 * section and elevation shapes into line with the pairing. ReconnectBars filters the editor's
 * pieces first and walks the partner list by the same index, so both lists must stay parallel.
 * Distances are compared squared, which is why the limit handed down is the square of the
 * distance. Changes happen between BeginRecord and EndRecord of both views, and a shape is
 * recorded before it is altered.
 */
#include "plugins/pellimor/rebar_editor/bar_reconnection.h"

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "plugins/pellimor/rebar_editor/view_left.h"
#include "plugins/pellimor/rebar_editor/view_right.h"

namespace pellimor {

namespace {

double Squared(const CZhuJin_GangJin& a, const CZhuJin_GangJin& b) {
    const sys::Point2d p = a.RunWorldPosition(0), q = b.RunWorldPosition(0);
    return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
}

// The index of the nearest of the list to the bar within limit; -1 when none.
int Nearest(const CZhuJin_GangJin& bar, const std::vector<CZhuJin_GangJin*>& list, double limit) {
    // The comparison is strict, so a bar exactly at the limit is not taken and the earlier of two
    // equally near bars wins. With a distance of 100 the limit is 10000, and an offset of (60, 80)
    // squares to 10000 and finds nothing.
    int best = -1;
    double bestD = limit;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (const double d = Squared(bar, *list[i]); d < bestD) {
            bestD = d;
            best = static_cast<int>(i);
        }
    return best;
}

sys::Point2d Offset(const CZhuJin_GangJin& from, const CZhuJin_GangJin& to) {
    const sys::Point2d p = from.RunWorldPosition(0), q = to.RunWorldPosition(0);
    return sys::Point2d(q.x - p.x, q.y - p.y);
}

// Removing keeps the order and a second pass removes nothing, so a caller can filter its own list
// first and still match the indexes of ReconnectionPartners.
std::vector<CZhuJin_GangJin*> Usable(std::vector<CZhuJin_GangJin*> list) {
    std::erase_if(list, [](const CZhuJin_GangJin* b) {
        return b == nullptr || b->barSet.isDowel || b->runs.empty() || b->Owner() == nullptr;
    });
    return list;
}

} // namespace

std::vector<CZhuJin_GangJin*> ReconnectionPartners(const std::vector<CZhuJin_GangJin*>& currentIn,
                                                   const std::vector<CZhuJin_GangJin*>& lowerIn, double limit) {
    // The result has one entry per usable current bar, not per entry of currentIn.
    const std::vector<CZhuJin_GangJin*> current = Usable(currentIn), lower = Usable(lowerIn);
    std::vector<CZhuJin_GangJin*> partners;
    for (std::size_t i = 0; i < current.size(); ++i) {
        CZhuJin_GangJin* found = nullptr;
        const int e = Nearest(*current[i], lower, limit);
        if (e >= 0) {
            if (Nearest(*lower[e], current, limit) == static_cast<int>(i)) {
                found = lower[e];
            } else {
                // The nearest lower bar belongs to another bar, so the first other one in list
                // order that has this bar as its nearest is taken. On a line, with current bars at
                // 0 and 30 and lower bars at 25 and -40, the bar at 30 takes 25 and the bar at 0
                // takes -40. As a lower bar has one nearest current bar, it is not given out
                // twice.
                for (std::size_t k = 0; k < lower.size() && found == nullptr; ++k)
                    if (static_cast<int>(k) != e && Squared(*current[i], *lower[k]) < limit &&
                        Nearest(*lower[k], current, limit) == static_cast<int>(i))
                        found = lower[k];
            }
        }
        partners.push_back(found);
    }
    return partners;
}

void ReconnectBars(Form_ZGangJin& editor, std::int32_t distance) {
    // Widened before multiplying, so a large distance does not overflow the integer.
    const double limit = static_cast<double>(distance) * distance;
    if (limit < 1 || editor.column == nullptr) return;
    std::vector<CZhuJin_GangJin*> current;
    for (const auto& piece : editor.currentPieces) current.push_back(piece.get());
    current = Usable(current);
    const std::vector<CZhuJin_GangJin*> partners = ReconnectionPartners(current, editor.LowerBars(), limit);
    const std::uint64_t floor = editor.column->BlockId();

    // Mask 3 goes with a step recorded in both views; the commands that record the elevation alone
    // push 2.
    editor.undoMasks.push_back(3);
    editor.redoMasks.clear();
    editor.rightView.BeginRecord();
    editor.leftView.BeginRecord();
    for (std::size_t i = 0; i < current.size(); ++i) {
        CZhuJin_GangJin& bar = *current[i];
        CZhuJin_GangJin* partner = partners[i];
        View_Left* dot = editor.FindSectionShape(&bar);
        View_Right* s = editor.FindElevationShape(&bar);
        if (dot != nullptr) editor.leftView.RecordModify(dot);
        if (s == nullptr) continue;
        editor.rightView.RecordModify(s);
        // The crank is kept on the run and on the section dot, so both must change together. It
        // points from the bar to its partner: (100, 0) to (130, 40) gives (30, 40).
        auto crank = [&](const sys::Point2d& offset) {
            bar.runs.front().crankOffset = offset;
            if (dot != nullptr) dot->connectionOffset = offset;
        };
        // A position with neither a dowel nor a lower bar matches no branch and stays unconnected,
        // even when a partner was found.
        if (s->hasDowel) {
            if (partner == nullptr) continue;
            crank(Offset(bar, *partner));
            s->hasDowel = false;
            editor.RemovePiece(s->dowel.sourceBar);
            s->lower.Release();
            s->lower.Init(floor, partner, kLowerRun);
            s->hasLower = true;
            s->ConnectRuns();
        } else if (s->hasLower && partner == nullptr) {
            // The bar being given up is kept because MakeDowel builds the dowel from it.
            const CZhuJin_GangJin* former = s->lower.bar;
            s->hasLower = false;
            if (dot != nullptr) dot->connectionOffset = sys::Point2d();
            if (s->hasCurrent) bar.runs.front().crankOffset = sys::Point2d();
            // When no piece is added, hasDowel is not set and the position is left without
            // anything below.
            if (CZhuJin_GangJin* dowel = editor.AddPiece(s->MakeDowel(former))) {
                s->dowel.Init(floor, dowel, kDowelRun);
                s->hasDowel = true;
            }
        } else if (s->hasLower) {
            crank(Offset(bar, *partner));
            s->lower.Release();
            s->lower.bar = s->lower.sourceBar = partner;
            s->ConnectRuns();
        }
    }
    editor.leftView.EndRecord();
    editor.rightView.EndRecord();
    editor.rightView.Redraw();
    editor.leftView.Redraw();
}

} // namespace pellimor
