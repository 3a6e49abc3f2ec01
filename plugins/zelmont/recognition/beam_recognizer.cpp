/*
 * Sorts the entities of a drawing into direction groups of edges and texts, then pairs parallel
 * edges into beam strips. CollectEntities must run first, because the widths it reads from section
 * texts decide which edge distances count as a beam and which gaps an edge chain may bridge.
 * PairEdges takes an edge, finds a partner at a known width, extends both into chains and hands
 * them to a BeamStrip. The spent flag on the edges keeps one edge from being used in two chains.
 */
#include "plugins/zelmont/recognition/beam_recognizer.h"
#include "plugins/zelmont/beam/whole_millimetres.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/zelmont/recognition/beam_strip.h"
#include "plugins/zelmont/recognition/recognition_layers.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace zelmont {

namespace {

// Gives the nearest whole number for values of zero or more, such as the absolute distance passed
// by PairEdges: 249.6 becomes 250.
int Rounded(double x) {
    return TruncatedInt(x + 0.5);
}

} // namespace

BeamRecognizer BeamRecognizer::FromWindow(const sys::PromptCadEntitysResult& selection, sys::Editor* editor) {
    BeamRecognizer r;
    // Set before collecting, because CollectEntities and AddSegment both choose their path by this
    // flag.
    r.window = true;
    r.CollectEntities(selection, editor);
    return r;
}

// The absolute cosine makes opposite directions match the same group. An exact 1.0 ends the
// search; otherwise the closest group at or above the threshold wins, the earlier one on a tie,
// and -1 means none. A threshold of 0.9997 allows about 1.4 degrees.
int BeamRecognizer::FindDirectionGroup(const sys::Point2d& d, double threshold) const {
    int best = -1;
    double bestC = -1;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const double c = std::fabs(groups[i].Dot(d));
        if (c == 1.0) return static_cast<int>(i);
        if (c >= threshold && c > bestC) {
            best = static_cast<int>(i);
            bestC = c;
        }
    }
    return best;
}

int BeamRecognizer::DirectionGroupOf(const sys::Point2d& d) {
    const int found = FindDirectionGroup(d, 0.9997);
    if (found >= 0) return found;
    // The three containers grow together, so one index serves the direction, its edges and its
    // texts. The first direction seen stays the reference of the group.
    groups.push_back(d);
    segments.emplace_back();
    texts.emplace_back();
    return static_cast<int>(groups.size()) - 1;
}

void BeamRecognizer::AddSegment(BeamFormEdge edge, int layerClass) {
    if (window && layerClass == 2) {
        leaders.push_back(edge);
        return;
    }
    const int g = DirectionGroupOf(edge.direction);
    // The chain code measures from one edge's end to the next edge's start, which works only when
    // the edges of a group run the same way.
    if (edge.direction.Dot(groups[static_cast<std::size_t>(g)]) < 0) edge.Reverse();
    segments[static_cast<std::size_t>(g)].push_back(edge);
}

void BeamRecognizer::CollectEntities(const sys::PromptCadEntitysResult& selection, sys::Editor* editor) {
    const sys::Matrix44& matrix = selection.Matrix();
    for (int i = 0; i < selection.Count(); ++i) {
        const sys::CadEntity* entity = selection.At(i);
        if (entity == nullptr) continue;
        const bool poly = entity->HasTag("poly");
        const bool line = entity->HasTag("line");
        const bool text = entity->HasTag("text");
        if (!poly && !line && !text) continue;
        int layerClass = 0;
        // Lines are filtered by layer in window mode only; texts pass whatever their layer.
        if (window && (poly || line)) {
            layerClass = ClassifyLayer(entity->LayerName());
            if (layerClass == 0) continue;
        }
        if (!window) {
            // In path mode an entity that has been met before is skipped, so repeated collection
            // does not file it twice.
            if (std::find(seen.begin(), seen.end(), entity) != seen.end()) continue;
            seen.push_back(entity);
        }
        // In path mode one call takes either lines or texts: lines without an editor, texts with
        // one. Window mode takes lines in any case, and texts when an editor is given.
        const bool takeLines = window || editor == nullptr;
        if (poly && takeLines) {
            const auto* p = static_cast<const sys::CadPolyline*>(entity);
            const int n = p->VertexCount();
            // A bulge is the tangent of a quarter of the arc's angle, so a value near 1 is a half
            // circle, and two such arcs close a circle.
            if (p->IsClosed() && n == 2 && p->GetVertex(1).bulge > 0.9997f) continue; // a circle
            auto add = [&](int a, int b) {
                const sys::PolyVertex va = p->GetVertex(a, &matrix);
                const sys::PolyVertex vb = p->GetVertex(b, &matrix);
                const sys::PolyVertex ra = p->GetVertex(a);
                const sys::PolyVertex rb = p->GetVertex(b);
                // Coinciding vertices are dropped both before and after the transformation, since
                // a piece without length has no direction to group by. The bulge is not passed on,
                // so an arc is filed as its chord.
                if (!ra.NotEqual(rb)) return;
                if (va.point.IsEqual(vb.point)) return;
                AddSegment(MakeBeamFormEdge(va.point, vb.point, 0, 0, nullptr, nullptr), layerClass);
            };
            // The closing piece comes first: four closed vertices give 3-0, 0-1, 1-2 and 2-3.
            if (p->IsClosed() && n > 1) add(n - 1, 0);
            for (int k = 0; k + 1 < n; ++k)
                add(k, k + 1);
        } else if (line && takeLines) {
            const auto* l = static_cast<const sys::CadLine*>(entity);
            const sys::Point2d a = l->StartPoint(&matrix);
            const sys::Point2d b = l->EndPoint(&matrix);
            if (a.Differs(b)) AddSegment(MakeBeamFormEdge(a, b, 0, 0, nullptr, nullptr), layerClass);
        } else if (text && editor != nullptr) {
            const auto* t = static_cast<const sys::CadText*>(entity);
            SectionText st;
            st.section.ParseText(t->Text().substr(0, 255).c_str());
            const bool sized = st.section.width != 0 && st.section.height != 0;
            const bool topped = st.section.topOffset != kTopUnset;
            const bool named = window && HasBeamNameMark(t->Text().substr(0, 255));
            // A text is kept when it gives a full size or a top offset, or, in window mode,
            // carries a beam name mark.
            if (!sized && !topped && !named) continue;
            if (window && !st.section.IsEmpty()) {
                const int w = st.section.width;
                widest = std::max(widest, w);
                narrowest = std::min(narrowest, w);
                // Widths less than 2 apart count as one, so 251 is not added when 250 is known.
                if (std::none_of(knownWidths.begin(), knownWidths.end(),
                                 [w](int k) { return std::abs(k - w) < 2; })) {
                    knownWidths.push_back(w);
                }
            }
            st.text = DrawingText(*t, editor, &matrix);
            // Named texts wait as annotations to be matched with strips later; the others are
            // filed by direction, where BindSectionTexts looks for them.
            if (window && st.text.beamNameMark) {
                annotations.push_back(std::move(st));
            } else {
                texts[static_cast<std::size_t>(DirectionGroupOf(st.text.direction))].push_back(std::move(st));
            }
        }
    }
}

// An overlap, seen as a negative gap, passes at once. Otherwise the gap may exceed a known width
// by up to 30: with 300 known, 330 passes and 331 does not. With no known width, a gap of zero or
// more fails.
bool BeamRecognizer::GapWithinWidth(double gap) const {
    if (gap < 0) return true;
    return std::any_of(knownWidths.begin(), knownWidths.end(), [gap](int w) { return gap <= w + 30; });
}

namespace {

// Grows the chain from c0 one way over gaps no wider than a beam.
void ExtendEdgeChainOneWay(BeamRecognizer& r, std::deque<BeamFormEdge>& group,
                           std::vector<BeamFormEdge*>& chain, BeamFormEdge* c0, const sys::Point2d& origin,
                           bool forwards) {
    BeamFormEdge* current = c0;
    bool took = true;
    while (took) {
        took = false;
        for (BeamFormEdge& q : group) {
            if (q.spent || &q == current) continue;
            // The candidate must lie on the same line as the current edge, within 2 across it.
            if (std::fabs((q.start - current->end).Dot(current->normal)) > 2) continue;
            double gap;
            if (forwards) {
                // An end that rests on a neighbour is final, so the chain neither leaves through
                // it nor enters through one.
                if (current->endNeighbour != nullptr || q.startNeighbour != nullptr) continue;
                gap = (q.start - current->end).Dot(current->direction);
                // Overlap is accepted, but a candidate starting before the current edge does not
                // lead forwards. The backward branch likewise refuses one that starts after the
                // current edge.
                if (gap < -current->length) continue;
            } else {
                if (current->startNeighbour != nullptr || q.endNeighbour != nullptr) continue;
                gap = (current->start - q.end).Dot(current->direction);
                if (gap < -q.length) continue;
            }
            if (!r.GapWithinWidth(gap)) continue;
            // Marking the edge spent keeps it from being taken again and makes the loop end, since
            // each round uses up one edge.
            q.spent = true;
            // Offsets are taken from the common origin and not from the current edge, so the whole
            // chain can be sorted by them afterwards.
            q.offset = TruncatedInt((q.start - origin).Dot(current->direction));
            current = &q;
            chain.push_back(&q);
            took = true;
            break;
        }
    }
}

void ExtendEdgeChain(BeamRecognizer& r, std::deque<BeamFormEdge>& group, std::vector<BeamFormEdge*>& chain,
                     const sys::Point2d& origin) {
    BeamFormEdge* c0 = chain.front();
    if (c0->startNeighbour != nullptr && c0->endNeighbour != nullptr) return;
    if (c0->startNeighbour == nullptr) ExtendEdgeChainOneWay(r, group, chain, c0, origin, false);
    if (c0->endNeighbour == nullptr) ExtendEdgeChainOneWay(r, group, chain, c0, origin, true);
    std::stable_sort(chain.begin(), chain.end(),
                     [](const BeamFormEdge* a, const BeamFormEdge* b) { return a->offset < b->offset; });
    // After sorting, the chain is cut before a later piece that starts at a neighbour, or after
    // the first piece that ends at one, so it does not run through a neighbour. Pieces cut off
    // remain spent.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i > 0 && chain[i]->startNeighbour != nullptr) {
            chain.resize(i);
            break;
        }
        if (chain[i]->endNeighbour != nullptr) {
            chain.resize(i + 1);
            break;
        }
    }
}

} // namespace

void BeamRecognizer::PairEdges(std::vector<BeamStrip>* strips) {
    for (std::size_t g = 0; g < segments.size(); ++g) {
        std::deque<BeamFormEdge>& group = segments[g];
        for (BeamFormEdge& s : group) {
            if (s.spent) continue;
            // The box grows by the largest distance a partner may have, so the cheap bounds test
            // does not lose a valid one.
            const sys::Bound2d grown = s.bounds.Inflate(widest + 51, widest + 51);
            struct Candidate {
                BeamFormEdge* edge;
                int offset;
            };
            std::vector<Candidate> candidates;
            for (BeamFormEdge& q : group) {
                if (q.spent || &q == &s || !q.bounds.Intersects(grown)) continue;
                // Edges that meet the same neighbour at the same end belong together even when
                // their extents do not overlap.
                const bool sameStart = s.startNeighbour != nullptr && q.startNeighbour == s.startNeighbour;
                const bool sameEnd = s.endNeighbour != nullptr && q.endNeighbour == s.endNeighbour;
                if (!sameStart && !sameEnd) {
                    const double b = std::max(0.0, (q.start - s.start).Dot(s.direction));
                    const double c = std::min((q.end - s.start).Dot(s.direction), s.length);
                    // The extents may miss each other by up to 20. For an edge from 0 to 1000, one
                    // starting at 1015 still qualifies and one starting at 1030 does not.
                    if (c < b - 20) continue;
                }
                const int offset = Rounded(std::fabs((q.start - s.start).Dot(s.normal)));
                if (offset >= static_cast<long long>(narrowest) - 51 && offset <= widest + 51)
                    candidates.push_back({&q, offset});
            }
            // The farthest candidate is tried first. With widths 200 and 400 known and candidates
            // at 200 and 410, the one at 410 is taken, being within 50 of 400.
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Candidate& a, const Candidate& b) { return a.offset > b.offset; });
            BeamFormEdge* partner = nullptr;
            for (const Candidate& c : candidates) {
                if (std::any_of(knownWidths.begin(), knownWidths.end(),
                                [&c](int w) { return std::abs(c.offset - w) < 51; })) {
                    partner = c.edge;
                    break;
                }
            }
            if (partner == nullptr) continue;
            // Both chains measure from the start of s, so the partner's offset is set here before
            // its chain is extended and sorted.
            partner->offset = TruncatedInt((partner->start - s.start).Dot(s.direction));
            partner->spent = true;
            s.offset = 0;
            s.spent = true;
            std::vector<BeamFormEdge*> firstChain{&s};
            std::vector<BeamFormEdge*> secondChain{partner};
            ExtendEdgeChain(*this, group, firstChain, s.start);
            ExtendEdgeChain(*this, group, secondChain, s.start);
            if (!firstChain.empty() && !secondChain.empty()) {
                // The strip keeps a pointer to this recognizer and to edges in its deques, so the
                // recognizer must stay in place while strips are in use.
                strips->emplace_back(this, static_cast<int>(g), std::move(firstChain),
                                     std::move(secondChain));
            }
        }
    }
}

} // namespace zelmont
