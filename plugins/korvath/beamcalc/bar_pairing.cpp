// Pairing the bars of two rows by spec at a support.
#include "plugins/korvath/beamcalc/bar_pairing.h"

#include <cmath>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "tolvek/sys/geometry/plan_points.h"

namespace korvath {

namespace {

sys::Point2d Minus2(const sys::Point2d& a, const sys::Point2d& b) {
    return {a.x - b.x, a.y - b.y};
}

// The kind is not compared, so bars of different kinds can share a row.
bool SameSpec(const BeamBar& a, const BeamBar& b) {
    return a.kindSpec.spec.grade == b.kindSpec.spec.grade &&
           a.kindSpec.spec.diameter == b.kindSpec.spec.diameter;
}

} // namespace

// Sorts the bars into one row per grade and diameter, keeping their order. A row is only created
// together with its first bar, which is why PairBySpec may read front() of each row unchecked. The
// rows hold the same bar pointers, not copies.
void BarRun::GroupBySpec(std::vector<BarRun>& out, bool sideFlag) const {
    for (BeamBar* bar : bars) {
        if (bar == nullptr || bar->kindSpec.kind == KindSpec::kNotIntoSupport) {
            continue;
        }
        // The flag belongs to the end being joined: the start when sideFlag is true, otherwise the
        // end. PairBySpec passes the opposite value for the other run, so starts are matched with
        // ends.
        if ((sideFlag ? bar->startPairFlag : bar->endPairFlag) == 1) {
            continue;
        }
        BarRun* target = nullptr;
        for (BarRun& row : out) {
            if (!row.bars.empty() && SameSpec(*row.bars.front(), *bar)) {
                target = &row;
                break;
            }
        }
        if (target == nullptr) {
            out.emplace_back(code, direction);
            target = &out.back();
        }
        target->bars.push_back(bar);
    }
}

// Pairs bars only within groups of equal spec. The groups are local lists, so erasing a partner
// from one does not shorten the other run's own list, but the bars themselves are changed by
// FindPartnerBar.
void BarRun::PairBySpec(int tolerance, const BarRun& other, BeamRebarCalculator* calculator, int category,
                        bool sideFlag, int mode, bool adjust) const {
    std::vector<BarRun> mine;
    std::vector<BarRun> theirs;
    GroupBySpec(mine, sideFlag);
    other.GroupBySpec(theirs, !sideFlag);
    for (BarRun& g : mine) {
        BarRun* h = nullptr;
        for (BarRun& row : theirs) {
            if (SameSpec(*row.bars.front(), *g.bars.front())) {
                h = &row;
                break;
            }
        }
        if (h == nullptr) {
            continue;
        }
        // First, last, second, second-to-last ...
        std::size_t front = 0;
        std::size_t back = g.bars.size();
        bool fromFront = true;
        // back is one past the last untried bar, so each bar comes up at most once: four bars go
        // 0, 3, 1, 2. The loop stops early when the partners run out.
        while (front < back && !h->bars.empty()) {
            BeamBar* bar = fromFront ? g.bars[front++] : g.bars[--back];
            const int found = FindPartnerBar(h->bars, tolerance, *bar, fromFront, calculator, category,
                                             sideFlag, mode, adjust);
            if (found >= 0) {
                // The partner has been appended to bar by now; left in the list, it could be
                // joined to a second one.
                h->bars.erase(h->bars.begin() + found);
            }
            fromFront = !fromFront;
        }
    }
}

// Picks a partner for one end of bar, appends it to bar and returns its index in bars, or -1 when
// there is none. With mode 0 candidates are judged by their sideways offset, otherwise by where
// the two end lines cross.
int FindPartnerBar(const std::vector<BeamBar*>& bars, int tolerance, BeamBar& bar, bool fromFront,
                   BeamRebarCalculator* calculator, int category, bool sideFlag, int mode, bool adjust) {
    BeamBar& o = bar;
    const bool c = sideFlag;
    // An end that already has an anchor, or whose kind is above 4, takes no partner. Ends cut at a
    // kink have kind 5 and so drop out here.
    if (c ? (o.startKind > 4 || !o.startAnchor.empty()) : (o.endKind > 4 || !o.endAnchor.empty())) {
        return -1;
    }
    if (o.vertices.empty()) {
        return -1;
    }
    const BarEndLine r = o.EndLine(c);
    const sys::Point2d P = PlanPoint(c ? o.vertices.front() : o.vertices.back());
    // The end direction turned by 90 degrees; a dot product with it gives the sideways offset.
    const sys::Point2d q{-r.direction.y, r.direction.x};

    int taken = -1;
    bool hasKept = false;
    double kept = 0.0;
    const int n = static_cast<int>(bars.size());
    for (int step = 0; step < n; ++step) {
        // The row is searched from the side the bar was taken from, so outer bars meet outer bars
        // first.
        const int i = fromFront ? step : n - 1 - step;
        BeamBar* g = bars[static_cast<std::size_t>(i)];
        // The demand for two vertices also covers the reading of vertices[1] in the adjust step
        // below.
        if (g == nullptr || g->endCalc == o.endCalc || g->vertices.size() < 2 || (!c && g->endKind > 4) ||
            (c && g->startKind >= 5)) {
            continue;
        }
        if (mode != 0) {
            const BarEndLine s = g->EndLine(!c);
            sys::Point2d x;
            // For unit directions this limit is about 0.14 degrees; anything closer counts as
            // parallel.
            if (r.direction.Dot(s.direction) < 0.999997 && CrossEndLines(r, s, &x)) {
                const double f = r.direction.Dot(Minus2(x, P));
                if (c ? f > 0.0 : f < 0.0) {
                    continue;
                }
                bool take = !hasKept;
                if (hasKept) {
                    // From the front, mode 2 keeps the smallest f and mode 3 the largest; from the
                    // back it is the reverse. Other modes keep the last candidate. With f of 120,
                    // then 80, from the front, mode 2 ends at 80 and mode 3 at 120.
                    if (mode == 2) {
                        take = fromFront ? f <= kept : f >= kept;
                    } else if (mode == 3) {
                        take = fromFront ? f >= kept : f <= kept;
                    } else {
                        take = true;
                    }
                }
                if (take) {
                    taken = i;
                    kept = f;
                    hasKept = true;
                }
            } else {
                // Parallel end lines: the bar runs straight on.
                taken = i;
            }
            continue;
        }

        const double f = Minus2(o.EndPoint(c, q), g->EndPoint(!c, q)).Dot(q);
        const double af = std::fabs(f);
        if (af >= o.endSpacing || af > g->startSpacing) {
            // Beyond the spacing: the bars further on lie further away.
            if (fromFront ? f >= 0.0 : f <= 0.0) {
                break;
            }
            continue;
        }
        // Less than 5 aside counts as in line and ends the search, even if another candidate was
        // already held.
        if (af < 5.0) {
            taken = i;
            break;
        }
        // One unit of slack: with a tolerance of 50 an offset of 51 still passes.
        if (af - 1.0 > tolerance) {
            continue;
        }
        if (!hasKept) {
            taken = i;
            kept = af;
            hasKept = true;
            continue;
        }
        // Offsets within 5 of the kept one are a tie, settled below. With 30 kept, 24 replaces it,
        // 27 and 35 tie, and 36 is ignored.
        if (af < kept - 5.0) {
            taken = i;
            kept = af;
        } else if (af <= kept + 5.0) {
            if (category == 1) {
                const BeamBar& k = *bars[static_cast<std::size_t>(taken)];
                if ((!c && k.endKind < o.endKind) || (c && o.startKind < k.startKind)) {
                    taken = i;
                    kept = af;
                }
                break;
            }
            // With equal spacings neither condition holds, so the later bar replaces the kept one.
            const double s = Minus2(PlanPoint(o.vertices.back()), PlanPoint(g->vertices.front())).Dot(q);
            const bool keep = (g->startSpacing > o.endSpacing && (fromFront ? s > 0.0 : s < 0.0)) ||
                              (o.endSpacing > g->startSpacing && (fromFront ? s < 0.0 : s > 0.0));
            if (!keep) {
                taken = i;
                kept = af;
            }
        }
    }
    // Without a calculator nothing is joined, even if a partner was found.
    if (taken < 0 || calculator == nullptr) {
        return -1;
    }
    BeamBar* g = bars[static_cast<std::size_t>(taken)];
    ReplaceBarInRows(calculator, &o, g, g->startKind, category);
    if (adjust) {
        // Both ends move 200 along the partner's first segment. If that runs from x = 1000 to
        // 4000, the partner's start goes to 1200 and an end of bar at 1000 goes to 800. This comes
        // before Append, which then gets the moved points.
        const sys::Point3d along = g->vertices[1].Subtract(g->vertices[0]);
        const double length = along.Length();
        if (length > 0.0) {
            const sys::Point3d m = along.Multiply(200.0 / length);
            g->vertices.front() = g->vertices.front().Add(m);
            o.vertices.back() = o.vertices.back().Subtract(m);
        }
    }
    o.Append(*g);
    return taken;
}

} // namespace korvath
