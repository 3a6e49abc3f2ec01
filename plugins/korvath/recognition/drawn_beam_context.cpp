/*
 * Cuts the drawn path of a beam at the members that carry it, and sorts the plan's lines and texts
 * by direction for later matching. The constructor fills segments; CollectSupports then splits
 * them in place and orders them by distance from the path's start, or does nothing when there are
 * none. Grouping does not depend on that step. lineGroups and lineGroupDirs grow together and
 * share an index, as do textGroups and textGroupDirs.
 */
#include "plugins/korvath/recognition/drawn_beam_context.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beamcalc/calc_classes.h"
#include "plugins/korvath/notation/beam_notation.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/mold_numbers.h"

namespace korvath {

namespace {

// Path segments and crossing pieces shorter than this are no span.
constexpr double kDrawnBeamContextShortestSegment = 100.0;
// Footings and pile members answer it with 0 when they do not carry beams of the floor.
constexpr int kFoundationCarriesBeams = 1008;
constexpr int kBeamNotationKey = 100;

// Needed ahead of the length tests: comparisons with a value that is not a number are false, so
// such a point would slip past a check like length < 100.
bool IsFinite(const sys::Point2d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool IsFoundationMember(const BeamSupport& support) {
    return support.kind == kSupportFooting || support.kind == kSupportPileCap;
}

bool KeepFoundation(const sys::Entity& member, bool withFoundations) {
    if (withFoundations) return true;
    std::int32_t answer = 0;
    // Only an explicit answer of 0 drops a foundation; one that does not answer is kept.
    if (!member.GetProperty(kFoundationCarriesBeams, &answer)) return true;
    return answer != 0;
}

bool StandsInLevel(const BeamSupport& support, int lowestLevel, int elevation) {
    if (support.box3d.IsEmpty()) return false;
    // Touching is not enough: with levels 2400 to 3000, a wall from 0 to 2400 gives 2400 < 2400
    // and is left out.
    return std::max(support.box3d.min.z, static_cast<double>(lowestLevel)) <
           std::min(support.box3d.max.z, static_cast<double>(elevation));
}

// JL, KL, BKL, KBL, XTL, WKL, KZL, LLK and JZL cut a beam drawn across them whatever their
// depth.
bool IsFrameKindMember(const sys::Entity& member) {
    notation::BeamNotation beamNotation;
    if (!member.GetProperty(kBeamNotationKey, &beamNotation)) return false;
    return IsFrameClass(beamNotation.KindByte());
}

// Beams (and door members) about as deep as the drawn one that are no frame beams, and
// every one more than 5 mm shallower, only border the spans.
bool IsSideMember(const sys::Entity& member, int drawnHeight) {
    notation::BeamSection memberSection;
    const bool answered = member.GetProperty(kSpanSection, &memberSection);
    // A member that gives no section counts as 0 high, and so as shallower. For a drawn height of
    // 600, a non-frame member of 604 is a side member and one of 610 is not, while one of 594 is
    // whatever its kind.
    const int memberHeight = answered ? memberSection.MaxHeight() : 0;
    if (answered && std::abs(memberHeight - drawnHeight) <= 4 && !IsFrameKindMember(member)) return true;
    return memberHeight + 5 < drawnHeight;
}

} // namespace

DrawnBeamContext::DrawnBeamContext(const std::vector<sys::Segment2d>& path,
                                   const notation::BeamSection& beamSection)
    : section(beamSection) {
    for (const sys::Segment2d& line : path) {
        if (!IsFinite(line.start) || !IsFinite(line.end)) continue;
        BeamSegment segment(line.start, line.end);
        if (segment.length < kDrawnBeamContextShortestSegment) continue;
        segments.push_back(segment);
    }
}

DrawnBeamContext::~DrawnBeamContext() {
    segments.clear();
    FreeBeamSupports(supports);
    FreeBeamSupports(sideMembers);
}

void DrawnBeamContext::CollectSupports(const std::vector<sys::Entity*>& members, std::uint64_t floorId,
                                       int elevation, int topOffset, int layer, bool withFoundations) {
    if (segments.empty()) return;
    // A copy, because splitting and erasing change the segments while the marks below are still
    // measured from the original start.
    const sys::Point2d firstStart = segments.front().start;
    const int drawnHeight = section.MaxHeight();
    // The beam's underside: elevation 3000, offset -50 and a height of 600 give 2350.
    const int lowestLevel = sys::TruncToInt(static_cast<double>(elevation) + topOffset - drawnHeight);
    for (sys::Entity* member : members) {
        if (member == nullptr) continue;
        auto record = std::make_unique<BeamSupport>();
        GatherBeamSupports(record.get(), member, elevation, member->BlockId() == floorId, false);
        if (IsFoundationMember(*record) && !KeepFoundation(*member, withFoundations)) continue;
        if (!StandsInLevel(*record, lowestLevel, elevation)) continue;
        if (record->KindClass() == kSupportBeam && IsSideMember(*member, drawnHeight)) {
            sideMembers.push_back(std::move(record));
            continue;
        }
        record->SplitSegments(segments, layer);
        supports.push_back(std::move(record));
    }
    std::erase_if(segments, [](const BeamSegment& s) { return s.length < kDrawnBeamContextShortestSegment; });
    for (BeamSegment& segment : segments) {
        segment.mark = sys::TruncToInt(segment.start.Subtract(firstStart).Length());
    }
    std::stable_sort(segments.begin(), segments.end(),
                     [](const BeamSegment& a, const BeamSegment& b) { return a.mark < b.mark; });
}

void DrawnBeamContext::GroupCadEntities(const std::vector<sys::Segment2d>& lines,
                                        const std::vector<const sys::CadText*>& texts, sys::Editor* view,
                                        const sys::Matrix44* matrix) {
    GroupLines(lines);
    std::vector<CadTextPick> picks;
    picks.reserve(texts.size());
    for (const sys::CadText* text : texts) {
        if (text != nullptr) picks.push_back(CadTextPick::ForBeamDrawing(*text, view, matrix));
    }
    GroupTexts(std::move(picks));
}

void DrawnBeamContext::GroupLines(const std::vector<sys::Segment2d>& lines) {
    for (const sys::Segment2d& line : lines) {
        if (!IsFinite(line.start) || !IsFinite(line.end)) continue;
        const sys::Point2d v = line.Vector();
        if (std::abs(v.x) + std::abs(v.y) < 10) continue;
        const sys::Point2d u = v.Normalized();
        bool joined = false;
        for (std::size_t g = 0; g < lineGroups.size(); ++g) {
            const double cosine = u.Dot(lineGroupDirs[g]);
            const double a = std::abs(cosine);
            // About 2.6 degrees from the group's first line is close enough; up to about 8.1
            // degrees, a later member must be that close instead. With the first at 0 and another
            // at 2 degrees, a line at 4 joins, since cos 2 is 0.9994. The loop does not stop at a
            // match, so one line can enter several groups.
            const bool along = a >= 0.999 || (a > 0.99 && LineGroupHasParallel(lineGroups[g], u));
            if (!along) continue;
            lineGroups[g].push_back(cosine < 0 ? sys::Segment2d(line.end, line.start) : line);
            joined = true;
        }
        if (!joined) {
            lineGroups.push_back({line});
            lineGroupDirs.push_back(u);
        }
    }
}

void DrawnBeamContext::GroupTexts(std::vector<CadTextPick> picks) {
    for (CadTextPick& pick : picks) {
        if (!IsFinite(pick.centre) || !IsFinite(pick.direction)) continue;
        std::size_t g = 0;
        // The cosine is signed here, so texts running in opposite directions get separate groups,
        // unlike lines. The first group within about 1.4 degrees takes the text.
        while (g < textGroups.size() && !(textGroupDirs[g].Dot(pick.direction) > 0.9997))
            ++g;
        if (g == textGroups.size()) {
            textGroups.emplace_back();
            textGroupDirs.push_back(pick.direction);
        }
        textGroups[g].push_back(std::move(pick));
    }
}

// The direction has to be a unit vector for the limit to hold. The pointer goes into lineGroups,
// so it can dangle once GroupLines adds another group.
const CadLineGroup* DrawnBeamContext::LineGroupAlong(const sys::Point2d& dir) const {
    const CadLineGroup* best = nullptr;
    double bestCosine = 0.9997;
    for (std::size_t g = 0; g < lineGroups.size(); ++g) {
        const double a = std::abs(lineGroupDirs[g].Dot(dir));
        if (a > bestCosine) {
            bestCosine = a;
            best = &lineGroups[g];
            if (a == 1.0) break;
        }
    }
    return best;
}

notation::BeamSection DrawnBeamContext::MarkSection(BeamSpanModel& span, ZrdFoucs* beam) const {
    notation::BeamSection own;
    // The query's result is not checked; own staying empty is what selects the context's section.
    QueryBeamSpan(span, kSpanSection, beam, &own);
    return own.IsEmpty() ? section : own;
}

bool LineGroupHasParallel(const CadLineGroup& group, const sys::Point2d& dir) {
    // The first line is left out because GroupLines has already compared the direction with it; a
    // group of one line gives false.
    for (std::size_t i = 1; i < group.size(); ++i) {
        if (std::abs(group[i].Vector().Normalized().Dot(dir)) >= 0.999) return true;
    }
    return false;
}

} // namespace korvath
