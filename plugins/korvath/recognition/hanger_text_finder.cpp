/*
 * Picks one text for a hanger position and reads the bar spec from it. Taking a text changes its
 * assigned flag, so the result depends on the order in which positions are asked.
 */
#include "plugins/korvath/recognition/hanger_text_finder.h"

#include <cmath>

#include "plugins/korvath/notation/cad_text_pick.h"
#include "tolvek/sys/formwork/mold_numbers.h"

namespace korvath {

RebarSpecN HangerTextFinder::TakeSpec(double position, const std::vector<Candidate>& texts) {
    CadTextPick* chosen = nullptr;
    double nearest = 0.0;
    for (const auto& [along, text] : texts) {
        if (text == nullptr || text->assigned) continue;
        const double d = along - position;
        // Texts behind the position are measured by their middle: an origin 1700 behind with width
        // 500 gives -1450 and stays in.
        if (sys::TruncToInt(d) > 1500 || d + text->width / 2 < -1500) continue;
        // Nearest by its origin; before the span start by its middle.
        const double distance = std::abs(position < 0 ? d + text->width / 2 : d);
        if (chosen == nullptr || distance < nearest) {
            chosen = text;
            nearest = distance;
        }
    }
    RebarSpecN spec;
    if (chosen == nullptr) return spec;
    // Set before parsing, so the text is used up whatever the parse yields.
    chosen->assigned = true;
    RebarSpecN::ParseCountPrefix(chosen->text, &spec);
    return spec;
}

} // namespace korvath
