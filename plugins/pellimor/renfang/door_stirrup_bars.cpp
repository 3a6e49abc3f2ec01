/*
 * Turns each stirrup of a section into a bar entity with its shape, stations and segment lengths,
 * then lets entities of one shape absorb each other. An entity is filled completely before it is
 * split for an alternating notation, because the second bar starts as a clone of it.
 */
#include "plugins/pellimor/renfang/door_stirrup_bars.h"

#include <cstddef>
#include <string>

#include "plugins/pellimor/renfang/men_kan_alternate_stirrups.h"

namespace pellimor {
namespace {

// The stations keep 50 mm clear of both ends.
constexpr std::int32_t kEndClearance = 50;

} // namespace

std::vector<std::unique_ptr<CMenKan_GuJin>> BuildStirrupBars(const DoorStirrupFrame& frame,
                                                            const std::vector<GuJin_Base>& stirrups) {
    std::vector<std::unique_ptr<CMenKan_GuJin>> bars;
    for (const GuJin_Base& stirrup : stirrups) {
        const sys::RebarAltDenseSpacingSpec& notation = stirrup.GetSpec();
        auto bar = std::make_unique<CMenKan_GuJin>(frame.owner);
        bar->name += L"@" + std::to_wstring(notation.Spacing());
        bar->gradeDiameter = notation.Spec();
        bar->startHook = static_cast<std::uint8_t>(stirrup.StartHook());
        bar->endHook = static_cast<std::uint8_t>(stirrup.EndHook());
        std::vector<sys::PolyVertex> path = stirrup.Path();
        // The path is a copy, so straightening its arcs leaves the stirrup itself as it was.
        for (sys::PolyVertex& v : path) v.bulge = 0;
        bar->paths = {path};
        // The cast drops the fraction of the length: 2399.7 counts as 2399.
        bar->SetStations(kEndClearance, kEndClearance, static_cast<std::int32_t>(frame.length), notation.Spacing());
        bar->TakeSegmentLengths(frame.outline, stirrup, frame.covers, frame.reduced);
        std::unique_ptr<CMenKan_GuJin> second = SplitAlternateStirrup(*bar, notation.AltPart());
        bars.push_back(std::move(bar));
        if (second != nullptr) bars.push_back(std::move(second));
    }
    return bars;
}

void MergeAlikeStirrups(std::vector<std::unique_ptr<CMenKan_GuJin>>& bars) {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (std::size_t j = i + 1; j < bars.size();) {
            if (bars[i]->IsSameShape(*bars[j])) {
                bars[i]->MergeFrom(*bars[j]);
                // After the erase the next entity stands at j, so j stays put. Shapes A, B, A, C
                // end as A, B, C, the first A holding both.
                bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
}

} // namespace pellimor
