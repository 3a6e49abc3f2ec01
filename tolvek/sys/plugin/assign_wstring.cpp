#include "tolvek/sys/plugin/assign_wstring.h"

namespace sys {

std::wstring& AssignWString(std::wstring& target, const std::wstring& source) {
    if (&target == &source) return target; // emptying first would lose the source
    target.clear();
    target.assign(source);
    return target;
}

} // namespace sys
