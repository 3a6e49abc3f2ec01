// How far a longitudinal bar of a shaped node runs into the member that carries it: the
// length its anchorage needs, cut to what the support leaves before its far face.
#pragma once

namespace pellimor {

class DianJin_Base;

// The concrete cover kept at the far face of a support.
constexpr int kNodeSupportFarCover = 25;
// The anchorage a bar needs when its dot gives no formula or the formula gives no number.
constexpr int kNodeDefaultAnchorage = 150;

// The required length: the dot's text is a formula in d (its diameter) and Lae (of the
// support's grades, seismic and concrete); 150 without a dot, without a text, or when the
// formula does not evaluate to a number that fits.
int RequiredNodeAnchorage(const DianJin_Base* dot, int seismic, int concrete);

// The length into the support whose far face lies distanceToFarFace beyond the bar end:
// the available length |end − face| + 0.5 − 25 when it is shorter than required (possibly
// negative), else the required one. A distance that is no finite number leaves required.
int AnchorageBeforeFarFace(double distanceToFarFace, int required);

} // namespace pellimor
