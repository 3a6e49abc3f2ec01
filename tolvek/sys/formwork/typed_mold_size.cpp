#include "tolvek/sys/formwork/typed_mold_size.h"

#include <algorithm>
#include <cmath>

namespace sys {

namespace {

// Typed as millimetres from this number on.
constexpr double kMillimetresFrom = 100.0;

} // namespace

ui::TypedNumber ReadMoldSize(const wchar_t* name, std::wstring text, int least, int most, int* millimetres) {
    std::replace(text.begin(), text.end(), L'\u3002', L'.');
    const ui::TypedNumber typed = ui::ReadTypedNumber(ui::NumberField{name, least / 1000.0, static_cast<double>(most), 9}, text);
    if (!typed.taken) return typed;
    const bool inMillimetres = typed.value >= kMillimetresFrom;
    const ui::NumberField field =
        inMillimetres ? ui::NumberField{name, std::max(kMillimetresFrom, static_cast<double>(least)),
                                        static_cast<double>(most), 0}
                      : ui::NumberField{name, least / 1000.0, std::min(kMillimetresFrom, most / 1000.0), 3};
    const ui::TypedNumber read = ui::ReadTypedNumber(field, text);
    if (read.taken && millimetres)
        *millimetres = static_cast<int>(inMillimetres ? read.value : std::round(read.value * 1000.0));
    return read;
}

} // namespace sys
