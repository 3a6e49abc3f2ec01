// JointType: how the bars of a run are joined; the codes are stored in settings files.
#pragma once

#include <cstdint>
#include <string_view>

namespace korvath {

using JointType = std::uint8_t;

enum : JointType {
    kJointNone = 0,    // 无接头
    kJointLap = 1,     // 搭接
    kJointSleeve = 2,  // 套筒
    kJointReverseSleeve = 3, // 反丝套筒
    kJointButtWeld = 4,      // 对焊
    kJointSingleWeld = 5,    // 单面焊
    kJointDoubleWeld = 6,    // 双面焊
};

// The joint's name; empty for a code outside 0..6.
std::wstring_view JointTypeName(int code);

// The joint whose name equals `name` exactly; any other text is kJointNone.
JointType ParseJointTypeName(std::wstring_view name);

} // namespace korvath
