// The in-situ annotation texts of one edge interval sorted into the six places of its span:
// over the left support, the middle and the right support, above and below the beam.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plugins/korvath/recognition/annotation_window.h"
#include "plugins/korvath/notation/cad_text_pick.h"
#include "plugins/korvath/recognition/edge_interval.h"
#include "plugins/korvath/recognition/span_annotation_text.h"
#include "tolvek/sys/formwork/mold_numbers.h"

namespace korvath {

namespace {

// The joined text of one place.
constexpr std::size_t kJoinedCapacity = 255;

// Cuts the text to the room that is left, line breaks included: with 250 characters joined, only 5
// of the next 10 are added.
void Append(std::wstring& joined, const std::wstring& text) {
    if (joined.size() >= kJoinedCapacity) return;
    joined.append(text, 0, kJoinedCapacity - joined.size());
}

// Strict comparison: texts that only touch end to end do not overlap.
bool OverlapsAlong(const CadTextPick& a, const CadTextPick& b) {
    return std::max(a.start, b.start) < std::min(a.end, b.end);
}

// A text best in a side window and in the middle one stays with the nearer of them.
void Share(AnnotationWindow& side, AnnotationWindow& middle, bool left) {
    // There is nothing to settle unless both windows chose the same text.
    if (side.best == nullptr || side.best != middle.best) return;
    const CadTextPick& text = *side.best;
    const double b = std::abs(middle.Centre() - (text.start + text.width / 2));
    const double c = left ? text.start - side.from : side.to - text.end;
    // A text sticking out more than 100 past the window's outer edge gets an infinite distance, so
    // the middle keeps it. Otherwise the smaller distance wins: on a length of 6000, a text from
    // 1400 to 2200 with width 800 is 1200 from the middle's centre and 1400 from the left edge, so
    // the left window gives it up.
    const double limit = c >= -100 ? c : std::numeric_limits<double>::infinity();
    if (sys::TruncToInt(b) < limit) {
        side.best = nullptr;
    } else {
        middle.best = nullptr;
    }
}

// Further lines of a middle annotation, each stacked away from the beam.
void AppendStackedLines(std::wstring& joined, CadTextPick* first, const std::vector<CadTextPick*>& list,
                        bool below) {
    const CadTextPick* current = first;
    // Each round assigns one more text of the list, so the bound is enough for all of them and the
    // loop is sure to end.
    for (std::size_t guard = 0; guard <= list.size(); ++guard) {
        CadTextPick* next = nullptr;
        for (CadTextPick* t : list) {
            if (t->assigned || !OverlapsAlong(*t, *current)) continue;
            const bool beyond =
                below ? t->offset < current->offset && current->offset - t->offset < 1.5 * t->height
                      : t->offset - current->offset > 1.5 * t->height;
            if (beyond) {
                next = t;
                break;
            }
        }
        if (next == nullptr) return;
        next->assigned = true;
        Append(joined, next->text);
        Append(joined, L"\n");
        // The next line is looked for from the one just taken, so a stack is followed line by
        // line.
        current = next;
    }
}

} // namespace

// For a length of 6000 starting at 0 the windows are 0 to 1500, 2040 to 3960 and 4500 to 6000.
std::vector<AnnotationWindow> EdgeInterval::AnnotationWindows() const {
    const double length = to - from;
    return {{from, from + 0.25 * length, nullptr},
            {from + 0.34 * length, from + 0.66 * length, nullptr},
            {from + 0.75 * length, to, nullptr}};
}

void EdgeInterval::AssignAnnotations(BeamSpanModel& span) {
    for (const auto& [code, text] : SortAnnotations())
        SetAnnotationText(span, code, text, nullptr);
}

// Chooses a best text per window, settles texts claimed twice above the beam, then joins the lines
// of each place. Places without a text give no entry. The start, end and offset of the texts must
// already be measured for this interval, and the texts used are marked assigned.
std::vector<std::pair<int, std::wstring>> EdgeInterval::SortAnnotations() {
    std::vector<AnnotationWindow> above = AnnotationWindows();
    std::vector<AnnotationWindow> below = AnnotationWindows();
    const int band = width / 2 + 1;
    std::vector<CadTextPick*> listAbove;
    std::vector<CadTextPick*> listBelow;
    for (CadTextPick* text : texts) {
        if (text == nullptr || text->ignored) continue;
        if (text->offset < 0) {
            // Listed before the distance test, so a line too far out to be a best text can still
            // be found as a stacked line.
            listBelow.push_back(text);
            if (text->offset < -band - 1.5 * text->height) continue;
            for (AnnotationWindow& w : below)
                w.Consider(text, true);
        } else {
            listAbove.push_back(text);
            // With a width of 300 the band is 151, so a text of height 300 may lie up to 601 from
            // the axis.
            if (text->offset > band + 1.5 * text->height) continue;
            above[0].Consider(text, false);
            above[1].Update(text);
            above[2].Consider(text, false);
        }
    }
    // The left window goes first. If it wins the text, the middle is left empty and the second
    // call changes nothing.
    Share(above[0], above[1], true);
    Share(above[2], above[1], false);

    struct Place {
        AnnotationWindow* window;
        int code;
        const std::vector<CadTextPick*>* stack;
        bool below;
    };
    // Only the two middle places have a stack list; the end places take a single text.
    const Place places[] = {
        {&above[0], kAnnotationTopLeft, nullptr, false},
        {&above[1], kAnnotationTopMiddle, &listAbove, false},
        {&above[2], kAnnotationTopRight, nullptr, false},
        {&below[0], kAnnotationBottomLeft, nullptr, true},
        {&below[1], kAnnotationBottomMiddle, &listBelow, true},
        {&below[2], kAnnotationBottomRight, nullptr, true},
    };
    std::vector<std::pair<int, std::wstring>> result;
    for (const Place& place : places) {
        CadTextPick* best = place.window->best;
        if (best == nullptr) continue;
        std::wstring joined;
        Append(joined, best->text);
        // Must come before the stacking, which skips assigned texts; otherwise the best text could
        // be picked up again as a further line.
        best->assigned = true;
        if (place.stack != nullptr) {
            Append(joined, L"\n");
            AppendStackedLines(joined, best, *place.stack, place.below);
        }
        result.emplace_back(place.code, std::move(joined));
    }
    return result;
}

} // namespace korvath
