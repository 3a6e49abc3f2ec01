#include "tolvek/sys/formwork/typed_mold_size.h"

#include <algorithm>

namespace sys {

namespace {

// Typed as millimetres from this number on.
constexpr double kMillimetresFrom = 100.0;

} // namespace

std::wstring MoldSizeText(std::wstring text) {
    std::replace(text.begin(), text.end(), L'\u3002', L'.');
    return text;
}

double MoldSizeMetres(double typed) {
    return typed >= kMillimetresFrom ? typed / 1000.0 : typed;
}

} // namespace sys
