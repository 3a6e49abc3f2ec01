// The haunch commands of the panel "水平加腋": drawing a haunch point by point, making haunches
// from picked lines of the imported drawing, and cutting existing haunches by their supports
// again. They run on the document's command thread; each new haunch is handed to the panel
// (message SPYForm::kNewHaunch) for its number and bar texts, and is stored only when a
// column lies near it.
#pragma once

namespace korvath {

// "绘制".
void HaunchDrawCommand();
// "选择绘制".
void HaunchPickCommand();
// "重置".
void HaunchRecutCommand();

} // namespace korvath
