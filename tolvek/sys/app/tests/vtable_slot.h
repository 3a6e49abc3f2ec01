// Reads the table position of a virtual member function from its member pointer, so that
// tests can pin the binding slot order of the interfaces that cross modules. GCC on x86-64
// (the Itanium C++ ABI) stores a pointer to a virtual function as 1 + its byte offset in
// the virtual table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace test {

template <typename MemberFunction>
std::ptrdiff_t VtableIndex(MemberFunction function) {
    static_assert(sizeof(MemberFunction) == 2 * sizeof(std::uintptr_t), "Itanium member pointer");
    std::uintptr_t word = 0;
    std::memcpy(&word, &function, sizeof word);
    if ((word & 1) == 0)
        return -1; // not virtual
    return static_cast<std::ptrdiff_t>((word - 1) / sizeof(void*));
}

// The table index of an interface's slot n when the class declares its virtual destructor
// as slot `destructorSlot`: the destructor takes two entries of the table (complete and
// deleting), so every later slot sits one entry further on.
constexpr std::ptrdiff_t TableIndexOfSlot(int slot, int destructorSlot) {
    return destructorSlot >= 0 && slot > destructorSlot ? slot + 1 : slot;
}

} // namespace test
