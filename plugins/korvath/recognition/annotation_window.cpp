/*
 * Picks the text for a place along a beam: Consider turns away a text farther from the beam than
 * the current best on the same side, and Update settles the rest by position along it.
 */
#include "plugins/korvath/recognition/annotation_window.h"

#include <algorithm>

#include "plugins/korvath/notation/cad_text_pick.h"

namespace korvath {

namespace {

double TextCentre(const CadTextPick& text) {
    return text.start + (text.end - text.start) / 2.0;
}

} // namespace

void AnnotationWindow::Consider(CadTextPick* text, bool below) {
    if (best != nullptr) {
        if (below && text->offset < 0 && text->offset < best->offset) return;
        if (!below && text->offset > 0 && text->offset > best->offset) return;
    }
    Update(text);
}

void AnnotationWindow::Update(CadTextPick* text) {
    const double lo = std::max(from, static_cast<double>(text->start));
    const double hi = std::min(to, static_cast<double>(text->end));
    if (lo > hi) return;
    // The smaller centre wins; on equal centres the later text replaces the earlier.
    if (best == nullptr || !(TextCentre(*text) > TextCentre(*best))) best = text;
}

} // namespace korvath
