#include "plugins/nostrel/common/elevation_text.h"

#include <cwchar>
#include <limits>

#include "plugins/nostrel/common/floor_levels.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/plugin/typed_level.h"
#include "tolvek/ui/text/typed_number.h"

namespace nostrel {

namespace {

std::wstring Metres(long long mm) {
    wchar_t buffer[32] = {};
    if (mm % 1000 == 0)
        std::swprintf(buffer, 32, L"%lld.0", mm / 1000);
    else
        std::swprintf(buffer, 32, L"%.3f", mm / 1000.0);
    return buffer;
}

} // namespace

std::wstring FormatElevationText(int offset, int floorTop) {
    return (offset == 0 ? std::wstring(L"随层") : Metres(offset)) + L"(" + Metres(static_cast<long long>(offset) + floorTop) + L")";
}

std::wstring FormatTopElevationText(int offset) { return FormatElevationText(offset, FloorTopElevation(0)); }

bool TakeTypedElevation(const wchar_t* row, const wchar_t* text, int current, int base, int shift, int* kept) {
    const sys::TypedLevel level = sys::ReadTypedLevel(row, text != nullptr ? text : L"", current, base,
                                                      sys::LevelNumbers::MetresOrMillimetres);
    std::wstring message = level.message;
    const long long value = static_cast<long long>(level.offset) + shift;
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    if (level.taken && !fits) {
        // The kept value stands `shift` from the offset, which the int must hold too.
        const ui::NumberField field{row, (static_cast<double>(std::numeric_limits<int>::min()) - shift) / 1000.0,
                                    (static_cast<double>(std::numeric_limits<int>::max()) - shift) / 1000.0, 3,
                                    nullptr};
        wchar_t metres[32] = {};
        std::swprintf(metres, 32, L"%.3f", level.offset * 0.001);
        message = ui::ReadTypedNumber(field, metres).message;
    }
    if (!message.empty()) sys::ShowHostPrompt(message.c_str());
    if (!level.taken || !fits) return false;
    if (kept != nullptr) *kept = static_cast<int>(value);
    return true;
}

} // namespace nostrel
