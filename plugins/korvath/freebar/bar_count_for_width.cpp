/*
 * Counts bars across a width: 1100 at 300 gives 3 + 1, plus 1 for the 200 left over.
 */
#include "plugins/korvath/freebar/bar_count_for_width.h"

namespace korvath {

int BarCountForWidth(int width, int spacing)
{
    if (spacing <= 0 || spacing * 1.35 >= width) return 2;
    const int rest = width % spacing;
    return width / spacing + 1 + (rest > 0.35 * spacing ? 1 : 0);
}

} // namespace korvath
