// The rebar editor's "重连": the edited column's bars joined anew to the bars of the floor below.
// A bar takes the lower bar nearest to it in plan when the two are each other's nearest within
// the connection distance, and is cranked onto it; a bar that loses its lower bar gets a dowel,
// and a bar on a dowel that finds a lower bar gives the dowel up. One undo step of both views.
#pragma once

#include <cstdint>
#include <vector>

namespace pellimor {

class CZhuJin_GangJin;
class Form_ZGangJin;

// For each current bar its partner among the lower bars (null: none), squared plan distances
// below limit; the bars are the non-dowels of both lists.
std::vector<CZhuJin_GangJin*> ReconnectionPartners(const std::vector<CZhuJin_GangJin*>& current,
                                                   const std::vector<CZhuJin_GangJin*>& lower, double limit);
// The reconnection within the distance (mm); nothing below 1. On the window's thread.
void ReconnectBars(Form_ZGangJin& editor, std::int32_t distance);

} // namespace pellimor
