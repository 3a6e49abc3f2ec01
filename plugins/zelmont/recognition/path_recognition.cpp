/*
 * Turns picked points into the spans of one beam. Each path segment becomes a centre piece;
 * drawing lines, texts and neighbouring members are gathered around the pieces, which are then cut
 * at the neighbours that stop the beam. Each remaining piece is shifted between its edge lines and
 * stored as a span with the section found beside it. The order matters: strips point into the list
 * of pieces, so all cutting and sorting must be over before fitting starts.
 */
#include "plugins/zelmont/recognition/path_recognition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/beam_junction_rule.h"
#include "plugins/zelmont/beam/whole_millimetres.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/common/host_access.h"
#include "plugins/zelmont/recognition/beam_recognizer.h"
#include "plugins/zelmont/recognition/beam_strip.h"
#include "plugins/zelmont/recognition/known_beam_sections.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace zelmont {

namespace {

bool TakeLines(sys::CadEntity* e) {
    return e != nullptr && (e->HasTag("line") || e->HasTag("poly"));
}
bool TakeTexts(sys::CadEntity* e) {
    return e != nullptr && e->HasTag("text");
}

// Whether the end point of a span lies on the path piece, within its half width of the line.
bool EndsOnPiece(const sys::Point2d& p, const BeamFormEdge& piece, double halfWidth) {
    // The point is split into a distance along the piece and one across it. With a half width of
    // 150 it may lie up to 150 beyond either end and 151 to the side. A piece of zero length has
    // no direction and is rejected before the division.
    const sys::Point2d d = piece.end - piece.start;
    const double length = d.Length();
    if (length == 0) return false;
    const sys::Point2d u = d.Multiply(1.0 / length);
    const double t = (p - piece.start).Dot(u);
    return t >= -halfWidth && t <= length + halfWidth && std::fabs((p - piece.start).Cross(u)) <= halfWidth + 1;
}

// Whether the beam being drawn stops at the neighbour there. Members other than beams always
// stop it. Of two beams, the path stops only at a beam it yields to by the rule the cut lines
// follow, so that which of two beams was drawn first does not decide where a span ends (only
// over a beam lying on top of it does the beam drawn now count as drawn last); where the other
// yields, the cut lines that "计算模板" makes current cut it. An infill wall is built under the
// beam: the beam runs on over it in one span.
bool StopsAt(const BeamRecognizer& r, const BeamFormEdge& piece, const BeamFormNeighbour& neighbour) {
    if (IsInfillUnderBeams(neighbour)) return false;
    if (neighbour.kind != kNeighbourBeamSpan) return true;
    const auto* member = dynamic_cast<const ZrdMBFouces*>(neighbour.entity);
    // A beam neighbour that cannot be traced to an existing span cannot be weighed by the junction
    // rule, so it stops the path like any other member.
    if (member == nullptr || neighbour.index < 0 || neighbour.index >= member->SpanCount()) return true;
    const BeamFormSpan& span = member->spans[static_cast<std::size_t>(neighbour.index)];
    JunctionParty self;
    self.section = r.section;
    self.frameBeam = r.frameBeam;
    self.endsInOther = PointInOutline(piece.start, neighbour.outline) != 0 ||
                       PointInOutline(piece.end, neighbour.outline) != 0;
    self.handle = UINT64_MAX;
    self.start = piece.start;
    self.end = piece.end;
    // The other beam by its straight run, as the cut lines see it: met at the joint of two
    // of its spans, it runs through.
    int first = neighbour.index, last = neighbour.index;
    member->StraightRun(neighbour.index, &first, &last);
    JunctionParty other;
    // The section is that of the span actually met, while the ends below are those of the whole
    // straight run.
    other.section = span.EffectiveSection();
    other.frameBeam = IsFrameBeamName(member->name);
    other.handle = member->Handle();
    other.start = member->spans[static_cast<std::size_t>(first)].start;
    other.end = member->spans[static_cast<std::size_t>(last)].end;
    const double halfWidth = r.ExpectedWidth() * 0.5;
    other.endsInOther =
        EndsOnPiece(other.start, piece, halfWidth) || EndsOnPiece(other.end, piece, halfWidth);
    return YieldsAtJunction(self, other);
}

void CutPathByNeighbour(BeamRecognizer& r, const BeamFormNeighbour& neighbour) {
    const std::vector<BeamFormEdge> edges = NeighbourOutlineEdges(neighbour);
    // The size is read anew on each turn, so pieces appended by a split are tested against this
    // neighbour too.
    for (std::size_t i = 0; i < r.centres.size(); ++i) {
        if (!StopsAt(r, r.centres[i], neighbour)) continue;
        // New pieces go into a separate list because the split works through a pointer into the
        // centres, which growing that vector could leave dangling.
        std::vector<BeamFormEdge> pieces;
        const bool split = neighbour.kind == kNeighbourBeamSpan
                               ? SplitEdgeInBeam(neighbour, &r.centres[i], &r.pickedPaths, edges, &pieces)
                               : SplitEdgeAtNeighbour(neighbour, &r.centres[i], &r.pickedPaths, edges, &pieces);
        if (split) {
            r.centres.insert(r.centres.end(), pieces.begin(), pieces.end());
        }
    }
}

} // namespace

BeamRecognizer BeamRecognizer::FromPath(const std::vector<std::vector<sys::Point2d>>& paths,
                                        const BeamFormSection& memberSection) {
    BeamRecognizer r;
    r.pickedPaths = paths;
    r.section = memberSection;
    r.floorHeight = FloorHeightOf(0);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // A path of n points gives n - 1 pieces; writing the test as k + 1 keeps an empty path
        // from wrapping the unsigned size.
        for (std::size_t k = 0; k + 1 < paths[i].size(); ++k) {
            r.centres.push_back(MakeBeamFormEdge(paths[i][k], paths[i][k + 1], static_cast<int>(i),
                                                 static_cast<int>(k), nullptr, nullptr));
        }
    }
    return r;
}

// Works in two passes: first everything near the uncut pieces is collected, then the pieces are
// cut. Without an editor no lines or texts are read, but neighbours are still gathered and cut the
// path.
void BeamRecognizer::CollectAlongPath(sys::Editor* editor) {
    const double w = ExpectedWidth();
    sys::Bound2d reach;
    const std::size_t pieces = centres.size();
    for (std::size_t i = 0; i < pieces; ++i) {
        const BeamFormEdge piece = centres[i];
        const sys::Bound2d box(piece.start, piece.end);
        if (editor != nullptr) {
            sys::PromptCadEntitysResult lines;
            editor->GetCadEntitiesInBox(lines, box.Inflate(w, w), TakeLines);
            CollectEntities(lines, nullptr);
            sys::PromptCadEntitysResult words;
            // Texts stand beside the beam rather than on it, so they are sought in a wider margin
            // than the lines.
            editor->GetCadEntitiesInBox(words, box.Inflate(1500, 1500), TakeTexts);
            CollectEntities(words, editor);
        }
        reach.ExtendBox(box);
        sys::ZrLine2d line(piece.start, piece.end);
        CollectBeamFormNeighbours(&line, static_cast<int>(w), true);
    }
    if (reach.IsEmpty()) return;
    reach = reach.Inflate(w, w);
    std::int32_t top = floorHeight;
    section.AddTopOffset(&top);
    // Only neighbours sharing this height range can cut: a 600 deep beam with its top at 3000 is
    // checked from 2400 to 3000.
    const std::int32_t bottom = top - section.MaxHeight();
    for (const auto& neighbour : BeamFormNeighbours()) {
        if (NeighbourOverlapsRange(*neighbour, reach, top, bottom)) CutPathByNeighbour(*this, *neighbour);
    }
    // Splits appended their pieces at the end; sorting by path, then by offset, restores the drawn
    // order in which the spans will be added.
    std::stable_sort(centres.begin(), centres.end(), [](const BeamFormEdge& a, const BeamFormEdge& b) {
        if (a.outlineIndex != b.outlineIndex) return a.outlineIndex < b.outlineIndex;
        return a.offset < b.offset;
    });
}

// Aligns the piece with the nearby drawing lines, pairs the lines on either side of it by
// distance, and centres it in the pair whose width best matches the expected section. Centre and
// owner must be set beforehand. The piece keeps its place across the axis when no pair or no
// expected width is found, though its direction may already have been corrected.
void BeamStrip::FitToEdges() {
    BeamFormEdge& p = *centre;
    if (IsEdgeSpent(p)) return;
    // A cosine of 0.97 admits lines up to about 14 degrees off the piece.
    const int g = owner->FindDirectionGroup(p.direction, 0.97);
    if (g < 0) return;
    sys::Point2d gd = owner->groups[static_cast<std::size_t>(g)];
    const double dot = gd.Dot(p.direction);
    // Beyond about 0.14 degrees the piece is turned about its start onto the group's direction,
    // and its length becomes the projection of the old one. The group's direction may point the
    // other way, so it is flipped first to keep start and end in order.
    if (std::fabs(dot) < 0.999997) {
        if (dot < 0) gd = gd.Negated();
        p.direction = gd;
        p.normal = gd.Perpendicular();
        p.length = (p.end - p.start).Dot(gd);
        p.end = p.start.Add(gd.Multiply(p.length));
        p.bounds = sys::Bound2d(p.start, p.end);
    }
    const double w = owner->ExpectedWidth();
    const sys::Bound2d near = p.bounds.Inflate(2 * w, 2 * w);
    std::vector<double> offsets;
    for (BeamFormEdge& q : owner->segments[static_cast<std::size_t>(g)]) {
        if (!q.bounds.Intersects(near)) continue;
        // The overlap below assumes both run the same way. The reversal changes the recogniser's
        // own segment, not a copy.
        if (q.direction.Dot(p.direction) < 0) q.Reverse();
        const double lo = std::max(0.0, (q.start - p.start).Dot(p.direction));
        const double hi = std::min(p.length, (q.end - p.start).Dot(p.direction));
        if (hi - lo < 1) continue;
        const double o = (q.start - p.start).Dot(p.normal);
        // Lines within 1 of a known offset count as the same edge, so duplicates do not multiply
        // the pairs.
        if (std::none_of(offsets.begin(), offsets.end(), [o](double k) { return std::fabs(k - o) <= 1; })) {
            offsets.push_back(o);
        }
    }
    if (!offsets.empty()) {
        std::sort(offsets.begin(), offsets.end());
        if (offsets.front() <= 1 && offsets.back() >= -1) {
            // The first line of a pair lies on or left of the axis and the second on or right of
            // it, judged by signed offset with a tolerance of 1 for the first. Offsets -150, 150
            // and 450 give widths 300 and 600, but not the pair 150 and 450, which lies wholly to
            // one side.
            for (std::size_t i = 0; i < offsets.size() && offsets[i] <= 1; ++i) {
                for (std::size_t j = i + 1; j < offsets.size(); ++j) {
                    if (offsets[j] < 0) continue;
                    const int width = TruncatedInt(std::fabs(offsets[j] - offsets[i]));
                    auto group =
                        std::find_if(widthGroups.begin(), widthGroups.end(), [width](const EdgePairGroup& e) {
                            // Widths differing by 1 share a group, which keeps the width of its
                            // first pair.
                            return std::abs(e.width - width) < 2;
                        });
                    if (group == widthGroups.end()) {
                        widthGroups.push_back({width, {{offsets[i], offsets[j]}}});
                    } else {
                        group->pairs.push_back({offsets[i], offsets[j]});
                    }
                }
            }
        }
    }
    BindSectionTexts(g);
    // A section text beside the piece takes precedence over the section the member came with.
    const int expected =
        nearestSection.section.width != 0 ? nearestSection.section.width : owner->section.width;
    // The top offset comes from its own nearest text, which may differ from the one giving the
    // section. It is set before the return below, so it also holds for a piece without edge lines.
    nearestSection.section.topOffset =
        nearestTop.distance != INT_MAX ? nearestTop.section.topOffset : kTopUnset;
    if (widthGroups.empty() || expected <= 0) return;
    const EdgePairGroup* lower = nullptr;
    const EdgePairGroup* upper = nullptr;
    int lowerD = 0, upperD = 0;
    for (const EdgePairGroup& e : widthGroups) {
        const int d = e.width - expected;
        if (d < 0) {
            if (lower == nullptr || d > lowerD) {
                lower = &e;
                lowerD = d;
            }
            if (d >= -1) break;
        } else {
            if (upper == nullptr || d < upperD) {
                upper = &e;
                upperD = d;
            }
            if (d < 2) break;
        }
    }
    const EdgePairGroup* chosen = nullptr;
    // An upper width less than 5 above the expected one wins outright. Otherwise the closer side
    // is taken, and a tie goes to the wider: for 300 expected, 240 and 320 give 320, and 280 and
    // 320 also give 320.
    if (upper != nullptr && std::abs(upperD) < 5) {
        chosen = upper;
    } else if (upper != nullptr && lower != nullptr) {
        chosen = std::abs(lowerD) < std::abs(upperD) ? lower : upper;
    } else {
        chosen = upper != nullptr ? upper : lower;
    }
    if (chosen == nullptr) return;
    // Moves the start onto the first line of the pair, then half the width back across: lines at
    // -100 and 200 shift the axis by -100 + 150 = 50.
    p.start = p.start.Add(p.normal.Multiply(chosen->pairs.front().first));
    p.start = p.start.Add(p.normal.Multiply(chosen->width * 0.5));
    p.end = p.start.Add(p.direction.Multiply(p.length));
}

// Collecting fills the shared neighbour list, which is not emptied here, so the caller has to
// clear it afterwards. The old spans go even when no new one is added, and false then means a
// member without spans.
bool BuildSpansAlongPath(ZrdMBFouces* member, const std::vector<std::vector<sys::Point2d>>& paths,
                         sys::Editor* editor) {
    BeamRecognizer r = BeamRecognizer::FromPath(paths, member->section);
    r.frameBeam = IsFrameBeamName(member->name);
    r.CollectAlongPath(editor);
    // Strip k belongs to centre k. Without any direction group the strips stay unfitted, and the
    // spans follow the picked path with a default section.
    std::vector<BeamStrip> strips(r.centres.size());
    if (!r.groups.empty()) {
        for (std::size_t k = 0; k < r.centres.size(); ++k) {
            strips[k].centre = &r.centres[k];
            strips[k].owner = &r;
            strips[k].FitToEdges();
        }
    }
    member->spans.clear();
    bool added = false;
    for (std::size_t k = 0; k < r.centres.size(); ++k) {
        const BeamFormEdge& piece = r.centres[k];
        if (IsEdgeSpent(piece)) continue;
        const int index = member->AddSpan(piece.start, piece.end, false);
        // A piece the member refuses is skipped and does not count as added.
        if (index < 0) continue;
        member->SetSpanSection(index, strips[k].nearestSection.section);
        added = true;
    }
    return added;
}

} // namespace zelmont
