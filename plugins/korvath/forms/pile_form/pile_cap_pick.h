// Pile-cap data read from the floor's imported drawing: the edge mode (an outline with the
// name and layer-marked bar texts beside it) and the text mode (a name, sizes and bar texts in
// one line). The segment buckets and text rows are the footing pick's.
#pragma once

#include <string_view>
#include <vector>

#include "plugins/korvath/forms/foot_form/footing_pick.h"

namespace korvath {

class PileCapParams;

// Edge mode: the size from the outline (the side nearer the X axis is the length), the bars
// from the largest row of texts (a text starting with B/b is the bottom's, T/t the top's; an
// unmarked first one goes to the bottom), the name from the text beside the bar texts.
void PileCapFromEdgePick(PileCapParams& record, const DrawingPick& pick);
// Text mode: texts along their reading direction; an unmarked text with two specs fills the
// top while its X is empty, else the bottom.
void PileCapFromTextPick(PileCapParams& record, const std::vector<CadTextPick>& texts, bool stepped);
// The name (at most 254 characters) and the heights of one text, as the footings' name text.
void ParsePileCapNameText(std::wstring_view text, PileCapParams& record);

// "拾取数据" of the rectangular, sloped and stepped groups; the cage and beam groups pick
// nothing.
void PickPileCapData();

} // namespace korvath
