// sys::ClassKinds: the kinds of object the model reader tells apart, found once per class.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace sys {

class HandledObject;
struct ClassDescriptor;

// Found by the names of the class's chain (so that the classes of the plug-ins have them
// too) the first time a class is met, and then read as flags.
class ClassKinds {
public:
    static constexpr std::uint8_t kEntity = 1;
    static constexpr std::uint8_t kBar = 2;

    // The kinds of the object's class.
    std::uint8_t Of(const HandledObject& object);

private:
    std::vector<std::pair<const ClassDescriptor*, std::uint8_t>> known_;
};

} // namespace sys
