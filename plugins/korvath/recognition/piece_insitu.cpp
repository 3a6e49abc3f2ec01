// The in-situ annotations (原位标注) of one piece: the texts along it chosen per zone (left
// end, middle and right end above, middle below) and the lines stacked on each.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "plugins/korvath/recognition/beam_recognizer.h"
#include "plugins/korvath/recognition/insitu_zone.h"
#include "plugins/korvath/recognition/span_annotation_text.h"
#include "plugins/korvath/recognition/truncated_drawn_value.h"

namespace korvath {

namespace {

// Takes the text and the texts stacked on it outwards, into the list.
void TakeWithStack(CadTextPick* p, const std::vector<CadTextPick*>& side, bool below, std::vector<CadTextPick*>& list) {
    // Assigned before the search, so the text cannot find itself or be taken for another zone.
    // Each round assigns one more text, which also ends the loop.
    p->assigned = true;
    list.push_back(p);
    for (;;) {
        CadTextPick* next = nullptr;
        for (CadTextPick* q : side) {
            if (q->assigned) continue;
            if (std::max(q->start, p->start) >= std::min(q->end, p->end)) continue;
            // Distance outwards from the last line taken, positive when q is farther from the
            // beam. With p at 400 and q at 750, a q of height 300 is taken, since 350 is less than
            // 450.
            const double farther = below ? p->offset - q->offset : q->offset - p->offset;
            if (farther > 0 && farther < 1.5 * q->height) {
                next = q;
                break;
            }
        }
        if (next == nullptr) return;
        next->assigned = true;
        list.push_back(next);
        p = next;
    }
}

} // namespace

// Measures the free texts against this piece, lets each zone choose one, settles texts claimed by
// two zones and then collects the stacks. The offset, start and end written into the texts hold
// for this piece only and are overwritten by the next one that measures them.
void BeamPiece::CollectInsituAnnotations(BeamRecognizer& recognizer) {
    TextGroup* group = recognizer.TextGroupAcross(Normal(), false);
    if (group == nullptr) return;
    Normalize();
    const double l = length;
    // For a length of 6000: left 0 to 1500, middle 2040 to 3960, right 4500 to 6000, and below the
    // beam 1500 to 4500.
    InsituZone left{0, 0.25 * l}, middle{0.34 * l, l - 0.34 * l}, right{l - 0.25 * l, l}, under{0.25 * l, l - 0.25 * l};
    const int halfWidth = width / 2 + 1;
    std::vector<CadTextPick*> above, below;
    for (CadTextPick& text : *group) {
        if (text.assigned) continue;
        text.offset = (text.origin - centreStart).Dot(side1.normal);
        text.start = TruncatedDrawnValue((text.origin - centreStart).Dot(side1.direction));
        text.end =
            TruncatedDrawnValue((text.origin + text.direction * text.width - centreStart).Dot(side1.direction));
        if (text.offset < 0) {
            // Listed before the distance test, so that outer lines remain available for stacking.
            below.push_back(&text);
            if (text.offset < -halfWidth - 1.5 * text.height) continue;
            under.Offer(&text, true);
        } else {
            above.push_back(&text);
            if (text.offset > halfWidth + 1.5 * text.height) continue;
            left.Offer(&text, false);
            middle.Update(&text);
            right.Offer(&text, false);
        }
    }
    const double middleCentre = middle.from + (middle.to - middle.from) / 2;
    // When an end zone and the middle chose the same text, the nearer one keeps it. If the left
    // end wins, the middle is empty and the right end is left alone.
    for (InsituZone* end : {&left, &right}) {
        if (middle.best == nullptr || end->best != middle.best) continue;
        const CadTextPick& t = *middle.best;
        const double b = std::abs(middleCentre - (t.start + t.width / 2));
        double c = end == &left ? t.start - end->from : end->to - t.end;
        // A text reaching more than 100 past the piece's end is given to the middle.
        if (c < -100) c = INT_MAX;
        if (TruncatedDrawnValue(b) < c) {
            end->best = nullptr;
        } else {
            middle.best = nullptr;
        }
    }
    // The empty list means an end zone takes its one text without a stack.
    if (left.best != nullptr) TakeWithStack(left.best, {}, false, Insitu(kAnnotationTopLeft));
    // An earlier zone may already have taken this text, hence the check on assigned here and
    // below.
    if (middle.best != nullptr && !middle.best->assigned)
        TakeWithStack(middle.best, above, false, Insitu(kAnnotationTopMiddle));
    if (right.best != nullptr && !right.best->assigned) TakeWithStack(right.best, {}, false, Insitu(kAnnotationTopRight));
    if (under.best != nullptr && !under.best->assigned)
        TakeWithStack(under.best, below, true, Insitu(kAnnotationBottomMiddle));
}

} // namespace korvath
