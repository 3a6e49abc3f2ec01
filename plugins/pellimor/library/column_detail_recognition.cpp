/*
 * Turns drawn bars, strokes and texts into ZhuDaYang details, either one per bar cluster of a box
 * selection or a single one from a clicked outline. Both runs go through the same stages: sort the
 * entities, pick the stirrup strokes, read the bar notations, assign the texts, build the
 * stirrups, then convert to millimetres. Bars and stirrup paths stay in drawing units until
 * ToMillimetres, while the outline and steel sections are scaled earlier. Stirrups remember their
 * bars by index into barDots, so that list must keep its order between BuildStirrups and
 * ToMillimetres. The box run also takes out bars drawn almost on top of each other before the
 * stirrups are built and puts them back last.
 */
#include "plugins/pellimor/library/column_detail_recognition.h"

#include <algorithm>
#include <string>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/library/bar_clusters.h"
#include "plugins/pellimor/library/bar_notations.h"
#include "plugins/pellimor/library/boxed_bar_groups.h"
#include "plugins/pellimor/library/close_bar_pairs.h"
#include "plugins/pellimor/library/column_detail_fields.h"
#include "plugins/pellimor/library/detail_entity_classification.h"
#include "plugins/pellimor/library/detail_grouping.h"
#include "plugins/pellimor/library/detail_text_distribution.h"
#include "plugins/pellimor/library/detail_texts.h"
#include "plugins/pellimor/library/drawing_scale.h"
#include "plugins/pellimor/library/entities_in_box.h"
#include "plugins/pellimor/library/outline_from_strokes.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "plugins/pellimor/library/stirrup_entities.h"
#include "plugins/pellimor/library/stirrup_from_shape.h"
#include "plugins/pellimor/library/stirrup_shapes.h"
#include "plugins/pellimor/library/window/column_library_picks.h"
#include "plugins/pellimor/library/window/form_zhu_da_yang.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace pellimor {
namespace {

// A steel section drawn as a circle is kept as a polygon of this many points.
constexpr int kCircleSectionPoints = 16;

// Matches by pointer identity, not by geometry: two equal strokes drawn on top of each other are
// separate entries, and only the one named in gone leaves the list. The order of the rest is kept.
template <typename T> void RemoveAll(std::vector<const sys::CadEntity*>& list, const std::vector<T*>& gone) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const sys::CadEntity* e) {
                                  return std::find(gone.begin(), gone.end(), e) != gone.end();
                              }),
               list.end());
}

// The stirrup selection reads entities it never changes through non-const pointers; they
// point at the selection's own, non-const entities.
std::vector<sys::CadEntity*> Mutable(const std::vector<const sys::CadEntity*>& list) {
    std::vector<sys::CadEntity*> out;
    out.reserve(list.size());
    for (const sys::CadEntity* e : list) out.push_back(const_cast<sys::CadEntity*>(e));
    return out;
}

// Keeps the sections that belong to this detail, judged by one point each: a circle by its centre,
// a polyline by its first vertex. A detail without an outline gets none, so the outline has to be
// settled before this call.
void AttachSteelSections(ZhuDaYang& detail, const std::vector<sys::CadEntity*>& steelSections, double scale) {
    const BianKuang_Base* outline = detail.FirstOutline();
    if (outline == nullptr) return;
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    const std::vector<sys::PolyVertex> ring = outline->GetPolyVertices();
    const auto inside = [&](const sys::Point2d& p) {
        return PointInOutline(ring.data(), static_cast<int>(ring.size()), p) != 0;
    };
    for (const sys::CadEntity* e : steelSections) {
        if (e == nullptr) continue;
        if (e->HasTag("cile")) {
            const auto& circle = static_cast<const sys::CadCircle&>(*e);
            // The offset is applied in drawing units and the scale after it, which brings the
            // point into the millimetres of the outline ring. The radius takes the scale alone: 5
            // units at scale 10 give a 50 mm polygon.
            const sys::Point2d centre = offset.TransformPoint2d(circle.Center()).Multiply(scale);
            if (!inside(centre)) continue;
            std::vector<sys::Point2d> polygon;
            FillRegularPolygon(polygon, centre, circle.Radius() * scale, kCircleSectionPoints);
            detail.steelSections.push_back(std::move(polygon));
        } else if (e->HasTag("poly")) {
            const auto& poly = static_cast<const sys::CadPolyline&>(*e);
            // The count is tested first because vertex 0 is read right after it; a polyline
            // without vertices is skipped.
            if (poly.VertexCount() < 1 || !inside(poly.GetVertex(0, &offset).point.Multiply(scale))) continue;
            std::vector<sys::Point2d> polygon;
            // Only the vertex points are kept, so the section becomes a plain polygon with
            // straight sides.
            for (int k = 0; k < poly.VertexCount(); ++k) polygon.push_back(poly.GetVertex(k, &offset).point.Multiply(scale));
            detail.steelSections.push_back(std::move(polygon));
        }
    }
}

// Name, elevation range and stirrup notation from the detail's texts (the list loses the
// range and stirrup texts).
void AssignTexts(std::vector<const sys::CadText*>& texts, ZhuDaYang& detail, double scale) {
    // A scratch record, because the text assignment writes elevations into ColumnDetailFields. It
    // starts from the detail's own range, so an elevation that no text sets comes back unchanged.
    // The name and stirrup notation are written straight into the detail through the target's
    // pointers; of the scratch record only the two elevations are copied back.
    ColumnDetailFields fields;
    fields.bottomElevation = detail.bottomElevation;
    fields.topElevation = detail.topElevation;
    sys::Bound2d box;
    detail.OutlineBounds(box);
    const DetailTextTarget target{&detail.name, &fields, &detail.stirrupSpec};
    AssignDetailTexts(texts, target, DetailTextReference(box.min, box.max, scale), *CurrentDrawingOffset());
    detail.bottomElevation = fields.bottomElevation;
    detail.topElevation = fields.topElevation;
}

// The stirrups of the shapes, each with the bars its path vertices sit on.
void BuildStirrups(const std::vector<const sys::CadEntity*>& stirrupEntities, ZhuDaYang& detail, double scale,
                   std::vector<std::vector<int>>& vertexBars) {
    // loose refers to shapes owned elsewhere, while built owns the ones made here and frees them
    // when this function returns.
    std::vector<const sys::CadEntity*> loose;
    std::vector<std::unique_ptr<sys::CadEntity>> built;
    CollectStirrupShapes(stirrupEntities, detail, scale, loose, built);
    const auto make = [&](const sys::CadEntity& shape) {
        std::vector<int> bars;
        // A shape that yields no stirrup adds nothing to either list. That keeps vertexBars[j] in
        // step with detail.stirrups[j], which ToMillimetres relies on.
        if (auto stirrup = StirrupFromShape(shape, detail, bars)) {
            detail.AddItem(std::move(stirrup));
            vertexBars.push_back(std::move(bars));
        }
    };
    for (const sys::CadEntity* shape : loose) make(*shape);
    for (const auto& shape : built) make(*shape);
}

// Bars to millimetres onto the cover line; stirrup vertices with them.
void ToMillimetres(ZhuDaYang& detail, const std::vector<std::vector<int>>& vertexBars, double scale) {
    // Bars come first, since the stirrup vertices below copy their final positions, after the snap
    // to the bar line. In the other order the stirrups would miss their bars by the snap distance.
    for (const auto& bar : detail.barDots) {
        bar->SetPosition(bar->Position().Multiply(scale));
        bar->SnapToBarLine(detail, static_cast<float>(kDetailCover));
    }
    for (std::size_t j = 0; j < detail.stirrups.size() && j < vertexBars.size(); ++j) {
        std::vector<sys::PolyVertex>& path = detail.stirrups[j]->MutablePath();
        for (std::size_t k = 0; k < path.size(); ++k) {
            // -1 stands for a vertex without a bar, also when the index list is shorter than the
            // path. With indices {3, -1}, vertex 0 lands exactly on barDots[3] and vertex 1 is
            // merely scaled from where it was drawn.
            const int bar = k < vertexBars[j].size() ? vertexBars[j][k] : -1;
            if (bar >= 0 && static_cast<std::size_t>(bar) < detail.barDots.size()) {
                path[k] = sys::PolyVertex(detail.barDots[static_cast<std::size_t>(bar)]->Position(), 0.0F);
            } else {
                path[k].point = path[k].point.Multiply(scale);
            }
        }
    }
}

// Bars drawn on top of each other: the first of each pair waits outside the detail.
struct HeldPair {
    std::unique_ptr<DianJin_Base> first;
    // Not owned: the partner lives in barDots, or in another HeldPair's first when it is held too.
    const DianJin_Base* second;
    sys::Point2d direction;
    bool placed = false;
};

// Splits barDots into the bars that stay and the held firsts, which the caller owns until
// PlaceHeldPairs. Bar indices taken afterwards refer to the shortened list.
std::vector<HeldPair> HoldCloseBarPairs(ZhuDaYang& detail, double scale) {
    std::vector<sys::Point2d> positions;
    for (const auto& bar : detail.barDots) positions.push_back(bar->Position());
    const CloseBarPairsResult result = CloseBarPairs(positions, scale);
    std::vector<HeldPair> held;
    std::vector<std::unique_ptr<DianJin_Base>> all = std::move(detail.barDots);
    detail.barDots.clear();
    // All partner pointers are read before any bar is moved out. A bar can be the second of one
    // pair and the first of another, and its slot in all would be null by then. Moving a
    // unique_ptr leaves the bar at its address, so the pointers stay good.
    for (const CloseBarPair& pair : result.pairs) held.push_back({nullptr, all[pair.second].get(), pair.direction});
    for (std::size_t k = 0; k < result.pairs.size(); ++k) held[k].first = std::move(all[result.pairs[k].first]);
    for (std::size_t i : result.kept) detail.barDots.push_back(std::move(all[i]));
    return held;
}

// Each first bar comes back 40 mm from its partner, in pair order. A partner that is itself
// held (three bars close together) is placed first, so that every bar is measured from a
// partner already in millimetres.
void PlaceHeldPairs(ZhuDaYang& detail, std::vector<HeldPair>& held) {
    // Follows the partners from pair k until one is not waiting, then places the chain from its
    // far end. With pairs A-B and B-C the chain from A is {0, 1}: B is placed from C first, then A
    // from B.
    for (std::size_t k = 0; k < held.size(); ++k) {
        std::vector<std::size_t> chain{k};
        while (true) {
            const DianJin_Base* second = held[chain.back()].second;
            std::size_t m = held.size();
            for (std::size_t j = 0; j < held.size(); ++j)
                if (!held[j].placed && held[j].first.get() == second) m = j;
            // Stops at a partner that is in barDots or already placed, and also at one already in
            // the chain; two bars waiting for each other would otherwise loop forever.
            if (m == held.size() || std::find(chain.begin(), chain.end(), m) != chain.end()) break;
            chain.push_back(m);
        }
        for (std::size_t c = chain.size(); c-- > 0;) {
            HeldPair& pair = held[chain[c]];
            // A pair may have been placed as part of an earlier chain, as B-C was in the example
            // when k reaches 1; it must not be moved twice.
            if (pair.placed) continue;
            const sys::Point2d p = pair.second->Position();
            detail.AdjustBarOffsetDirection(p, pair.direction);
            pair.first->SetPosition(ReplacedFirstBar(p, pair.direction));
            pair.placed = true;
        }
    }
    // Held bars go behind the kept ones, so the indices of the kept bars do not shift, but barDots
    // no longer has the order of recognition.
    for (HeldPair& pair : held) detail.barDots.push_back(std::move(pair.first));
}

} // namespace

std::vector<std::unique_ptr<ZhuDaYang>> RecognizeDetailsInSelection(const sys::PromptCadEntitysResult& selection,
                                                                    double scale) {
    std::vector<std::unique_ptr<DianJin_Base>> barDots;
    std::vector<sys::CadEntity*> others, steelSections;
    std::vector<const sys::CadText*> texts;
    ClassifyDetailEntities(selection, barDots, others, steelSections, texts);

    std::vector<DetailFrame> frames;
    std::vector<std::unique_ptr<ZhuDaYang>> details;
    GroupBarsIntoDetails(barDots, frames, details);
    // The texts are distributed on a copy, so frames stays as the grouping left it. Below,
    // frames[i] bounds the strokes for the outline and stirrups, textFrames[i] those for the
    // notations.
    std::vector<DetailFrame> textFrames = frames;
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    std::vector<std::vector<const sys::CadText*>> textsPerDetail =
        DistributeTextsToDetails(
        textFrames, texts,
        [&offset](const sys::CadText& text) {
            const sys::Bound2d box = DrawnTextBox(text, offset);
            return sys::Point2d::MidPoint(box.min, box.max);
        },
        offset);
    // Guarantees a list, possibly empty, for every detail, since the loop indexes it by detail.
    textsPerDetail.resize(details.size());

    const std::vector<const sys::CadEntity*> geometry(others.begin(), others.end());
    const double tolerance = CurrentRecognitionTolerances().PointTolerance;
    for (std::size_t i = 0; i < details.size(); ++i) {
        ZhuDaYang& detail = *details[i];
        std::vector<const sys::CadEntity*> near, inside;
        CollectEntitiesInBox(frames[i], geometry, near, true, tolerance, offset);
        CollectEntitiesInBox(textFrames[i], geometry, inside, false, tolerance, offset);

        std::vector<sys::CadEntity*> stirrupEntities;
        // Strokes taken as stirrups leave both lists, and so do the group boxes further down, so
        // that neither is read again as an outline or a notation stroke.
        SelectStirrupEntities(Mutable(near), detail, stirrupEntities);
        RemoveAll(near, stirrupEntities);
        RemoveAll(inside, stirrupEntities);

        std::vector<const sys::CadPolyline*> groupBoxes;
        std::vector<int> groupTexts;
        FindBoxedBarGroups(inside, textsPerDetail[i], detail, groupBoxes, groupTexts);
        RemoveAll(inside, groupBoxes);
        RemoveAll(near, groupBoxes);

        // Circles are tried only when the strokes gave no outline and the detail has none yet.
        if (!OutlineFromStrokes(near, scale, detail) && detail.FirstOutline() == nullptr)
            RoundOutlineFromCircles(near, scale, detail);
        if (detail.FirstOutline() == nullptr) {
            // The slot stays as a null pointer instead of being erased, which keeps details
            // aligned with frames and the text lists. Users of the result must expect nulls.
            details[i].reset();
            continue;
        }
        AttachSteelSections(detail, steelSections, scale);
        RecognizeBarNotations(detail, inside, textsPerDetail[i], scale, groupBoxes, groupTexts);
        // The order matters here: the notations have just seen every bar, and the stirrups below
        // are indexed against the list without the held bars. Held bars also skip the snapping and
        // the spreading along the sides, and get their place from a partner that has been through
        // both.
        std::vector<HeldPair> held = HoldCloseBarPairs(detail, scale);
        AssignTexts(textsPerDetail[i], detail, scale);
        std::vector<std::vector<int>> vertexBars;
        BuildStirrups(std::vector<const sys::CadEntity*>(stirrupEntities.begin(), stirrupEntities.end()), detail,
                      scale, vertexBars);
        ToMillimetres(detail, vertexBars, scale);
        detail.SpreadBarsAlongSides();
        PlaceHeldPairs(detail, held);
    }
    return details;
}

std::unique_ptr<ZhuDaYang> RecognizeDetailInPickedOutline(const sys::PromptCadEntitysResult& selection,
                                                          const std::vector<const sys::CadText*>& texts,
                                                          std::vector<sys::Point2d>& outlinePoints, double scale) {
    auto detail = std::make_unique<ZhuDaYang>();
    if (!IsCounterClockwise(outlinePoints)) std::reverse(outlinePoints.begin(), outlinePoints.end());
    std::vector<sys::PolyVertex> vertices;
    // Scaled before the offset, because the cover is a distance in millimetres.
    for (const sys::Point2d& p : outlinePoints) vertices.emplace_back(p.Multiply(scale), 0.0F);
    auto outline = std::make_unique<BianKuang_Base>(vertices.data(), static_cast<int>(vertices.size()));
    outline->OffsetEdges(kDetailCover);
    detail->AddItem(std::move(outline));

    // Runs before bars and strokes are read, so the steps below work with tolerances taken from
    // the picked texts.
    SetRecognitionTolerances(texts);
    std::vector<const sys::CadEntity*> others;
    for (int n = 0; n < selection.Count(); ++n) {
        const sys::CadEntity* entity = selection.At(n);
        if (entity == nullptr) continue;
        // The bar test comes before the tag test, so a polyline that makes a bar dot is not also
        // kept as a stroke, even when the bar is dropped as a duplicate.
        if (auto bar = MakeBarDotFromEntity(*entity)) {
            // A bar drawn twice (two concentric circles) is one bar.
            if (!detail->BarOverlaps(*bar)) detail->AddItem(std::move(bar));
        } else if (entity->HasTag("poly") || entity->HasTag("line")) {
            others.push_back(entity);
        }
    }
    std::vector<sys::CadEntity*> stirrupEntities;
    SelectStirrupEntities(Mutable(others), *detail, stirrupEntities);
    RecognizeBarNotations(*detail, others, texts, scale, {}, {});
    // AssignTexts removes entries from the list it is given, so it gets a copy and the caller's
    // texts stay complete.
    std::vector<const sys::CadText*> ownTexts = texts;
    AssignTexts(ownTexts, *detail, scale);
    std::vector<std::vector<int>> vertexBars;
    BuildStirrups(std::vector<const sys::CadEntity*>(stirrupEntities.begin(), stirrupEntities.end()), *detail, scale,
                  vertexBars);
    // Unlike the box run, no pairs are held and no bars are spread: they keep their drawn places
    // apart from the scaling and the snap to the bar line.
    ToMillimetres(*detail, vertexBars, scale);
    return detail;
}

void RecognizeColumnDetails(Form_ZhuDaYang& window) {
    std::vector<std::unique_ptr<ZhuDaYang>> details = RecognizeDetailsInSelection(LibraryPicks().selection, GetDrawingScale());
    window.AddRecognizedDetails(details);
}

// The single detail is wrapped in a list so that both runs share one hand-over. picks is a
// reference, so a clockwise outline stays reversed in the library picks afterwards.
void RecognizeDetailInOutline(Form_ZhuDaYang& window) {
    LibraryPickState& picks = LibraryPicks();
    std::vector<std::unique_ptr<ZhuDaYang>> details;
    details.push_back(RecognizeDetailInPickedOutline(picks.selection, picks.pickedTexts, picks.outlinePoints,
                                                     GetDrawingScale()));
    window.AddRecognizedDetails(details);
}

} // namespace pellimor
