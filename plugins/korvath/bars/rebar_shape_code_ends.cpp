// RebarShapeCode::BuildEnd: the fourteen standard bar ends of the beam calculator: bends,
// cranks and sloped legs at supports and cantilever tips, the 135-degree hook and the end
// symbols.
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/bars/rebar_shape_code.h"
#include "plugins/korvath/bars/rebar_shape_word.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

namespace {

// Headers (kind << 3 | count) of the standard ends.
constexpr std::int16_t kBendHeader = 9;
constexpr std::int16_t kHookHeader = 145;
constexpr std::int16_t kSymbolHeaders[] = {33, 41, 49, 57, 73}; // ends 7..11

// Below this the cantilever run is too short to draw: the end is built as a plain bend.
constexpr int kShortestCantileverRun = 50;

std::int32_t Word(long long length, int turn)
{
    return MakeShapeWord(length, turn > 0, turn < 0 ? -turn : turn);
}

bool NeedsCantileverRun(int index)
{
    return index == 1 || index == 2 || index == 3 || index == 4 || index == 5 || index == 12;
}

} // namespace

int RebarShapeCode::BuildEnd(RebarShapeCode* code, std::uint8_t index, int height, int diameter, int length, int row)
{
    if (index > 13) return 0;
    const long long f = static_cast<long long>(height) - 80;
    const long long g = f - 50LL * row;
    const int slope = height > 800 ? 60 : 45;
    const float radians = static_cast<float>(slope) * 0.017453292f;
    const double s = std::sin(static_cast<double>(radians));
    const double c = std::cos(static_cast<double>(radians));
    const long long p = static_cast<long long>(static_cast<double>(g) / s);
    const long long q = static_cast<long long>(static_cast<double>(height - 130LL) / s);

    // The sense of the first bend of ends 0 and 1 follows the sign of the given length,
    // also when a short run turns the end into a plain bend of F.
    const int firstTurn = length < 0 ? -90 : 90;
    int m = 0;
    if (NeedsCantileverRun(index)) {
        m = ModuleBeamSettings().CantileverLength(diameter);
        if (m < kShortestCantileverRun) {
            if (index == 5) {
                index = 13;
            } else {
                index = 0;
                length = TruncateToInt(static_cast<double>(f));
            }
        }
    }
    switch (index) {
    case 0:
        if (length == 0) return 0;
        code->header = kBendHeader;
        code->words[0] = Word(std::llabs(static_cast<long long>(length)), firstTurn);
        return 0;
    case 1:
        code->header = 90;
        code->words[0] = Word(f, firstTurn);
        code->words[1] = Word(m, 90);
        return 0;
    case 2:
        code->header = 75;
        code->words[0] = Word(f, 90);
        code->words[1] = Word(m, 90);
        code->words[2] = Word(height - 130LL, 90);
        return 0;
    case 3:
        code->header = 140;
        code->words[0] = Word(f, 90);
        code->words[1] = Word(m, 90);
        code->words[2] = Word(height - 130LL, 90);
        code->words[3] = Word(20LL * diameter, -90);
        return 0;
    case 4:
        code->header = 84;
        code->words[0] = Word(f, 90);
        code->words[1] = Word(m, 90);
        code->words[2] = Word(q, slope);
        code->words[3] = Word(20LL * diameter, -slope);
        return 0;
    case 5:
        code->header = 42;
        code->words[0] = Word(p, slope);
        code->words[1] = Word(m, -slope);
        return TruncateToInt(static_cast<double>(p) * c + m);
    case 6:
        if (length == 0) return 0;
        code->header = kHookHeader;
        code->words[0] = Word(std::llabs(static_cast<long long>(length)), 135);
        return 0;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        code->header = kSymbolHeaders[index - 7];
        code->words[0] = 0;
        return 0;
    case 12:
        code->header = 58;
        code->words[0] = Word(f, 90);
        code->words[1] = Word(m, -90);
        return 0;
    default: // 13
        code->header = 25;
        code->words[0] = Word(p, slope);
        return TruncateToInt(static_cast<double>(p) * c);
    }
}

} // namespace korvath
