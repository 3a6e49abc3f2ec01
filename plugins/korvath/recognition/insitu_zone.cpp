/*
 * Keeps the best text of a zone while texts are offered one by one; Offer adds a distance test in
 * front of Update.
 */
#include "plugins/korvath/recognition/insitu_zone.h"

#include <algorithm>

namespace korvath {

double TextCentre(const CadTextPick& text) {
    return text.start + (text.end - text.start) / 2;
}

void InsituZone::Offer(CadTextPick* text, bool below) {
    if (best != nullptr) {
        if (below && text->offset < 0 && text->offset < best->offset) return;
        if (!below && text->offset > 0 && text->offset > best->offset) return;
    }
    Update(text);
}

void InsituZone::Update(CadTextPick* text) {
    // A text that just touches the zone's border still counts.
    if (std::max<double>(from, text->start) > std::min<double>(to, text->end)) return;
    // With equal centres the later text wins.
    if (best == nullptr || TextCentre(*text) <= TextCentre(*best)) best = text;
}

} // namespace korvath
