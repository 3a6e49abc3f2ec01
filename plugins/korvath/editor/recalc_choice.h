// What a recalculation in the editor recomputes and what of the canvas survives it: the
// flags from the four choices (top, bottom, side bars, stirrups), the survival rule of the
// canvas shapes, and the status text with the time taken.
#pragma once

#include <string>

namespace korvath {

inline constexpr int kRecalcTop = 1;      // 面筋
inline constexpr int kRecalcBottom = 2;   // 底筋
inline constexpr int kRecalcSide = 4;     // 腰筋
inline constexpr int kRecalcStirrups = 8; // 箍筋
inline constexpr int kRecalcAll = -1;

// Shape kinds of the editor canvas.
inline constexpr int kShapeBarRow = 7;
inline constexpr int kShapePlanView = 8;
inline constexpr int kShapeStirrups = 9;
inline constexpr int kShapeRuler = 10;

// All four choices or none recompute everything (-1).
int RecalcFlags(bool top, bool bottom, bool side, bool stirrups);

// Whether a canvas shape is kept across a recalculation with these flags. Shapes below kind 7
// (spans, supports, the annotation) are always kept; category is a bar row's category
// (1 top, 2 bottom, 3 side, 7 haunch).
bool KeepOnRecalc(int kind, int category, int flags);

// "重算完成！耗时1.50秒。" for 1500 ms.
std::wstring RecalcDoneText(long long elapsedMs);

} // namespace korvath
