// BeamRebarCalculator: breaking the support and side bars of a folded span at its sharp
// kinks. A straight bar cannot be bent round a sharp corner of the beam, so it is cut at the
// corner into two pieces; each runs on past the corner by the fold anchorage and is hooked
// when it reaches the far side (or face) of the beam first. The pieces stay in the bar's row.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/calc_classes.h"
#include "plugins/korvath/common/polyline_offsets.h"
#include "plugins/korvath/common/unit_by_length.h"
#include "plugins/korvath/roof/plane_face.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

namespace {

// The constant the break angle has always been measured with, in single precision.
constexpr float kDegreesPerRadian = 57.29578f;

constexpr std::uint8_t kSeenInPlan = 0x01;
constexpr std::uint8_t kSeenInProfile = 0x04;
constexpr std::uint8_t kMadeByBreak = 0x08;
constexpr std::uint32_t kBrokenEnd = 5;

sys::Point2d PlanUnit(double x, double y) {
    const double n = std::hypot(x, y);
    return n > 0.0 ? sys::Point2d{x / n, y / n} : sys::Point2d{};
}

// 180 minus the whole degrees by which the path turns, as the break angle setting counts it.
int InnerAngle(double cosine) {
    if (cosine > 1.0) cosine = 1.0;
    if (cosine < -1.0) cosine = -1.0;
    const double turn = std::trunc(static_cast<double>(kDegreesPerRadian) * std::acos(cosine));
    return 180 - static_cast<int>(turn);
}

bool BulgeAt(const BeamBar& bar, std::size_t i) {
    return i < bar.bulges.size() && bar.bulges[i] != 0.0;
}

bool UseLa(const BeamRebarCalculator& c) {
    return c.beam != nullptr && IsSecondaryClass(static_cast<std::uint8_t>(c.beam->Kind()));
}

int FoldLength(const BeamRebarCalculator& c, const BeamBar& bar, bool anchorage) {
    int out = 0;
    const int grade = c.beam != nullptr ? c.beam->ConcreteGrade() : 0;
    ModuleBeamSettings().FoldedBeamLength(grade, UseLa(c), bar.kindSpec.spec, anchorage, &out);
    return out;
}

// Puts a hook point of length `length` along `hook` behind the end (or in front of the start).
void AddHook(BeamBar& bar, const sys::Point3d& hook, double length, bool atStart) {
    sys::Point3d& m = atStart ? bar.vertices.front() : bar.vertices.back();
    const sys::Point3d p{m.x + hook.x * length, m.y + hook.y * length, m.z + hook.z * length};
    if (bar.bulges.size() < bar.vertices.size()) bar.bulges.resize(bar.vertices.size(), 0.0);
    if (atStart) {
        bar.vertices.insert(bar.vertices.begin(), p);
        bar.bulges.insert(bar.bulges.begin(), 0.0);
        bar.leadingCount = 1;
    } else {
        bar.vertices.push_back(p);
        bar.bulges.push_back(0.0);
        bar.trailingCount = 1;
    }
}

// The piece cut off the front of `bar` at point j: points 0..j with their bulges. The first
// piece of a bar takes over its start code and placement values.
std::unique_ptr<BeamBar> FrontPiece(BeamRebarCalculator* c, const BeamBar& bar, std::size_t j,
                                    bool firstPiece, bool inPlan) {
    auto piece = std::make_unique<BeamBar>();
    piece->startCalc = c;
    piece->endCalc = c;
    piece->startShape = bar.startShape;
    piece->startKind = kBrokenEnd;
    piece->endKind = kBrokenEnd;
    piece->kindSpec = bar.kindSpec;
    if (inPlan) {
        piece->status = 1;
        piece->passFlags = kMadeByBreak;
        piece->startSideOffset = bar.startSideOffset;
        piece->endSideOffset = bar.endSideOffset;
        piece->height = bar.height;
    } else {
        piece->passFlags = bar.passFlags;
    }
    if (firstPiece) {
        piece->startSpacing = bar.startSpacing;
        piece->endSpacing = bar.endSpacing;
        piece->startKind = bar.startKind;
    }
    // The points in front of the body (a hook the previous break added) stay in front.
    piece->leadingCount = bar.leadingCount;
    piece->vertices.assign(bar.vertices.begin(), bar.vertices.begin() + static_cast<std::ptrdiff_t>(j + 1));
    const std::size_t nb = std::min(bar.bulges.size(), j + 1);
    piece->bulges.assign(bar.bulges.begin(), bar.bulges.begin() + static_cast<std::ptrdiff_t>(nb));
    return piece;
}

// The bar keeps the points from j on.
void DropFront(BeamBar& bar, std::size_t j) {
    bar.vertices.erase(bar.vertices.begin(), bar.vertices.begin() + static_cast<std::ptrdiff_t>(j));
    const std::size_t nb = std::min(bar.bulges.size(), j);
    bar.bulges.erase(bar.bulges.begin(), bar.bulges.begin() + static_cast<std::ptrdiff_t>(nb));
    bar.leadingCount = 0;
    bar.startKind = kBrokenEnd;
}

// `count` is the number of bars the run had before the pass: the pieces appended since are
// not its last bar.
void BreakBarInPlan(BeamRebarCalculator* c, BarRun& run, std::size_t index, std::size_t count,
                    int groupKind) {
    BeamBar* bar = run.bars[index];
    if (bar == nullptr || (bar->passFlags & kSeenInPlan) != 0) return;
    bar->passFlags = kSeenInPlan;
    if (bar->vertices.size() <= 2 || bar->startKind != kBarAtStartSupport || bar->endKind != kBarAtEndSupport)
        return;
    const int fold = FoldLength(*c, *bar, true);
    if (fold == 0) return;
    const int breakAngle = ModuleBeamSettings().foldedBreakAngle;
    const bool firstOfRun = index == 0;
    const bool lastOfRun = index + 1 == count;
    bool firstPiece = true;
    std::size_t j = static_cast<std::size_t>(bar->leadingCount) + 1;
    while (bar->vertices.size() >= bar->trailingCount + 1u &&
           j + 1 < bar->vertices.size() - bar->trailingCount) {
        if (BulgeAt(*bar, j - 1) || BulgeAt(*bar, j)) {
            ++j;
            continue;
        }
        const sys::Point3d& p = bar->vertices[j - 1];
        const sys::Point3d& q = bar->vertices[j];
        const sys::Point3d& r = bar->vertices[j + 1];
        const sys::Point2d u = PlanUnit(q.x - p.x, q.y - p.y);
        const sys::Point2d w{r.x - q.x, r.y - q.y};
        const sys::Point2d wu = PlanUnit(w.x, w.y);
        if (breakAngle < InnerAngle(u.x * wu.x + u.y * wu.y)) {
            ++j;
            continue;
        }
        const double t = -u.y * w.x + u.x * w.y;
        bool skip;
        if (groupKind == 3)
            skip = (t > 0 && run.code == 1) || (t < 0 && run.code == 2);
        else
            skip = (t > 0 && lastOfRun) || (t < 0 && firstOfRun);
        if (skip) {
            ++j;
            continue;
        }
        std::unique_ptr<BeamBar> piece = FrontPiece(c, *bar, j, firstPiece, true);
        firstPiece = false;
        DropFront(*bar, j);
        const int side = t > 0 ? 1 : (t < 0 ? -1 : 0);
        c->ExtendBrokenEndInPlan(*piece, wu, fold, side, false);
        c->ExtendBrokenEndInPlan(*bar, sys::Point2d{-u.x, -u.y}, fold, side, true);
        piece->bulges.resize(piece->vertices.size(), 0.0);
        j = static_cast<std::size_t>(bar->leadingCount) + 1;
        BeamBar* held = c->context != nullptr ? c->context->AdoptBar(std::move(piece)) : nullptr;
        // Without a context nobody could own the piece: the break is not kept.
        if (held != nullptr) run.bars.push_back(held);
    }
}

void BreakGroupInPlan(BeamRebarCalculator* c, BarGroup& group) {
    for (BarRun& run : group.runs) {
        const std::size_t count = run.bars.size();
        for (std::size_t i = 0; i < count; ++i)
            BreakBarInPlan(c, run, i, count, group.kind);
    }
}

bool IsCantileverGroup(BeamRebarCalculator* c) {
    const bool startHeld = c->PreviousGroup() != nullptr || !IsFree(c->leftEnd);
    const bool endHeld = c->NextGroup() != nullptr || !IsFree(c->GroupLast()->rightEnd);
    return !(startHeld && endHeld);
}

// Where the end running on from origin along direction first meets one of the span's face
// strips (the upper ones at the top bars' cover, or the lower ones), at least 5 ahead.
bool HitTopFace(const BeamRebarCalculator& c, bool upperFaces, const sys::Point3d& origin,
                const sys::Point3d& direction, sys::Point3d* out) {
    // Copies: the hit test builds each face's plan outline on first use.
    std::vector<PlaneFace> faces = upperFaces ? c.topProfileA : c.topProfileB;
    bool hit = false;
    double nearest = 0.0;
    for (PlaneFace& face : faces) {
        sys::Point3d at;
        // The face's plane moved 25 in: the end stops inside the concrete, not on its skin.
        if (!RayHitRoof(face, origin, direction, &at, -25)) continue;
        const double reach = at.Subtract(origin).Length();
        if (!hit || reach < nearest) {
            hit = true;
            nearest = reach;
            *out = at;
        }
    }
    return hit;
}

// Runs a broken end on along its end segment in elevation; where it meets a face of the
// beam before the fold length is used up it stops 25 inside the face and is hooked.
void ExtendBrokenEndInProfile(BeamRebarCalculator* c, BeamBar& bar, const sys::Point3d& hook, int length,
                              bool upperFaces, bool atStart) {
    if (bar.vertices.size() < 2) return;
    sys::Point3d& m = atStart ? bar.vertices.front() : bar.vertices.back();
    const sys::Point3d& n = atStart ? bar.vertices[1] : bar.vertices[bar.vertices.size() - 2];
    const sys::Point3d d = UnitByLength(m.Subtract(n));
    sys::Point3d hit;
    if (HitTopFace(*c, upperFaces, m, d, &hit)) {
        const double reach =
            std::trunc(d.x * (hit.x - m.x) + d.y * (hit.y - m.y) + d.z * (hit.z - m.z) + 0.5);
        if (reach < length || ModuleBeamSettings().breakToFarSide != 0) {
            m = hit;
            AddHook(bar, hook, FoldLength(*c, bar, false), atStart);
            return;
        }
    }
    m = {m.x + d.x * length, m.y + d.y * length, m.z + d.z * length};
}

void BreakBarInProfile(BeamRebarCalculator* c, BarRun& run, std::size_t index, int groupKind) {
    BeamBar* bar = run.bars[index];
    if (bar == nullptr || (bar->passFlags & kSeenInProfile) != 0) return;
    bar->passFlags |= kSeenInProfile;
    if (bar->vertices.size() <= 2) return;
    const bool atSupports = bar->startKind == kBarAtStartSupport && bar->endKind == kBarAtEndSupport;
    const bool brokenPiece = (bar->passFlags & kMadeByBreak) != 0 &&
                             (bar->startKind == kBarAtStartSupport || bar->endKind == kBarAtEndSupport);
    if (!atSupports && !brokenPiece) return;
    const int fold = FoldLength(*c, *bar, true);
    if (fold == 0) return;
    const int breakAngle = ModuleBeamSettings().foldedBreakAngle;
    bool firstPiece = true;
    std::size_t j = static_cast<std::size_t>(bar->leadingCount) + 1;
    while (bar->vertices.size() >= bar->trailingCount + 1u &&
           j + 1 < bar->vertices.size() - bar->trailingCount) {
        const sys::Point3d s = bar->vertices[j - 1].Subtract(bar->vertices[j]);
        const sys::Point3d r = bar->vertices[j + 1].Subtract(bar->vertices[j]);
        const double z = s.z + r.z;
        // Top bars break only where the top folds down into a valley, the others at ridges.
        if ((groupKind == 1 && z < 0) || (groupKind != 1 && z > 0)) {
            ++j;
            continue;
        }
        const sys::Point3d a = UnitByLength({-s.x, -s.y, -s.z});
        const sys::Point3d b = UnitByLength(r);
        if (InnerAngle(a.x * b.x + a.y * b.y + a.z * b.z) > breakAngle) {
            ++j;
            continue;
        }
        std::unique_ptr<BeamBar> piece = FrontPiece(c, *bar, j, firstPiece, false);
        firstPiece = false;
        DropFront(*bar, j);
        const bool upper = groupKind != 1;
        ExtendBrokenEndInProfile(c, *piece, b, fold, upper, false);
        ExtendBrokenEndInProfile(c, *bar, UnitByLength(s), fold, upper, true);
        piece->bulges.resize(piece->vertices.size(), 0.0);
        j = static_cast<std::size_t>(bar->leadingCount) + 1;
        BeamBar* held = c->context != nullptr ? c->context->AdoptBar(std::move(piece)) : nullptr;
        if (held != nullptr) run.bars.push_back(held);
    }
}

} // namespace

void BeamRebarCalculator::ExtendBrokenEndInPlan(BeamBar& bar, sys::Point2d hook, int length, int sideSign,
                                                bool atStart) {
    if (bar.vertices.size() < 2) return;
    std::vector<sys::Point2d> sideLine;
    const int inset = static_cast<int>(section.width / 2) - sideCover - 2;
    OffsetPolyline(centreLine, static_cast<double>(sideSign * inset), sideLine);

    sys::Point3d& m = atStart ? bar.vertices.front() : bar.vertices.back();
    const sys::Point3d& n = atStart ? bar.vertices[1] : bar.vertices[bar.vertices.size() - 2];
    const sys::Point2d d = PlanUnit(m.x - n.x, m.y - n.y);
    const sys::Point2d across{-d.y, d.x};
    double run = length;
    double hookLength = 0.0;
    const auto classOf = [](double h) { return h < -1.0 ? -1 : (h > 1.0 ? 1 : 0); };
    for (std::size_t i = 0; i + 1 < sideLine.size(); ++i) {
        const sys::Point2d& a = sideLine[i];
        const sys::Point2d& b = sideLine[i + 1];
        if (!atStart && d.x * (b.x - m.x) + d.y * (b.y - m.y) < 0.0) continue;
        const double ha = across.x * (a.x - m.x) + across.y * (a.y - m.y);
        const double hb = across.x * (b.x - m.x) + across.y * (b.y - m.y);
        if (classOf(ha) == classOf(hb)) continue;
        const double f = ha / (ha - hb);
        const sys::Point2d x{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
        const double reach = d.x * (x.x - m.x) + d.y * (x.y - m.y) + 0.5;
        if (length > reach || ModuleBeamSettings().breakToFarSide != 0) {
            int minimum = 0;
            const int grade = beam != nullptr ? beam->ConcreteGrade() : 0;
            ModuleBeamSettings().FoldedBeamLength(grade, UseLa(*this), bar.kindSpec.spec, false, &minimum);
            hookLength = std::max(length - reach, static_cast<double>(minimum));
            run = std::trunc(reach);
        }
        break;
    }
    m.x += d.x * run;
    m.y += d.y * run;
    if (hookLength > 0.0) AddHook(bar, sys::Point3d{hook.x, hook.y, 0.0}, hookLength, atStart);
}

void BeamRebarCalculator::BreakAtPlanKinks() {
    if (!IsCantileverGroup(this) && centreLine.size() > 2) {
        for (BarGroup* g : {&topLeftBars, &topRightBars, &bottomLeftBars, &bottomRightBars, &sideBars})
            BreakGroupInPlan(this, *g);
    }
    if (singleGroup != 0) return;
    if (BeamRebarCalculator* following = NextGroup()) following->BreakAtPlanKinks();
}

void BeamRebarCalculator::BreakGroupInProfile(BarGroup& group) {
    for (BarRun& run : group.runs) {
        const std::size_t count = run.bars.size();
        for (std::size_t i = 0; i < count; ++i)
            BreakBarInProfile(this, run, i, group.kind);
    }
}

void BeamRebarCalculator::BreakAtProfileKinks() {
    if (!IsCantileverGroup(this) && span != nullptr && span->topProfile.size() > 2) {
        for (BarGroup* g : {&topLeftBars, &topRightBars, &bottomLeftBars, &bottomRightBars, &sideBars})
            BreakGroupInProfile(*g);
    }
    if (singleGroup != 0) return;
    if (BeamRebarCalculator* following = NextGroup()) following->BreakAtProfileKinks();
}

} // namespace korvath
