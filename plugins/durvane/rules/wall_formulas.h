// The wall's length formulas ("15d", "1.2*Lae", "max(6d,150)", "2*1.2Lae+500") evaluated
// with the right variables, roundings and limits, and the anchorage lengths they take Lae
// from. Variables: d the bar diameter, Lae the anchorage length, H and A lengths the caller
// gives, S a spacing (mm); names match without regard to case. A formula that does not
// evaluate, and one longer than the 8-bit text the rules were written for (29 bytes, 59 for
// the stubs, 19 for the lap of JointLength), counts as 0 before the rounding and limits.
#pragma once

#include <cstdint>
#include <string>

namespace durvane {

// Joint kinds of the wall module.
enum WallJointKind : int {
    kJointButtWeld = 1,   // 对焊
    kJointSleeve = 2,     // 套筒
    kJointLap = 3,        // 搭接
    kJointSingleWeld = 4, // 单面焊
    kJointDoubleWeld = 5, // 双面焊
    kJointReverseSleeve = 6, // 正反套
};

// Lae = the host's anchorage factor (document query 4; diameters of 26 and more take the
// large-diameter factor) times the diameter.
std::int32_t QueryLae(int steel, int d, int seismic, int concrete);
// The same with the floor's seismic grade and (for concrete 0) its wall concrete grade; the
// project's values when the id names no floor.
std::int32_t QueryLaeForSpec(std::uint64_t floorId, int steel, int d, int concrete);

// The formula with Lae only (QueryLae when seismic is not 0, else QueryLaeForSpec), truncated.
std::int32_t EvalLengthFormula(const std::wstring& formula, int steel, int d, std::uint64_t floorId, int seismic,
                               int concrete);
// The formula with d, rounded, then at least 50 mm in magnitude unless 0.
std::int32_t EvalBarHookText(int d, const std::wstring& formula);
// The settings' 立筋起弯钩 with d, H and Lae, rounded, then at least 50 mm in magnitude unless 0.
std::int32_t EvalHookFormula(int d, int H, int lae);
// The settings' 水平接头长 with d and the floor's Lae: at least 300, truncated, then to the
// nearest multiple of 5.
std::int32_t EvalLapFormula(int steel, int d, int concrete, std::uint64_t floorId);
// The formula with d and Lae = QueryLae, + 0.5 truncated.
std::int32_t EvalLaeFormula(int seismic, int concrete, int steel, int d, const std::wstring& formula);
// The formula with d, A and H (A alone), Lae chosen as EvalLengthFormula does; truncated.
std::int32_t EvalFormulaAH(int A, int H, int d, std::uint64_t floorId, int steel, const std::wstring& formula,
                           int seismic, int concrete);
std::int32_t EvalFormulaA(std::uint64_t floorId, int A, int steel, int d, const std::wstring& formula, int seismic,
                          int concrete);

// The joint length by kind: a lap from the formula (null: empty) with d and the floor's Lae
// (+ 0.5 truncated, to the nearest multiple of 5, then at least 300); the single-sided or
// double-sided weld factor (document query 12) times d for the welds; 0 for other kinds.
std::int32_t JointLength(int steel, int d, int concrete, int kind, std::uint64_t floorId, const wchar_t* lapFormula);

// The rounding rules, named as the rules use them.
std::int32_t TruncatedLength(double value);
std::int32_t RoundedToFive(std::int32_t value); // remainder 3 or 4 up, 0 to 2 down

} // namespace durvane
