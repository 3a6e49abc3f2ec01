/*
 * Works through the names of a sorted selection one at a time, narrowing each from a text box to a
 * single drawn outline. The strokes and circles are indexed once, before the first name. For each
 * name the detail is looked up, its text measured, a leader sought close to the text, and then a
 * wider box searched for an outline that matches the detail. The corners of the match go to the
 * placing step, and the box of each placed column is kept and handed to the matching of later
 * names, so the order of the names can affect the result.
 */
#include "plugins/pellimor/library/auto_place_names.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/library/column_settling.h"
#include "plugins/pellimor/library/entities_in_box.h"
#include "plugins/pellimor/library/leader_end.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"

namespace pellimor {

namespace {

// The box of a stroke's ends and vertices through the offset: a stroke is collected only
// when one of those lies in the search box, so nothing outside this box can be.
sys::Bound2d StrokeBox(const sys::CadEntity& stroke, const sys::Matrix44& offset) {
    // An entity that is neither a line nor a polyline extends nothing, and the index leaves out a
    // stroke whose box is empty.
    sys::Bound2d box;
    if (const auto* line = dynamic_cast<const sys::CadLine*>(&stroke)) {
        box.Extend(line->StartPoint(&offset));
        box.Extend(line->EndPoint(&offset));
    } else if (const auto* poly = dynamic_cast<const sys::CadPolyline*>(&stroke)) {
        for (int k = 0; k < poly->VertexCount(); ++k)
            box.Extend(poly->GetVertex(k, &offset).point);
    }
    return box;
}

// DetailFrame declares its maxima before its minima, so the fields are set by name here; a braced
// list in minX, minY, maxX, maxY order would swap the corners.
DetailFrame Frame(double minX, double minY, double maxX, double maxY) {
    DetailFrame f;
    f.minX = minX;
    f.minY = minY;
    f.maxX = maxX;
    f.maxY = maxY;
    return f;
}

sys::Bound2d BoxOf(const DetailFrame& f) { return sys::Bound2d(sys::Point2d(f.minX, f.minY), sys::Point2d(f.maxX, f.maxY)); }

// The selection's strokes and circles by plan cell, so that each name looks only at what
// lies near it instead of the whole drawing; candidates come back in selection order.
class SelectionIndex {
public:
    // The keys put into both indexes are positions in the selection's own vectors, which is how a
    // candidate is turned back into its entity. A circle is entered by its centre point alone, so
    // its radius plays no part in the lookup.
    SelectionIndex(const AutoPlaceSelection& selection, const sys::Matrix44& offset) : selection_(selection) {
        for (std::size_t k = 0; k < selection.strokes.size(); ++k) {
            const sys::Bound2d box = StrokeBox(*selection.strokes[k], offset);
            if (!box.IsEmpty()) strokes_.Add(k, box);
        }
        for (std::size_t k = 0; k < selection.circles.size(); ++k)
            circles_.Add(k, sys::Bound2d(offset.TransformPoint2d(selection.circles[k]->Center())));
    }

    std::vector<const sys::CadEntity*> StrokesNear(const DetailFrame& frame) const {
        std::vector<const sys::CadEntity*> out;
        for (const std::size_t k : strokes_.Candidates(BoxOf(frame)))
            out.push_back(selection_.strokes[k]);
        return out;
    }

    std::vector<const sys::CadCircle*> CirclesNear(const sys::Point2d& c, double reach) const {
        std::vector<const sys::CadCircle*> out;
        const sys::Bound2d box(sys::Point2d(c.x - reach, c.y - reach), sys::Point2d(c.x + reach, c.y + reach));
        for (const std::size_t k : circles_.Candidates(box))
            out.push_back(selection_.circles[k]);
        return out;
    }

private:
    // Held by reference, so the selection must outlive the index and its vectors must not change
    // while the index is in use.
    const AutoPlaceSelection& selection_;
    ColumnPlanIndex strokes_;
    ColumnPlanIndex circles_;
};

// The boxes of the columns placed in this run, by plan cell: a candidate is tested only
// against those that meet the region the candidates lie in, not against every column.
class UsedBoxes {
public:
    // The key is the size before the push, which is the position the box is about to get; pushing
    // first would make every key one too high.
    void Add(const sys::Bound2d& box) {
        index_.Add(boxes_.size(), box);
        boxes_.push_back(box);
    }
    std::vector<sys::Bound2d> Near(const sys::Bound2d& region) const {
        std::vector<sys::Bound2d> out;
        if (region.IsEmpty()) return out;
        for (const std::size_t k : index_.Candidates(region))
            out.push_back(boxes_[k]);
        return out;
    }

private:
    ColumnPlanIndex index_;
    std::vector<sys::Bound2d> boxes_;
};

// The union of the candidates' boxes. Without candidates it stays empty, and UsedBoxes::Near then
// answers with no boxes.
sys::Bound2d RegionOf(const std::vector<const sys::CadPolyline*>& candidates, const sys::Matrix44& offset) {
    sys::Bound2d region;
    for (const sys::CadPolyline* poly : candidates)
        region.ExtendBox(StrokeBox(*poly, offset));
    return region;
}

// A stroke counts as in the box up to the point tolerance beyond its sides, as the details'
// own frames take theirs; the index is asked over that wider box.
std::vector<const sys::CadEntity*> Collect(const SelectionIndex& index, const DetailFrame& frame,
                                           const sys::Matrix44& offset) {
    const double t = CurrentRecognitionTolerances().PointTolerance;
    const DetailFrame reach = Frame(frame.minX - t, frame.minY - t, frame.maxX + t, frame.maxY + t);
    std::vector<const sys::CadEntity*> out;
    // The collecting step gets the unwidened frame and the tolerance separately, so the widening
    // done for the index is not counted twice.
    CollectEntitiesInBox(frame, index.StrokesNear(reach), out, false, t, offset);
    return out;
}

} // namespace

int AutoPlaceNames(const AutoPlaceSelection& selection, const sys::Matrix44& offset, const AutoPlaceSteps& steps,
                   PlacementResults& results) {
    // These three steps are required, and without one of them nothing is placed or reported.
    // closeStrokes is optional and is tested where it is used.
    if (!steps.findDetail || !steps.measureName || !steps.placeColumn) return 0;
    const SelectionIndex index(selection, offset);
    UsedBoxes used;
    int placed = 0;
    for (const sys::CadText* name : selection.names) {
        const std::wstring& text = name->Text();
        const sys::Point2d position = offset.TransformPoint2d(name->Position());
        const ZhuDaYang* detail = steps.findDetail(text);
        // A name and its position are pushed together here and below, so that equal indexes in the
        // two lists belong to the same text.
        if (detail == nullptr) {
            results.notFoundNames.push_back(text);
            results.notFoundPositions.push_back(position);
            continue;
        }
        // The measured box already includes the drawing offset, so its centre is not transformed
        // again, unlike the text position above.
        const sys::Bound2d nameBox = steps.measureName(*name);
        sys::Point2d c = nameBox.Center();
        const double w = nameBox.Width() / 2;
        const double th = name->Height();
        const double v = 0.8 * th;
        sys::Bound2d outlineBox;
        detail->OutlineBounds(outlineBox);
        const double s = std::max(outlineBox.Width(), outlineBox.Height());

        // The first box hugs the text and reaches further sideways than up or down. For a text 600
        // wide and 250 high, w is 300 and v is 200, so it spans 700 to each side of the centre and
        // 200 above and below.
        const DetailFrame first = Frame(c.x - w - 2 * v, c.y - v, c.x + w + 2 * v, c.y + v);
        // The half side of the wider box grows with the detail: for a text height of 250 and an
        // outline 600 on its longer side it is 850 with a leader and 1100 without. The searches
        // below are centred on c as it stands after this call.
        const double a = LeaderEndFromName(c, BoxOf(first), Collect(index, first, offset), offset) ? th + s : 2 * th + s;
        const std::vector<const sys::CadEntity*> near = Collect(index, Frame(c.x - a, c.y - a, c.x + a, c.y + a), offset);

        std::vector<sys::Point2d> corners;
        int matched = -1;
        const BianKuang_Base* outline = detail->FirstOutline();
        // A round outline is matched to the drawn circles near c; the strokes collected in near
        // serve the other outlines.
        if (outline != nullptr && outline->IsCircle()) {
            const double reach = std::sqrt(kOutlineReachSquared);
            const sys::Bound2d region(sys::Point2d(c.x - reach, c.y - reach), sys::Point2d(c.x + reach, c.y + reach));
            matched = MatchOutlineCircle(index.CirclesNear(c, reach), c, *detail, used.Near(region), offset, corners);
        } else {
            const std::vector<const sys::CadPolyline*> closed = ClosedCandidates(near);
            matched = MatchOutlinePolyline(closed, c, *detail, used.Near(RegionOf(closed, offset)), offset, corners);
            // Polylines that are already closed take precedence; loose strokes are pieced together
            // when none of those matches.
            if (matched < 0 && steps.closeStrokes) {
                const std::vector<std::unique_ptr<sys::CadPolyline>> built = steps.closeStrokes(near);
                // These are plain pointers into built, which owns the polylines and has to stay
                // alive until the matching is done.
                std::vector<const sys::CadPolyline*> candidates;
                for (const auto& poly : built)
                    if (poly != nullptr) candidates.push_back(poly.get());
                matched = MatchOutlinePolyline(candidates, c, *detail, used.Near(RegionOf(candidates, offset)), offset,
                                               corners);
            }
        }
        PlaceOutcome outcome = PlaceOutcome::kNotFitted;
        if (matched >= 0) {
            // Taken before the placing step, which receives the corners by non-const reference and
            // may change them.
            const sys::Bound2d claimed = UsedBoxOf(corners);
            outcome = steps.placeColumn(*detail, corners);
            if (outcome == PlaceOutcome::kPlaced) {
                used.Add(claimed);
                ++placed;
            }
        }
        // A name without a match arrives here still as kNotFitted and is listed. An overlapping
        // column is neither counted nor listed.
        if (outcome == PlaceOutcome::kNotFitted) {
            results.notPlacedNames.push_back(text);
            results.notPlacedPositions.push_back(position);
        }
    }
    return placed;
}

} // namespace pellimor
