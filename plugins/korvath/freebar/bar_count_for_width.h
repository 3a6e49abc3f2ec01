// BarCountForWidth: how many bars at a spacing cover a width, both edges included.
#pragma once

namespace korvath {

// 2 when the width is at most 1.35 spacings; else one per whole spacing plus one, and one
// more when what is left exceeds 0.35 of a spacing. A spacing of 0 or less gives 2.
int BarCountForWidth(int width, int spacing);

} // namespace korvath
