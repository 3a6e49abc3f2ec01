/*
 * Works out the form's opening size, the next copy offset and the export order from plain values,
 * without touching a window or the database. Only the size is remembered between calls, in the
 * caller's EditorFormSize. For copies, the caller first gets an offset from NextCopyOffset, then
 * asks CopyLevelFree about the base level plus that offset.
 */
#include "plugins/durvane/barcommands/editor_form_logic.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "plugins/durvane/bars/wall_bar_numbers.h"
#include "tolvek/ui/text/natural_key.h"

namespace durvane {

std::pair<int, int> EditorFormSize::Opening(int clientWidth, int clientHeight) {
    // A negative width means no form has opened yet; the computed size is stored, so later calls
    // ignore the client area.
    if (width < 0) {
        width = static_cast<int>(static_cast<float>(clientWidth) * 0.6f);
        height = static_cast<int>(static_cast<float>(clientHeight) * 0.7f);
    }
    return {width, height};
}

std::int32_t NextCopyOffset(std::int32_t offset, const std::wstring* typed, const double* pickedY, double baseY) {
    if (typed != nullptr) {
        // The step is the text's leading whole number (0 for none), added to the offset.
        const std::optional<std::int32_t> v = TypedBarNumber(*typed);
        if (!v) return offset;
        // Added in 64 bits and clamped: 400 + 2147483647 gives 2147483647 instead of overflowing.
        const long long sum = static_cast<long long>(offset) + *v;
        return static_cast<std::int32_t>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
    }
    if (pickedY != nullptr) {
        const double d = *pickedY - baseY;
        // The range test also fails for NaN, so a difference that cannot be converted leaves the
        // offset alone.
        return d > -2147483648.0 && d < 2147483648.0 ? static_cast<std::int32_t>(d) : offset;
    }
    return offset;
}

bool CopyLevelFree(const std::vector<double>& groupLevels, double level) {
    for (double l : groupLevels)
        if (std::fabs(l - level) < 50) return false;
    return true;
}

std::wstring LayoutDrawingFileName(const std::wstring& floorName) {
    return floorName + L"墙排布图";
}

std::vector<std::size_t> LayoutExportOrder(const std::vector<std::wstring>& numbers) {
    std::vector<sys::NaturalKey> keys;
    keys.reserve(numbers.size());
    // The item pointer only carries the index through the sort and is never dereferenced.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        keys.emplace_back(numbers[i].c_str(), reinterpret_cast<void*>(i));
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.Less(b); });
    std::vector<std::size_t> order;
    for (const sys::NaturalKey& k : keys) order.push_back(reinterpret_cast<std::size_t>(k.Item()));
    return order;
}

} // namespace durvane
