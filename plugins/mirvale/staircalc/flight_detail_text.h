// The texts of a flight's detail drawing that the stair editor lets the user edit in place:
// the height dimension of the risers, the levels in metres, and the reading of an edited text
// back into the flights of the stair being edited (keyed as the drawing keys its texts).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mirvale {

class LT_ZZ;
class MirvaleData_AT;

// The riser dimension: "150+150.0x10=1650" with a first riser, "150.0x12=1800" with none
// (the quotients in single precision); for ET the lower part's.
std::wstring HeightText(const MirvaleData_AT& flight);
// ET's upper part, "160.0x10=1600".
std::wstring UpperHeightText(const MirvaleData_AT& flight);
// A level in metres of the whole millimetres of mm: "3.60m", "-0.45m".
std::wstring LevelText(double mm);

// The text keys of a flight's detail (class 0x1000000, the sub-key in the low byte).
inline constexpr std::uint32_t kFlightTextClass = 0x1000000;

// What an edited text changes in the flights of a double-flight stair being edited (their
// assemblies in order, `index` the edited one): the flight's fields, its platform depth and,
// for a run or depth that keeps the stair's length, the other flights' depths. A text that
// does not read, or a length outside its limits, changes nothing, without a word. Answers
// whether the flights must be laid out again. A length is the number at the text's front in
// single precision and a number of a callout or of the riser dimension its digits, each 0 for
// none; only a number past what its field keeps (an int32, a beam's 16 bits) or a step count
// that leaves a flight no step is refused with a word: `said` gets it, naming the number, the
// text and the range.
bool EditFlightText(std::vector<LT_ZZ*>& flights, std::size_t index, std::uint32_t key, const std::wstring& text,
                    std::wstring* said = nullptr);
// The same for a scissor stair, whose flights come in pairs that carry the same data: a run
// moves half its change into the flight's own landing, a second callout line without a spec
// clears the distribution bars, and after every edit not refused the partner flight
// (index + 1, cyclically) becomes a copy of the edited one.
bool EditScissorFlightText(std::vector<LT_ZZ*>& flights, std::size_t index, std::uint32_t key,
                           const std::wstring& text, std::wstring* said = nullptr);

} // namespace mirvale
