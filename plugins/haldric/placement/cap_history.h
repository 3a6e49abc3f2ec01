// What the history list (历史承台) of the placement dialog lists and what a pick in it does:
// the caps of one class on the current floor by their numbers, each number once (the later
// cap of a number wins), in the order of their UTF-16 code units; a pick copies the cap's
// parameter record and number into the dialog's values for the next placement.
// The drop-down list window that shows the rows is the placement dialog's Form_CT_LS.
#pragma once

#include <map>
#include <string>

namespace sys {
class Entity;
} // namespace sys

namespace haldric {

class CCTLBX_GouJian;
class CCTSZ_GouJian;

// Keys compare by their UTF-16 code units, as std::wstring's own ordering of wchar_t does
// for the texts caps are numbered with.
using CapsByLabel = std::map<std::wstring, sys::Entity*>;

// The current floor's live caps of exactly that class name, by label.
void CollectCapsByLabel(CapsByLabel& caps, const char* className);
// The three-pile page's rows: caps whose record is a plain three-pile record are left out.
CapsByLabel ThreePileHistory();
CapsByLabel HexagonalHistory();
// The pick's copy into the dialog's values. A cap with a pile-to-side record (CT_FB_Data)
// gives its shared three-pile values; the dialog's own values of the fields that record
// lacks stay as they were.
void TakeThreePileHistory(const CCTSZ_GouJian& cap);
void TakeHexagonalHistory(const CCTLBX_GouJian& cap);

} // namespace haldric
