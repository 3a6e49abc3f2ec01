// The letter labels of an axis grid's horizontal lines.
#include "tolvek/sys/builtin/axis_label.h"

#include <algorithm>

namespace sys {

std::wstring AxisLetterLabel(int number) {
    std::wstring label;
    for (int n = number; n > 0; n = (n - 1) / 26)
        label.push_back(static_cast<wchar_t>(L'A' + (n - 1) % 26));
    std::reverse(label.begin(), label.end());
    return label;
}

} // namespace sys
