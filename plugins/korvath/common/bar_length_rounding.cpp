/*
 * Keeps one modulus and mode for the whole module and rounds lengths by them. The first rounding
 * loads them, because a modulus of 0 marks the state as not yet loaded.
 */
#include "plugins/korvath/common/bar_length_rounding.h"

#include <climits>
#include <cstdint>

#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/length_rounding.h"

namespace korvath {

BarLengthRounding& BarLengthRoundingOfModule()
{
    static BarLengthRounding state;
    return state;
}

void LoadBarLengthModulus()
{
    sys::Document* document = sys::OpenDocument();
    // Without an open document the state stays as it was; if never loaded, lengths remain
    // unrounded.
    if (document == nullptr) return;
    int setting = 0;
    document->Query(sys::kQueryLengthRounding, &setting);
    std::int32_t modulus = 0;
    sys::LengthRoundingOfSetting(setting, &modulus);
    BarLengthRounding& state = BarLengthRoundingOfModule();
    state.modulus = modulus;
    state.mode = (setting >> 4) & 0x0F;
}

void RoundBarLength(int* length)
{
    BarLengthRounding& state = BarLengthRoundingOfModule();
    if (length == nullptr || *length == 0 || state.modulus == 1) return;
    if (state.modulus == 0) LoadBarLengthModulus();
    const int modulus = state.modulus;
    // A modulus of 0 cannot come from the host; dividing by it would be undefined.
    if (modulus <= 1) return;
    // Worked in 64 bits, so adding the modulus near INT_MAX cannot overflow before the clamp.
    const std::int64_t value = *length;
    const std::int64_t r = value % modulus;
    if (r == 0) return;
    std::int64_t rounded = value - r;
    // With modulus 5 and mode 0, 1003 becomes 1005 and 1002 becomes 1000.
    if ((state.mode == 0 && r * 2 >= modulus) || state.mode == 1) rounded = value + modulus - r;
    *length = static_cast<int>(rounded > INT_MAX ? INT_MAX : (rounded < INT_MIN ? INT_MIN : rounded));
}

} // namespace korvath
