// BeamRebarCalculator::AnchorBarEnds and AnchorRowEnds: how every bar that ends at a support
// of its group is anchored there. The bar runs straight into the support by its anchorage
// length when the support is deep enough (25 mm cover kept at the far face), runs on into the
// neighbouring span when that span lets it, and otherwise stops at the far face less the cover
// and is bent; the bend lengths, covers and anchorage lengths come from the beam settings.
// Ends at a free cantilever tip go to AnchorTipEnds.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/bar_end_access.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/geometry/plane3d.h"

namespace korvath {

namespace {

// The far face of a support is kept this far from a straight bar end.
constexpr int kFarFaceCover = 25;

// The probe of an arc bar reaches this far back into the span.
constexpr int kArcProbeLength = 200;

bool IsFoundationKind(int kind) { return kind == kBeamKindJL || kind == kBeamKindJCL; }

const BeamSupport* FirstHitSupport(const SpanEnd& end) {
    if (end.hits.empty() || end.hits.front().part == nullptr) return nullptr;
    return end.hits.front().part->support;
}

const BeamSupport* FirstPartSupport(const SpanEnd& end) {
    if (end.parts.empty() || end.parts.front() == nullptr) return nullptr;
    return end.parts.front()->support;
}

// The support class of a member for the rules; a column whose column flag is clear counts as
// a wall where the bend rules ask for it.
int SupportClassOf(const BeamSupport* support, bool columnFlagAsWall) {
    if (support == nullptr) return 7;
    const int c = support->KindClass();
    if (columnFlagAsWall && c == kSupportColumn && !support->isFrameColumn) return kSupportWall;
    return c;
}

// The kind the anchorage rule works with once the support is known.
int EffectiveAnchorKind(int beamKind, int supportClass) {
    if (IsFoundationKind(beamKind)) return beamKind;
    if (supportClass == kSupportBeam) return kBeamKindL;
    if (supportClass == kSupportWall && IsFrameBeamKind(static_cast<BeamKind>(beamKind))) return kBeamKindLLK;
    return beamKind;
}

// The depth between the first two candidate faces along the probe.
int HitDepth(const SpanEnd& end) {
    if (end.hits.size() < 2) return 0;
    return static_cast<int>(std::abs(end.hits[1].along - end.hits[0].along));
}

// The working values of one end of one bar.
struct EndWork {
    int beamKind = 0;
    int endCondition = 0;
    int anchorLength = 0;
    int supportDepth = 0;
    int cover = 0;
    int clampCover = 0;
    int bendLength = 0;
    int bendExtra = 0;
    int bendKind = 0;
    int supportClass = 7;
    int effectiveKind = 0;
    int levelStep = 0;
    int spanIfEnd = 0;
    bool roofColumnTop = false;
    bool steelColumn = false;
};

class EndAnchorage {
public:
    EndAnchorage(BeamRebarCalculator& calc, int kind, bool atStart)
        : c_(calc), kind_(kind), atStart_(atStart), last_(calc.GroupLast()),
          end_(atStart ? calc.leftEnd : calc.GroupLast()->rightEnd), settings_(ModuleBeamSettings()) {}

    void Run();

private:
    void AnchorBar(BeamBar* bar, int row);
    bool NoAnchoringSupport(const BarEnd& e, EndWork& w, const sys::Line3d& probe, int row);
    void AnchoringSupport(const BarEnd& e, EndWork& w, const sys::Line3d& probe, int row);
    void Finish(const BarEnd& e, EndWork& w, const sys::Line3d& probe);
    void ClampToFace(const BarEnd& e, const EndWork& w, const sys::Line3d& probe);
    void ApplyBendRule(EndWork& w, RebarSpec spec, int grade, int row);
    int Grade() const { return end_.EndConcreteGrade(); }

    BeamRebarCalculator& c_;
    int kind_;
    bool atStart_;
    BeamRebarCalculator* last_;
    SpanEnd& end_;
    const BeamSettings& settings_;
    bool hasSupport_ = false;
    bool noSupports_ = false;
    bool override_ = false;
    bool foundation_ = false;
    BeamRebarCalculator* neighbour_ = nullptr;
};

void EndAnchorage::Run() {
    if (c_.beam == nullptr) return;
    hasSupport_ = !IsFree(end_);
    noSupports_ = IsFree(c_.leftEnd) && IsFree(last_->rightEnd);
    override_ = c_.context != nullptr && c_.context->OverrideMode();
    foundation_ = c_.beam->IsFoundationBeam();
    neighbour_ = atStart_ ? c_.PreviousGroup() : c_.NextGroup();
    const bool hasLink = atStart_ ? c_.previous != nullptr : last_->next != nullptr;
    if (!hasSupport_ && !hasLink) {
        c_.AnchorTipEnds(kind_, atStart_);
        return;
    }
    // The haunch cut of the middle-support step already ends these bars at the haunch.
    const BeamSpanModel* endSpan = atStart_ ? c_.span : last_->span;
    const bool haunchHere =
        endSpan != nullptr && (atStart_ ? endSpan->StartCondition() : endSpan->EndCondition());
    const bool haunchBars = (kind_ == 2 && !foundation_) || (kind_ == 1 && foundation_);
    if (haunchHere && settings_.HaunchBottomIntoHaunch() && !override_ && haunchBars) return;

    BarGroup& group = c_.EndGroup(kind_, atStart_);
    for (BarRun& run : group.runs) {
        const int row = std::max(run.code - 1, 0);
        for (BeamBar* bar : run.bars) {
            if (bar == nullptr || bar->vertices.size() < 2) continue;
            const BarEnd e{bar, atStart_};
            if (e.Calc() != (atStart_ ? &c_ : last_)) continue;
            if (e.Code() != (atStart_ ? kBarAtStartSupport : kBarAtEndSupport)) continue;
            AnchorBar(bar, row);
        }
    }
}

void EndAnchorage::AnchorBar(BeamBar* bar, int row) {
    const BarEnd e{bar, atStart_};
    EndWork w;
    w.beamKind = c_.beam->notation.Kind;
    w.endCondition = c_.EndCondition(atStart_);
    if (kind_ == 1 && w.beamKind == kBeamKindWKL) {
        int level = c_.topLevel;
        const BeamRebarCalculator* endSpan = atStart_ ? &c_ : last_;
        // Under a roof the beam's top at this end is where its top line ends there; the
        // face strips lie a cover (or a section) below it.
        if (override_ && endSpan->span != nullptr && !endSpan->span->topProfile.empty()) {
            const std::vector<sys::Point3d>& top = endSpan->span->topProfile;
            level = static_cast<int>((atStart_ ? top.front() : top.back()).z);
        }
        w.roofColumnTop = end_.IsColumnEndAt(level);
        // A column that goes on into the floor above is no roof column top: the bar is
        // anchored as a frame beam's.
        if (w.roofColumnTop && c_.context != nullptr && c_.context->supports != nullptr &&
            end_.IsCoveredFromOtherFloor(*c_.context->supports, kSupportColumn, 0)) {
            w.beamKind = kBeamKindKL;
        }
    }
    if (kind_ == 1 && !override_ && (w.endCondition == 2 || w.endCondition == 3) && neighbour_ != nullptr)
        w.levelStep = std::max(c_.topLevel - neighbour_->topLevel, 0);
    const bool chainEnd = atStart_ ? &c_ == c_.Last() : &c_ == c_.First();
    if (chainEnd) w.spanIfEnd = static_cast<int>(c_.GroupLength());

    // The probe runs outward through the end point, starting back inside the span.
    const bool arc = bar->HasArc();
    sys::Point3d dir;
    int probeLength = 0;
    if (arc) {
        const std::vector<sys::Point2d>& line = atStart_ ? c_.centreLine : last_->centreLine;
        if (line.size() < 2) return;
        const sys::Point2d a = atStart_ ? line[1] : line[line.size() - 2];
        const sys::Point2d b = atStart_ ? line[0] : line.back();
        dir = sys::Point3d(b.x - a.x, b.y - a.y, 0.0).Normalized();
        probeLength = kArcProbeLength;
    } else {
        dir = e.Point().Subtract(e.Inner()).Normalized();
        probeLength = static_cast<int>(c_.GroupLength() / 2);
    }
    if (dir.LengthSquared() == 0.0) return;
    const sys::Line3d probe(e.Point().Subtract(dir.Multiply(probeLength)), dir);

    bool found = false;
    if (hasSupport_) {
        const bool wklOption = w.beamKind == kBeamKindWKL && w.roofColumnTop;
        const bool kzlOption = w.beamKind == kBeamKindKZL && w.endCondition == 1 && (kind_ == 1 || kind_ == 2);
        found = end_.FindBarSupports(probe, &w.supportDepth, override_, wklOption, kzlOption, w.beamKind,
                                     probeLength);
        if (found) {
            w.supportDepth = HitDepth(end_);
        } else if (end_.FaceCrossings(probe, kind_, w.endCondition, &w.bendExtra)) {
            found = true;
            w.supportDepth = HitDepth(end_);
        } else {
            if (kind_ != 1) w.bendExtra = 0;
            e.Point() = e.Point().Subtract(dir.Multiply(kFarFaceCover));
        }
    }
    if (!found) {
        if (!NoAnchoringSupport(e, w, probe, row)) return;
    } else {
        AnchoringSupport(e, w, probe, row);
        if (w.supportClass < 0) return;
    }
    Finish(e, w, probe);
}

// Step without an anchoring support; false when the bar is done with.
bool EndAnchorage::NoAnchoringSupport(const BarEnd& e, EndWork& w, const sys::Line3d& probe, int row) {
    const RebarSpec spec = e.bar->kindSpec.spec;
    if (IsFoundationKind(w.beamKind) && kind_ != 3) {
        w.supportClass = hasSupport_ ? SupportClassOf(FirstPartSupport(end_), true) : 7;
        w.effectiveKind = w.beamKind;
        ApplyBendRule(w, spec, Grade(), row);
        const sys::Point3d vertical(0.0, 0.0, kind_ == 1 ? -1.0 : 1.0);
        const int angle = AngleDegrees(probe.direction.Negated(), vertical) - 180;
        e.Shape().Clear();
        if (w.bendLength != 0) e.Shape().SetSingleSegment(w.bendLength, angle);
        return false;
    }
    if (hasSupport_ || neighbour_ == nullptr || neighbour_->span == nullptr) {
        c_.beam->SetCalcIncomplete(true);
        return false;
    }
    // A free end between two groups rests on the neighbouring beam when that beam runs
    // across the bar line.
    std::vector<sys::Point3d> faces;
    sys::Point3d at = e.Point();
    const sys::Line3d line(e.Point(), probe.direction);
    BeamRebarCalculator* const restOn = atStart_ ? neighbour_->GroupLast() : neighbour_;
    if (restOn->span == nullptr ||
        !restOn->span->FindBeamSupport(line, faces, at, c_.beam, !atStart_, override_) || faces.size() < 3) {
        c_.beam->SetCalcIncomplete(true);
        return false;
    }
    w.supportDepth = static_cast<int>(std::abs(faces[2].Subtract(faces[1]).Dot(probe.direction)));
    const int columnGrade = FloorConcreteGrade(0, kSupportColumn);
    w.supportClass = kSupportColumn;
    w.endCondition = 2;
    settings_.AnchorageLength(kind_, columnGrade, static_cast<BeamKind>(w.beamKind), spec, 2, false,
                              kSupportColumn, w.supportDepth, c_.sideBarsTorsion != 0, w.spanIfEnd,
                              &w.anchorLength);
    w.effectiveKind = EffectiveAnchorKind(w.beamKind, kSupportColumn);
    if (w.roofColumnTop) {
        settings_.TopHookLength(static_cast<BeamKind>(w.effectiveKind), columnGrade, spec, w.anchorLength, 2,
                                kSupportColumn, row, c_.section.MaxHeight(), w.levelStep, w.supportDepth, w.cover,
                                &w.bendLength);
        settings_.CoverForBar(w.supportDepth, kind_, row, &w.clampCover);
        return true;
    }
    if (faces.size() >= 4)
        w.supportDepth = static_cast<int>(std::abs(faces.back().Subtract(faces[1]).Dot(probe.direction)));
    if (w.supportDepth - kFarFaceCover < w.anchorLength) {
        w.supportClass = kSupportColumn;
        w.effectiveKind = w.beamKind;
        settings_.CoverForBar(w.supportDepth, kind_, 0, &w.cover);
        ApplyBendRule(w, spec, columnGrade, row);
        w.anchorLength = w.supportDepth - w.cover;
    }
    e.Point() = e.Point().Add(probe.direction.Multiply(w.anchorLength));
    return true;
}

void EndAnchorage::AnchoringSupport(const BarEnd& e, EndWork& w, const sys::Line3d& probe, int row) {
    const RebarSpec spec = e.bar->kindSpec.spec;
    const sys::Point3d facePoint = end_.hits.front().point;
    const BeamSupport* face = FirstHitSupport(end_);
    const int faceClass = SupportClassOf(face, false);

    // Bottom bars that do not reach into the support stop short of it by a tenth of the group.
    if (kind_ == 2 && !foundation_ && e.bar->kindSpec.kind == KindSpec::kNotIntoSupport) {
        if (noSupports_) e.Point() = facePoint;
        if (!override_) e.Shorten(std::trunc(c_.GroupLength() / 10.0));
        w.supportClass = -1;
        return;
    }
    const BeamSupport* first = FirstPartSupport(end_);
    const bool wallLike = end_.endClass == kEndWallLike || (first != nullptr && first->KindClass() == kSupportWall);
    const bool wideSupport = wallLike && first != nullptr && first->wallThickness + 5 < w.supportDepth;
    w.supportClass = noSupports_ ? kSupportColumn : faceClass;
    const int grade = Grade();
    w.anchorLength = 0;
    settings_.AnchorageLength(kind_, grade, static_cast<BeamKind>(w.beamKind), spec, w.endCondition, wideSupport,
                              w.supportClass, w.supportDepth, c_.sideBarsTorsion != 0, w.spanIfEnd, &w.anchorLength);
    w.effectiveKind = EffectiveAnchorKind(w.beamKind, w.supportClass);
    if (w.effectiveKind == kBeamKindL) w.bendExtra = 0;
    if (kind_ == 1 && w.beamKind == kBeamKindWKL && !w.roofColumnTop) w.effectiveKind = kBeamKindKL;

    const std::vector<sys::Point3d>& guide = e.Guide();
    // The steel crossings were found only for the bar kinds whose "型钢柱" attribute is not
    // "断开" (AdjustBarsAtSteelColumns); the same kinds take the steel-column rules here.
    if (settings_.SteelColumnConnection(kind_) && end_.HasSteelColumn() && guide.size() >= 2) {
        w.steelColumn = true;
        w.supportDepth = static_cast<int>(Flattened(guide.back().Subtract(guide.front())).Dot(
            guide.back().Subtract(guide.front())));
    }
    settings_.CoverForBar(w.supportDepth, kind_, 0, &w.cover);
    w.clampCover = w.cover;

    if (w.roofColumnTop && w.effectiveKind == kBeamKindWKL && faceClass == kSupportColumn && !noSupports_ &&
        (w.endCondition == 1 || w.endCondition == 2)) {
        settings_.TopHookLength(static_cast<BeamKind>(w.effectiveKind), grade, spec, w.anchorLength, 2, faceClass,
                                row, c_.section.MaxHeight(), w.levelStep, w.supportDepth, w.cover, &w.bendLength);
        settings_.CoverForBar(w.supportDepth, kind_, row, &w.clampCover);
        return;
    }
    if (noSupports_) return;

    int beamResult = -1;
    sys::Point3d stop = facePoint;
    const bool shallow = w.supportDepth - kFarFaceCover < w.anchorLength;
    if (neighbour_ != nullptr && (shallow || w.beamKind == kBeamKindKZL)) {
        // A bar meeting the steel of a column never runs on into the next span, so the run-on
        // test is not asked: the depth of the steel alone decides between a bend and a
        // straight anchorage.
        if (!w.steelColumn) {
            BeamRebarCalculator* const runOn = atStart_ ? neighbour_->GroupLast() : neighbour_;
            if (runOn->span != nullptr) {
                const sys::Line3d line(facePoint, probe.direction);
                beamResult = runOn->span->ContinuationTest(line, w.anchorLength, end_.hits.back().point, c_.beam,
                                                          stop, !atStart_, override_);
            }
        }
    }
    const bool bend = (w.endCondition == 1 && foundation_ && faceClass == kSupportBeam) ||
                      (w.endCondition == 1 && w.beamKind == kBeamKindKZL &&
                       (faceClass == kSupportColumn || faceClass == kSupportWall) && kind_ != 3) ||
                      (beamResult == -1 && shallow) || beamResult == 0 || beamResult == 2;
    if (bend) {
        w.supportClass = SupportClassOf(face, true);
        ApplyBendRule(w, spec, grade, row);
        if (beamResult != 2) settings_.CoverForBar(w.supportDepth, kind_, row, &w.clampCover);
        if (beamResult == 2) {
            const int run = static_cast<int>(stop.Subtract(facePoint).Dot(probe.direction));
            if (e.bar->HasArc()) e.Straight() = run;
            else e.Point() = stop;
            w.bendLength = std::max(w.anchorLength - run, w.bendLength);
            if (w.bendLength == 0) ClampToFace(e, w, probe);
        }
        return;
    }
    // Straight anchorage: the bar runs its anchorage length past the near face.
    if (e.bar->HasArc()) e.MoveAlongArc(facePoint);
    else e.Point() = facePoint;
    if (!w.steelColumn && w.anchorLength + settings_.straightAnchorageExtra < w.supportDepth - kFarFaceCover)
        w.anchorLength += settings_.straightAnchorageExtra;
    if (e.bar->HasArc()) e.Straight() = w.anchorLength;
    else e.Point() = e.Point().Add(probe.direction.Multiply(w.anchorLength));
}

void EndAnchorage::Finish(const BarEnd& e, EndWork& w, const sys::Line3d& probe) {
    if (kind_ == 1) {
        BeamRebarCalculator* const holder = atStart_ ? &c_ : last_;
        const bool holds = atStart_ ? holder->startSupportHolds != 0 : holder->endSupportHolds != 0;
        const bool open = atStart_ ? holder->startExtensionOpen != 0 : holder->endExtensionOpen != 0;
        if (!holds && open && holder->span != nullptr) {
            if (atStart_) holder->span->SetExtension(w.anchorLength, 0, 1);
            else holder->span->SetExtension(0, w.anchorLength, 2);
        }
    }
    if (w.bendLength == 0) return;
    if (hasSupport_) ClampToFace(e, w, probe);
    if (w.steelColumn) {
        int answer = 0;
        settings_.SteelColumnHookLength(Grade(), static_cast<BeamKind>(w.effectiveKind), e.bar->kindSpec.spec,
                                        &answer);
        if (answer == -1) {
            w.bendLength = 0;
            w.bendExtra = 0;
            w.bendKind = 11;
        } else if (answer == -2) {
            w.bendLength = 0;
            w.bendExtra = 0;
            w.bendKind = 7;
        } else {
            w.bendLength = answer;
        }
    }
    if (kind_ == 1 && w.beamKind == kBeamKindWKL) w.bendExtra = 0;
    const int length = w.bendExtra + w.bendLength;
    RebarShapeCode& shape = e.Shape();
    if (override_ && kind_ != 3 && std::abs(probe.direction.z) > 1e-7 && w.bendKind != 11) {
        const sys::Point3d vertical(0.0, 0.0, kind_ == 1 ? -1.0 : 1.0);
        shape.Clear();
        shape.SetSingleSegment(length, AngleDegrees(probe.direction.Negated(), vertical) - 180);
    } else if (w.bendKind != 0) {
        shape.Clear();
        RebarShapeCode::BuildEnd(&shape, static_cast<std::uint8_t>(w.bendKind), 0, 0, length, 0);
    } else {
        shape.Clear();
        RebarShapeCode::BuildEnd(&shape, 0, 0, e.bar->kindSpec.spec.DiameterMm(), length, 0);
    }
}

void EndAnchorage::ClampToFace(const BarEnd& e, const EndWork& w, const sys::Line3d& probe) {
    const bool arc = e.bar->HasArc();
    if (end_.hits.empty()) return;
    const sys::Point3d facePoint = end_.hits.front().point;
    if (arc) e.MoveAlongArc(facePoint);
    sys::Point3d stop = facePoint;
    bool haveStop = false;
    if (w.steelColumn) {
        const std::vector<sys::Point3d>& guide = e.Guide();
        const sys::Point3d n = Flattened(probe.direction);
        if (!guide.empty() && n.LengthSquared() > 0.0) {
            const sys::Point3d through = guide.front().Subtract(n.Multiply(settings_.steelColumnDistance));
            haveStop = sys::Plane3d(n, through).IntersectLine(probe, stop);
        }
    } else {
        end_.PointBeyondFace(w.clampCover, &stop);
        haveStop = true;
    }
    if (!haveStop) return;
    if (arc) e.Straight() = static_cast<int>(stop.Subtract(facePoint).Dot(probe.direction));
    else e.Point() = stop;
}

void EndAnchorage::ApplyBendRule(EndWork& w, RebarSpec spec, int grade, int row) {
    w.bendKind = 0;
    w.bendLength = 0;
    const BeamKind k = static_cast<BeamKind>(w.effectiveKind);
    if (kind_ == 2 && w.supportClass == kSupportBeam && c_.sideBarsTorsion == 0 && w.effectiveKind == kBeamKindL &&
        settings_.BottomHookByFormula()) {
        settings_.L135HookLength(grade, spec, &w.bendLength);
        w.bendKind = 6;
        return;
    }
    if (kind_ == 2) {
        settings_.BottomHookLength(k, spec, w.anchorLength, w.endCondition, w.supportClass, w.supportDepth, w.cover,
                                   &w.bendLength);
    } else if (kind_ == 1) {
        settings_.TopHookLength(k, grade, spec, w.anchorLength, w.endCondition, w.supportClass, row,
                                c_.section.MaxHeight(), w.levelStep, w.supportDepth, w.cover, &w.bendLength);
    } else {
        settings_.SideBarHookLength(spec, &w.bendLength);
    }
}

} // namespace

void BeamRebarCalculator::AnchorBarEnds() {
    AnchorRowEnds(1);
    AnchorRowEnds(3);
    AnchorRowEnds(2);
    AnchorExtraGroup(11);
    AnchorExtraGroup(12);
    AnchorHaunchBars();
    if (singleGroup != 0) return;
    if (BeamRebarCalculator* following = NextGroup()) following->AnchorBarEnds();
}

void BeamRebarCalculator::AnchorRowEnds(int kind) {
    EndAnchorage(*this, kind, true).Run();
    EndAnchorage(*this, kind, false).Run();
}

} // namespace korvath
