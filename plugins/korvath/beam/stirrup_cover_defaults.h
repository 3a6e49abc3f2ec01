// The stirrup covers a beam uses where it sets none of its own: the project's when the
// current floor's beam settings follow the project (使用项目), else the floor's.
#pragma once

namespace korvath {

// which: 1 top, 2 bottom, 3 sides.
int DefaultStirrupCover(int which);

} // namespace korvath
