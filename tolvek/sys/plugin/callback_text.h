// The command text of a ribbon button that calls a function of the module instead of a
// registered command: "->" and the bytes of the function's address, which the host reads back
// on a click.
#pragma once

#include <cstring>

namespace sys {

struct CallbackText {
    using Callback = void (*)();

    char bytes[2 + sizeof(Callback) + 1] = {};

    explicit CallbackText(Callback callback) {
        bytes[0] = '-';
        bytes[1] = '>';
        std::memcpy(bytes + 2, &callback, sizeof callback);
    }
};

} // namespace sys
