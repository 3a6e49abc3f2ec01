// The column's length formulas turned into whole millimetres, the anchorage lengths of the
// project's tables, the project's length and count rounding, inner stirrup sizes and a few
// project values. Each evaluation knows only its own variables (d, Lae, H, Hn, Hc): a text
// naming another one evaluates to 0, and so does any text that does not evaluate or is longer
// than its evaluation buffer (29, 19 or 9 bytes in code page 936).
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/entity/grade_diameter.h"

namespace pellimor {

struct ColumnProjectSettings;
struct ColumnFloorSettings;

// Joint kinds of column bars.
enum ColumnJointType : int {
    kJointNone = 0,
    kJointButtWeld = 1,   // "对焊"
    kJointSleeve = 2,     // "套筒"
    kJointLap = 3,        // "搭接"
    kJointSingleWeld = 4, // "单面焊"
    kJointDoubleWeld = 5, // "双面焊"
    kJointReverseSleeve = 6, // "正反套"
};

// The hook formula of frame (or hidden) column bars with d and Lae; plus tells whether the
// text starts with "+".
std::int32_t EvalLengthFormula(const ColumnProjectSettings& s, int steel, int d, bool hidden, bool* plus,
                               std::uint64_t floorId, int seismic, int concrete);
std::int32_t EvalBeamColumnHook(const ColumnProjectSettings& s, int steel, int d, bool hidden, std::uint64_t floorId,
                                int seismic, int concrete);
std::int32_t EvalColumnTopHook(const ColumnProjectSettings& s, int d, bool hidden);
std::int32_t EvalHiddenNonCornerAnchor(const ColumnProjectSettings& s, int steel, int d, int seismic, int concrete);
std::int32_t EvalSectionChangeDowel(const ColumnProjectSettings& s, int steel, int d, bool hidden,
                                    std::uint64_t floorId, int seismic, int concrete);
// Lap: the formula (the given text, else the lap setting) to a multiple of 5, at least 300;
// welds: d times the project's factor; other kinds 0.
std::int32_t GetJointLength(const ColumnProjectSettings& s, int steel, int d, int jointType, std::uint64_t floorId,
                            const wchar_t* text, int seismic, int concrete);
// The densified zones in Hn and Hc, at most Hn.
std::int32_t EvalTopDenseZone(const ColumnFloorSettings& s, int Hn, int Hc);
std::int32_t EvalBottomDenseZone(const ColumnFloorSettings& s, int Hn, int Hc);
std::int32_t EvalFormulaWithD(int d, const std::wstring& text);
std::int32_t EvalDefaultDowel(std::uint64_t floorId, int steel, int d, int seismic, int concrete);
std::int32_t EvalFormulaWithLae(int seismic, int concrete, int steel, int d, const std::wstring& text);
std::int32_t EvalWideFormulaWithD(int d, const std::wstring& text);
std::int32_t EvalThroughLength(int H, const std::wstring& text);

// Lae and La: d times the factor of the project's tables.
std::int32_t QueryLae(int seismic, int concrete, int steel, int d);
// With the grades the floor (or, without one, the project) sets where an argument is 0.
std::int32_t QueryColumnLae(std::uint64_t floorId, int seismic, int concrete, int steel, int d, bool hidden);
std::int32_t QuerySlabLa(std::uint64_t floorId, int steel, int d);

// The project's length rounding: the unit (out) and the threshold a remainder must exceed.
std::int32_t GetLengthRounding(std::int32_t* unit);
// The value brought to a multiple of the unit (above 0): up when the remainder exceeds the
// threshold.
std::int32_t RoundToModulus(std::int32_t unit, std::int32_t threshold, std::int32_t value);
// The project's count rounding threshold, 0 to 10.
std::int32_t GetCountRoundingThreshold();
// An outer size to the nearest 10 (a remainder of 5 rounds up); an inner one by the moduli of
// "内箍取整模数".
std::int32_t RoundInnerStirrupSize(bool toTen, std::int32_t value);

// The column joint type of the project's joint table for the bar.
int QueryColumnJointType(sys::GradeDiameter bar);
std::int32_t GetStockBarLength(sys::GradeDiameter bar);
std::int32_t QuerySlabCover();

} // namespace pellimor
