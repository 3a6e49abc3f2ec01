// Whether two bars have the same bent shape, so that lists which merge like bars may count
// them together; and a bar's ranged flag, which keeps it out of merging.
#pragma once

namespace sys {
class ZrRebarBase;
}

// Same kind and specification (and, when compareCounts, the same count for extra), and shape
// records that match forwards or, failing that in one direction only, backwards.
bool BarsHaveSameShape(const sys::ZrRebarBase& bar1, const sys::ZrRebarBase& bar2, int extra, bool compareCounts);
// The bar's shape record holds a range value.
bool BarHasRange(const sys::ZrRebarBase& bar);
