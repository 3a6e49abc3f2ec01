/*
 * Converts between joint codes and their names through one table, where the index is the code.
 */
#include "plugins/korvath/rules/joint_type.h"

#include <iterator>

namespace korvath {

namespace {

// The order must match the JointType values, since both functions use the index as the stored
// code.
constexpr std::wstring_view kNames[] = {L"无接头", L"搭接", L"套筒", L"反丝套筒", L"对焊", L"单面焊", L"双面焊"};

} // namespace

std::wstring_view JointTypeName(int code)
{
    if (code < 0 || code >= static_cast<int>(std::size(kNames))) return {};
    return kNames[code];
}

JointType ParseJointTypeName(std::wstring_view name)
{
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (kNames[i] == name) return static_cast<JointType>(i);
    }
    return kJointNone;
}

} // namespace korvath
