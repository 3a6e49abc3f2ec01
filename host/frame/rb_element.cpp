#include "host/frame/rb_element.h"

std::uint32_t RegisteredElementId = 0xFFFFFFFFu;

std::uint32_t TakeRegisteredElementId() {
    return RegisteredElementId--;
}
