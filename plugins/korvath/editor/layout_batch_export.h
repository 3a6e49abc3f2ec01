// BCAD: the layout drawings (排布图) of many computed beams of the current floor, picked with
// a box, arranged in rows on one sheet and written as one DWG file.
#pragma once

namespace korvath {

void BCAD();

} // namespace korvath
