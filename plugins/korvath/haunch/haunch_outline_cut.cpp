/*
 * Subtracts beams and columns from the haunch outline one after another, so what one support
 * leaves is the subject for the next. A second pass walks the edges of the remaining paths and
 * asks the supports that took part, through EdgeKind, whether the edge lies on them. The outline
 * is checked before anything is written, so a refused outline leaves the haunch as it was.
 */
#include "plugins/korvath/haunch/haunch_outline_cut.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include <polyclipping/clipper.hpp>

#include "plugins/korvath/common/clipper_path.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

// The clipper works in integers: micrometres keep the 3 mm edge tests well clear of rounding.
constexpr double kScale = 1000.0;
constexpr int kQueryConcreteGrade = 1002;

bool Finite(const std::vector<sys::Point2d>& points) {
    // Beyond the clipper's range (or not a number) a path cannot be cut.
    constexpr double kLimit = 1e12;
    // At the limit a coordinate scales to 1e12 * 1000 = 1e15, which still fits the clipper's
    // 64-bit integers.
    return std::all_of(points.begin(), points.end(), [](const sys::Point2d& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < kLimit && std::fabs(p.y) < kLimit;
    });
}

} // namespace

bool CutHaunchOutline(ZrdSPJY& haunch, const std::vector<sys::Point2d>& outline,
                      std::vector<HaunchSupport*>& supports, std::vector<HaunchSupport*>* marked) {
    if (!Finite(outline)) return false;
    ClipperLib::Paths pieces{ToClipperPath(outline, kScale)};
    std::vector<HaunchSupport*> cutting;
    HaunchSupport* grade = nullptr;
    std::int32_t best = 0;
    bool foundation = false;
    bool columnCut = false;
    // Bits 1 to 6 hold a typed grade. When one is set no column is asked for its grade, and
    // gradeSupport ends as 0.
    const bool gradeTyped = (haunch.state & 0x7E) != 0;
    for (HaunchSupport* s : supports) {
        if (s == nullptr || (s->kind != kHaunchOnBeam && s->kind != kHaunchOnColumn) || !Finite(s->outline))
            continue;
        ClipperLib::Clipper clipper;
        clipper.AddPaths(pieces, ClipperLib::ptSubject, true);
        clipper.AddPath(ToClipperPath(s->outline, kScale), ClipperLib::ptClip, true);
        ClipperLib::Paths difference;
        // Even-odd filling lets a hole left by an earlier support, a path nested in another, still
        // count as a hole here. When the clipper fails, the support is skipped and pieces stay
        // unchanged.
        if (!clipper.Execute(ClipperLib::ctDifference, difference, ClipperLib::pftEvenOdd,
                             ClipperLib::pftEvenOdd))
            continue;
        if (s->kind == kHaunchOnColumn) {
            columnCut = true;
            std::int32_t value = 0;
            // Only a strictly higher grade replaces the best so far, so of two equal columns the
            // earlier in the list is kept.
            if (!gradeTyped && s->entity != nullptr && s->entity->GetProperty(kQueryConcreteGrade, &value) &&
                value > best) {
                best = value;
                grade = s;
            }
        }
        if (!foundation && s->kind == kHaunchOnBeam) foundation = s->IsFoundationBeam();
        pieces = std::move(difference);
        cutting.push_back(s);
    }

    haunch.gradeSupport = grade != nullptr && grade->entity != nullptr ? grade->entity->Handle() : 0;

    haunch.pieces.clear();
    std::vector<HaunchSupport*> marking;
    for (const ClipperLib::Path& path : pieces) {
        const std::vector<sys::Point2d> points = FromClipperPath(path, kScale);
        std::vector<HaunchVertex> piece;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The modulo closes the path: with 4 points, edge 3 runs from point 3 back to point 0.
            // Vertex i carries the mark of the edge that leaves it.
            const HaunchEdge edge(points[i], points[(i + 1) % points.size()]);
            HaunchVertex v{points[i], 0};
            for (HaunchSupport* s : cutting) {
                // The first support in cutting order that claims the edge wins. Later ones are not
                // asked, so they enter marking only through another edge.
                if (s->EdgeKind(edge) == -1) continue;
                v.onSupport = s->kind;
                if (std::find(marking.begin(), marking.end(), s) == marking.end()) marking.push_back(s);
                break;
            }
            piece.push_back(v);
        }
        haunch.pieces.push_back(std::move(piece));
    }
    if (marked != nullptr) {
        for (HaunchSupport* s : marking)
            if (std::find(marked->begin(), marked->end(), s) == marked->end()) marked->push_back(s);
    } else {
        bool beam = false;
        // Both start at their type's maximum so that the first beam replaces them; the beam flag
        // keeps these start values out of the haunch when only columns cut.
        std::int32_t top = INT_MAX;
        std::int64_t depth = LLONG_MAX;
        for (const HaunchSupport* s : cutting) {
            if (s->kind != kHaunchOnBeam) continue;
            beam = true;
            top = std::min(top, s->top);
            depth = std::min<std::int64_t>(depth, std::llabs(static_cast<std::int64_t>(s->top) - s->bottom));
        }
        if (beam) {
            haunch.topOffset = top;
            // The shallowest beam decides: depths of 600 and 450 give 450. The cap at 65535 keeps
            // the 16-bit field from wrapping.
            haunch.height = static_cast<std::uint16_t>(std::min<std::int64_t>(depth, 0xFFFF));
            if (!foundation) haunch.barFlags = static_cast<std::uint8_t>(haunch.barFlags | ZrdSPJY::kRingBit);
        }
    }
    haunch.DropCaches();
    return columnCut;
}

} // namespace korvath
