// The argument records that the base control's handlers give to their receivers.
#pragma once

#include <cstdint>

namespace ui {

struct SizeEventArgs {
    std::int32_t width;
    std::int32_t height;
};

// button: 1 left, 2 right, 16 middle; for mouse moves the key-state flags instead.
struct MouseEventArgs {
    std::int32_t button;
    std::int32_t x;
    std::int32_t y;
};

struct WheelEventArgs {
    std::int32_t keyState;
    std::int32_t delta;
    std::int32_t x;
    std::int32_t y;
};

// keyData: the low 32 bits of the key message's lParam.
struct KeyEventArgs {
    std::int32_t key;
    std::int32_t keyData;
};

} // namespace ui
