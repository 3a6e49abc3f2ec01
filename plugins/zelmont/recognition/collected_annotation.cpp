/*
 * Turns a window selection into beam members. RecognizeBeamsInWindow collects the edges, cuts them
 * at neighbours, pairs them into strips and splits the crossings; then an annotation finds its
 * strip through a leader or by closeness, gathers the strips in line with it and builds members
 * from the chain. Strips and annotations refer to one another by pointer, so the strip list must
 * be complete before the first annotation is matched. The bound flag marks strips already taken,
 * and those left over become members of their own.
 */
#include "plugins/zelmont/recognition/collected_annotation.h"
#include "plugins/zelmont/beam/whole_millimetres.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/recognition/known_beam_sections.h"
#include "plugins/zelmont/recognition/window_recognition.h"
#include "tolvek/sys/builtin/zr_line2d.h"

namespace zelmont {

namespace {

// Ends match within 2 on each axis, whichever way the two edges run.
bool SharesEnd(const BeamFormEdge& a, const BeamFormEdge& b) {
    auto same = [](const sys::Point2d& p, const sys::Point2d& q) {
        return std::fabs(p.x - q.x) <= 2 && std::fabs(p.y - q.y) <= 2;
    };
    return same(a.start, b.start) || same(a.start, b.end) || same(a.end, b.start) || same(a.end, b.end);
}

bool TextOverlapsChain(const std::vector<BeamFormEdge*>& chain, const SectionText& a,
                       const sys::Bound2d& box) {
    if (chain.empty()) return false;
    // The sign tells which end of the edge comes first along the text, since the two may run
    // opposite ways.
    const double k = chain.front()->direction.Dot(a.text.direction);
    for (const BeamFormEdge* e : chain) {
        if (!e->bounds.Intersects(box)) continue;
        const double u = (e->start - a.text.corner).Dot(a.text.direction);
        const double v = (e->end - a.text.corner).Dot(a.text.direction);
        // The edge must overlap the text by its extent less 50. For a text 600 wide, an edge from
        // 500 to 3000 counts because 550 lies beyond 500, while one starting at 560 does not.
        if (k > 0 && std::min(v, a.text.width - 50) > std::max(u, 0.0)) return true;
        if (k < 0 && std::min(u, a.text.width - 50) > std::max(v, 0.0)) return true;
    }
    return false;
}

} // namespace

CollectedAnnotation::CollectedAnnotation(BeamRecognizer* recognizer, SectionText* collected)
    : text(collected), owner(recognizer) {
    // An annotation without a section borrows it from the first text nearby that runs about the
    // same way and lies within one and a half text heights across.
    if (!text->section.IsEmpty()) return;
    const int g = owner->FindDirectionGroup(text->text.direction, 0.98);
    if (g < 0) return;
    const sys::Bound2d grown = text->text.box.Inflate(100, 100);
    for (const SectionText& t : owner->texts[static_cast<std::size_t>(g)]) {
        if (!t.text.box.Intersects(grown)) continue;
        if (std::fabs((t.text.corner - text->text.corner).Dot(text->text.normal)) > 1.5 * text->text.height)
            continue;
        text->section = t.section;
        // The borrowed text is appended too, so that BuildMembers later parses the name and the
        // section as one notation.
        text->text.text += L" " + t.text.text;
        return;
    }
}

bool ChainCrossedBy(const std::vector<BeamFormEdge*>& chain, const BeamFormEdge& segment) {
    return std::any_of(chain.begin(), chain.end(), [&segment](const BeamFormEdge* e) {
        // The bounds test is cheap and spares most edges the exact crossing test.
        return e->bounds.Intersects(segment.bounds) && SegmentsCross(*e, segment);
    });
}

bool LeaderHitsStrip(const BeamStrip& strip, const BeamFormEdge& segment) {
    if (strip.first.empty() || strip.second.empty()) return false;
    // A line within about 14 degrees of the strip's direction is not taken as pointing at it.
    if (std::fabs(strip.first.front()->direction.Dot(segment.direction)) > 0.97) return false;
    // Crossing exactly one edge means that the leader ends inside the strip. Crossing both means
    // it passes through to something else, and crossing neither means it misses.
    return ChainCrossedBy(strip.first, segment) != ChainCrossedBy(strip.second, segment);
}

// INT_MAX stands for no match: an incomplete or bound strip, a direction more than about 4 degrees
// off, or no edge alongside the text within three text heights. Otherwise the nearer edge gives
// the distance.
int TextDistanceToStrip(const BeamStrip& strip, const SectionText& a) {
    if (strip.first.empty() || strip.second.empty() || strip.bound) return INT_MAX;
    if (std::fabs(strip.first.front()->direction.Dot(a.text.direction)) < 0.997) return INT_MAX;
    const sys::Bound2d grown = a.text.box.Inflate(3 * a.text.height, 3 * a.text.height);
    if (!TextOverlapsChain(strip.first, a, grown) && !TextOverlapsChain(strip.second, a, grown))
        return INT_MAX;
    const double d1 = std::fabs((strip.first.front()->start - a.text.corner).Dot(a.text.normal));
    const double d2 = std::fabs((strip.second.front()->start - a.text.corner).Dot(a.text.normal));
    return TruncatedInt(std::min(d1, d2));
}

void CollectedAnnotation::FindStrip(std::deque<BeamFormEdge>& leaders, std::vector<BeamStrip>& strips) {
    const DrawingText& a = text->text;
    for (BeamFormEdge& r : leaders) {
        // A leader starts as a line at right angles to the text, close to its box, whose extent
        // reaches the text's corner line within 10. Taking it marks it spent, so later annotations
        // cannot use it.
        if (r.spent || std::fabs(r.direction.Dot(a.direction)) > 0.002) continue;
        if (!r.bounds.Inflate(a.height, a.height).Intersects(a.box)) continue;
        const double d = (a.corner - r.start).Dot(r.direction);
        if (d < -10 || d > r.length + 10) continue;
        r.spent = true;
        leader.push_back(&r);
    }
    // Follows the leader from segment to segment through shared ends. Spent segments are passed
    // over, so the walk cannot turn back and must end.
    while (!leader.empty()) {
        const BeamFormEdge& last = *leader.back();
        const sys::Bound2d box = last.bounds.Inflate(2, 2);
        BeamFormEdge* next = nullptr;
        for (BeamFormEdge& p : leaders) {
            if (!p.spent && p.bounds.Intersects(box) && SharesEnd(p, last)) {
                next = &p;
                break;
            }
        }
        if (next == nullptr) break;
        next->spent = true;
        leader.push_back(next);
    }
    BeamStrip* found = nullptr;
    if (!leader.empty()) {
        const BeamFormEdge& target = *leader.back();
        // Among the strips hit by the last segment, the one most nearly at right angles to it
        // wins, having the smallest cosine; below 1e-7 the search stops early.
        double best = 1.0;
        for (BeamStrip& s : strips) {
            if (s.bound || !LeaderHitsStrip(s, target)) continue;
            const double c = std::fabs(target.direction.Dot(s.first.front()->direction));
            if (c < best) {
                best = c;
                found = &s;
                if (c < 1e-7) break;
            }
        }
    }
    // Without a strip found by leader, the text goes to the closest strip beside it.
    if (found == nullptr) {
        int best = INT_MAX;
        for (BeamStrip& s : strips) {
            const int d = TextDistanceToStrip(s, *text);
            if (d != INT_MAX && d < best) {
                best = d;
                found = &s;
            }
        }
    }
    if (found != nullptr) {
        hit = found;
        // Binding at once keeps later annotations from choosing the same strip.
        found->bound = true;
        chain.push_back(found);
    }
}

void CollectedAnnotation::GatherCollinearStrips(std::vector<BeamStrip>& strips,
                                                std::deque<CollectedAnnotation>& annotations) {
    if (hit == nullptr) return;
    const BeamFormEdge& h = *hit->centre;
    // Half the strip's width plus 2: a strip 300 wide accepts centre lines up to 152 to the side.
    const double t = std::fabs(hit->edgeOffsets[0]) + 2;
    auto along = [&h](const BeamStrip& r) { return (r.centre->start - h.start).Dot(h.direction); };
    auto inLine = [&](const BeamStrip& r) {
        return std::fabs(r.centre->direction.Dot(h.direction)) > 0.99 &&
               std::fabs((r.centre->start - h.start).Dot(h.normal)) <= t;
    };
    for (BeamStrip& r : strips) {
        if (&r == hit) continue;
        CollectedAnnotation* absorb = nullptr;
        // A bound strip can be taken over only if it is the one another annotation hit and that
        // annotation still has its chain. Strips another annotation merely gathered are left
        // alone.
        if (r.bound) {
            for (CollectedAnnotation& other : annotations) {
                if (other.hit == &r) {
                    absorb = &other;
                    break;
                }
            }
            if (absorb == nullptr || absorb == this || absorb->chain.empty()) continue;
        }
        if (!inLine(r)) continue;
        r.along = along(r);
        r.bound = true;
        chain.push_back(&r);
        if (absorb != nullptr) {
            absorbed.push_back(absorb);
            for (BeamStrip* s : absorb->chain) {
                if (s == &r) continue;
                // Positions are measured again from this annotation's own strip, so the merged
                // chain sorts on one axis.
                s->along = along(*s);
                chain.push_back(s);
            }
            // An empty chain makes the later passes skip the absorbed annotation, whose strips are
            // now built from here.
            absorb->chain.clear();
        }
    }
    hit->along = 0;
    std::stable_sort(chain.begin(), chain.end(),
                     [](const BeamStrip* a, const BeamStrip* b) { return a->along < b->along; });
}

// Tells whether an annotation of this merged chain points at the strip, and which one; null means
// the strip merely continues a beam.
CollectedAnnotation* CollectedAnnotation::OwnerOf(const BeamStrip* strip) {
    if (strip == hit) return this;
    for (CollectedAnnotation* a : absorbed) {
        if (a->hit == strip) return a;
    }
    return nullptr;
}

void FillMissingSection(ZrdMBFouces* member, const BeamStrip& strip) {
    // A member that already has a width is left as it is. Otherwise the width comes from the
    // strip, the height is a fixed 50, and the check colour marks the member.
    if (member->section.width != 0) return;
    member->section.width = static_cast<std::uint16_t>(strip.Width());
    member->section.height = 50;
    member->SetColor(sys::Color(kCheckColour));
}

void CollectedAnnotation::BuildMembers(std::vector<ZrdMBFouces>* out) {
    if (chain.empty()) return;
    ZrdMBFouces m;
    // A high starting count keeps strips ahead of the first annotated one from closing a member
    // too early.
    int remaining = 100;
    int pending = static_cast<int>(absorbed.size()) + 1;
    for (BeamStrip* c : chain) {
        if (CollectedAnnotation* o = OwnerOf(c)) {
            // A new annotation closes the member in progress if that one has spans and a name.
            // Unnamed spans stay in m and become the first spans of the beam named here.
            if (m.HasSpansAndName(0)) {
                FillMissingSection(&m, *c);
                out->push_back(std::move(m));
                m = ZrdMBFouces();
            }
            --pending;
            m.ParseNotation(o->text->text.text.c_str());
            // Spans gathered before the annotated strip count as well. If the text gives 3 spans
            // and 1 is present, 2 remain: this strip and one more.
            remaining = SpanCountOf(o->text->text.text) - m.SpanCount();
            // The span for this strip is added below, so the present count is its index.
            m.SetLabelSpan(m.SpanCount());
            if (!o->leader.empty() && c->centre->length > 0) {
                // Position of the leader along the span, limited to its length and rounded up to a
                // percentage: 1250 along a span of 5000 gives 25.
                const double x = (o->leader.back()->start - c->centre->start).Dot(c->centre->direction) /
                                 c->centre->length;
                m.SetLabelPercent(static_cast<int>(std::ceil(std::clamp(x, 0.0, 1.0) * 100)));
            }
        }
        --remaining;
        const int index = m.AddSpan(c->centre->start, c->centre->end, false);
        if (index >= 0) m.SetSpanSection(index, c->nearestSection.section);
        // A full member is closed early only while other annotations are still to come. The last
        // one takes the strips that remain, even beyond its stated count.
        if (remaining <= 0 && pending > 0 && m.HasSpansAndName(0)) {
            remaining = 100;
            out->push_back(std::move(m));
            m = ZrdMBFouces();
        }
    }
    if (m.SpanCount() > 0) {
        FillMissingSection(&m, *chain.back());
        out->push_back(std::move(m));
    }
}

void RecognizeBeamsInWindow(const sys::PromptCadEntitysResult& selection, std::vector<ZrdMBFouces>* members,
                            sys::Editor* editor) {
    BeamRecognizer r = BeamRecognizer::FromWindow(selection, editor);
    // Without a width from a section text no edges could be paired, so the run ends before any
    // shared list is cleared.
    if (r.widest == 0) return;
    ClearBeamFormNeighbours();
    ClearNeighbourOutlineCache();
    // The neighbours around all edges are collected before any edge is cut, with the widest beam
    // as the search distance.
    for (const std::deque<BeamFormEdge>& group : r.segments) {
        for (const BeamFormEdge& e : group) {
            sys::ZrLine2d line(e.start, e.end);
            CollectBeamFormNeighbours(&line, r.widest, false);
        }
    }
    for (const auto& neighbour : BeamFormNeighbours()) {
        const std::vector<BeamFormEdge> edges = NeighbourOutlineEdges(*neighbour);
        for (std::deque<BeamFormEdge>& group : r.segments) {
            // Runs by index because pieces are appended during the loop: that would invalidate
            // iterators, and the new pieces must be tested against the same neighbour too.
            for (std::size_t i = 0; i < group.size(); ++i) {
                std::vector<BeamFormEdge> pieces;
                if (SplitEdgeAtNeighbour(*neighbour, &group[i], nullptr, edges, &pieces)) {
                    group.insert(group.end(), pieces.begin(), pieces.end());
                }
            }
        }
    }
    std::vector<BeamStrip> strips;
    r.PairEdges(&strips);
    SplitCrossingStrips(&strips);
    std::deque<CollectedAnnotation> annotations;
    // Each annotation is matched before any of them gathers strips, so GatherCollinearStrips can
    // tell which strips belong to another annotation.
    for (SectionText& a : r.annotations) {
        annotations.emplace_back(&r, &a);
        annotations.back().FindStrip(r.leaders, strips);
    }
    for (CollectedAnnotation& a : annotations) {
        if (!a.chain.empty()) a.GatherCollinearStrips(strips, annotations);
    }
    // Members already in the list are neither changed nor used as a source below.
    const std::size_t first = members->size();
    for (CollectedAnnotation& a : annotations)
        a.BuildMembers(members);
    for (std::size_t i = first; i < members->size(); ++i) {
        ZrdMBFouces& f = (*members)[i];
        if (!f.section.IsEmpty()) continue;
        std::wstring label;
        f.GetLabel(&label);
        bool given = false;
        // A member without a section takes it from the first other member of this run with the
        // same label that has one; failing that, it is looked up among the known sections.
        for (std::size_t j = first; j < members->size() && !given; ++j) {
            const ZrdMBFouces& g = (*members)[j];
            std::wstring other;
            g.GetLabel(&other);
            if (j != i && !g.section.IsEmpty() && other == label) {
                f.section = g.section;
                given = true;
            }
        }
        if (!given) LookupKnownSection(&f);
    }
    // A strip claimed by no annotation becomes a one-span member in the check colour, with the
    // nearest section text or else its own width and a height of 100.
    for (const BeamStrip& s : strips) {
        if (s.bound) continue;
        ZrdMBFouces m;
        m.SetColor(sys::Color(kCheckColour));
        m.AddSpan(s.centre->start, s.centre->end, false);
        BeamFormSection section = s.nearestSection.section;
        if (section.IsEmpty())
            section = BeamFormSection{static_cast<std::uint16_t>(s.Width()), 100, 0, kTopUnset};
        m.section = section;
        members->push_back(std::move(m));
    }
    ClearRecognitionCaches();
}

} // namespace zelmont
