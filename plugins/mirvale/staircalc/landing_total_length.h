// The total plan length of a flight with one landing (BT, CT): the stepped part's length and
// the landing's, kept as float as those records store it.
#pragma once

namespace mirvale {

// length and the landing, rounded to whole millimetres.
int TotalWithLanding(double length, float landing);

// The stepped part takes what the landing leaves of value; where the landing alone reaches
// value, both take half of it.
void SetTotalWithLanding(double& length, float& landing, int value);

} // namespace mirvale
