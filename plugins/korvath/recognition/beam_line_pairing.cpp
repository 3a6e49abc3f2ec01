// Pairing: two parallel side lines at a width read from the drawing's section texts become a
// beam piece; each side is chained across the gaps that crossing beams leave, and the chains
// are cut back to the stretch on which both sides agree.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/recognition/beam_recognizer.h"
#include "plugins/korvath/recognition/truncated_drawn_value.h"

namespace korvath {

namespace {

// Here mark is the line's start along the seed's direction, counted from seed.start.
// FindPartnerLines leaves a distance across in the same field, so mark must be set anew before a
// line enters a chain.
double IntervalStart(const RecogLine* line) { return line->mark; }
double IntervalEnd(const RecogLine* line) { return line->mark + line->length; }

// Lines that only touch, such as 0..3000 and 3000..5000, do not overlap.
bool Overlap(const RecogLine* a, const RecogLine* b) {
    return std::min(IntervalEnd(a), IntervalEnd(b)) > std::max(IntervalStart(a), IntervalStart(b));
}

} // namespace

// Returns the unused lines whose distance from the seed is within 11 of the width range, widest
// first. Lines sharing a support with the seed qualify without overlapping it lengthwise.
std::vector<RecogLine*> FindPartnerLines(LineGroup& group, const RecogLine& seed, int minWidth, int maxWidth) {
    std::vector<RecogLine*> out;
    const sys::Bound2d box = seed.box.Inflate(maxWidth + 11, maxWidth + 11);
    for (RecogLine& q : group) {
        if (q.swallowed || &q == &seed || !q.box.Intersects(box)) continue;
        const bool sharesSupport = (seed.startSupport != nullptr &&
                                    (q.startSupport == seed.startSupport || q.endSupport == seed.startSupport)) ||
                                   (seed.endSupport != nullptr &&
                                    (q.startSupport == seed.endSupport || q.endSupport == seed.endSupport));
        if (!sharesSupport) {
            // The shared stretch may be negative by less than 20: beside a seed of 3000, a line
            // starting at 3010 gives 3000 > 2990 and stays, one starting at 3020 does not.
            const double b = std::max(0.0, (q.start - seed.start).Dot(seed.direction));
            const double c = std::min(seed.length, (q.end - seed.start).Dot(seed.direction));
            if (!(c > b - 20)) continue;
        }
        q.mark = TruncatedDrawnValue(std::abs((q.start - seed.start).Dot(seed.normal)) + 0.5);
        if (q.mark >= minWidth - 11 && q.mark <= maxWidth + 11) out.push_back(&q);
    }
    std::stable_sort(out.begin(), out.end(), [](const RecogLine* a, const RecogLine* b) { return a->mark > b->mark; });
    return out;
}

// Joins collinear free lines to the seed at its unsupported ends, marking each as swallowed so
// that no other chain takes it. Both sides of a pair pass the same origin, which makes their marks
// comparable.
void GrowLineChain(LineGroup& group, std::vector<RecogLine*>& chain, const sys::Point2d& origin,
                   const std::vector<int>& widths) {
    RecogLine* seed = chain.front();
    if (seed->startSupport != nullptr && seed->endSupport != nullptr) return;
    // The widest width decides: with 250 and 300, gaps from 0 to 330 are bridged, while
    // overlapping lines are not joined.
    const auto gapFits = [&](double gap) {
        if (gap < 0) return false;
        return std::any_of(widths.begin(), widths.end(), [&](int w) { return gap <= w + 30; });
    };
    const auto extend = [&](bool backwards) {
        RecogLine* cur = seed;
        bool found = true;
        while (found) {
            found = false;
            for (RecogLine& l : group) {
                if (l.swallowed || &l == cur) continue;
                if (std::abs((l.start - cur->end).Dot(cur->normal)) > 2) continue;
                double gap = 0.0;
                if (backwards) {
                    if (cur->startSupport != nullptr || l.endSupport != nullptr) continue;
                    gap = (cur->start - l.end).Dot(cur->direction);
                } else {
                    if (cur->endSupport != nullptr || l.startSupport != nullptr) continue;
                    gap = (l.start - cur->end).Dot(cur->direction);
                }
                if (!gapFits(gap)) continue;
                l.swallowed = true;
                l.mark = TruncatedDrawnValue((l.start - origin).Dot(cur->direction));
                chain.push_back(&l);
                // The scan restarts from the new end, as a line passed over earlier in the group
                // may fit there.
                cur = &l;
                found = true;
                break;
            }
        }
    };
    if (seed->startSupport == nullptr) extend(true);
    if (seed->endSupport == nullptr) extend(false);
    std::stable_sort(chain.begin(), chain.end(), [](const RecogLine* a, const RecogLine* b) { return a->mark < b->mark; });
    // Cut at a support: the chain ends with the first line that ends on one, or before the
    // first later line that starts on one.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i > 0 && chain[i]->startSupport != nullptr) {
            chain.resize(i);
            break;
        }
        if (chain[i]->endSupport != nullptr) {
            chain.resize(i + 1);
            break;
        }
    }
}

// Walks both chains, sorted by mark, and stops at the first place where they part. The vectors
// keep their length; later lines only lose swallowed, so MergeChain skips them and another seed
// can pair them.
void TrimLineChains(std::vector<RecogLine*>& a, std::vector<RecogLine*>& b) {
    std::size_t i = 0;
    const auto cut = [&](std::size_t pIndex, std::size_t from) {
        for (std::size_t k = pIndex + 1; k < a.size(); ++k)
            a[k]->swallowed = false;
        for (std::size_t k = from; k < b.size(); ++k)
            b[k]->swallowed = false;
    };
    for (std::size_t pi = 0; pi < a.size(); ++pi) {
        const double ea = IntervalStart(a[pi]);
        const double ee = IntervalEnd(a[pi]);
        bool nextP = false;
        while (i < b.size() && !nextP) {
            const double c = IntervalStart(b[i]);
            const double d = IntervalEnd(b[i]);
            if (ea < d && ee > d) {
                ++i;
            } else if (ee > c + 5 && d > ee + 5) {
                // a ends first while b runs on. With a at 0..3000 and 3300..6000 and b at 0..6000,
                // a's next line starts before 6000, so it is released and b's line is kept.
                if (pi + 1 == a.size() || IntervalStart(a[pi + 1]) >= d) {
                    nextP = true;
                } else {
                    cut(pi, i + 1);
                    return;
                }
            } else if (std::abs(ee - d) >= 50) {
                // b's line begins about where a's ends or later, so it is released too; otherwise
                // it lies wholly before a's and is passed over.
                if (ee < d) {
                    cut(pi, i);
                    return;
                }
                ++i;
            } else {
                // The two lines end within 50 of each other: both stay, and what follows them is
                // released.
                cut(pi, i + 1);
                return;
            }
        }
    }
}

void BeamRecognizer::PairBeamLines() {
    if (maxWidth == 0) return;
    for (LineGroup& group : beamLineGroups) {
        for (RecogLine& seed : group) {
            if (seed.swallowed) continue;
            const std::vector<RecogLine*> candidates = FindPartnerLines(group, seed, minWidth, maxWidth);
            RecogLine* partner = nullptr;
            for (RecogLine* candidate : candidates) {
                for (int w : widths) {
                    // Candidates come widest first, so with widths 200 and 300 a line at 298 wins
                    // over one at 203.
                    if (std::abs(candidate->mark - w) < 11) {
                        partner = candidate;
                        break;
                    }
                }
                if (partner != nullptr) break;
            }
            if (partner == nullptr) continue;
            // Both lines are taken before either chain grows, so that neither chain can swallow
            // the other's first line.
            partner->swallowed = true;
            partner->mark = TruncatedDrawnValue((partner->start - seed.start).Dot(seed.direction));
            seed.swallowed = true;
            seed.mark = 0;
            std::vector<RecogLine*> chainA{&seed};
            GrowLineChain(group, chainA, seed.start, widths);
            std::vector<RecogLine*> chainB{partner};
            GrowLineChain(group, chainB, seed.start, widths);
            // Drops leading lines until both chains begin on lines lying side by side. A chain
            // that runs empty gives no piece.
            while (!chainB.empty() && !chainA.empty() && !Overlap(chainB.front(), chainA.front())) {
                chainB.front()->swallowed = false;
                chainB.erase(chainB.begin());
            }
            while (!chainA.empty() && !chainB.empty() && !Overlap(chainA.front(), chainB.front())) {
                chainA.front()->swallowed = false;
                chainA.erase(chainA.begin());
            }
            if (chainA.size() > 1 || chainB.size() > 1) TrimLineChains(chainA, chainB);
            if (!chainA.empty() && !chainB.empty()) pieces.push_back(std::make_unique<BeamPiece>(chainA, chainB));
        }
    }
}

} // namespace korvath
