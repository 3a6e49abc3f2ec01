#include "plugins/nostrel/common/whole_millimetres.h"

namespace nostrel {

int WholeMillimetres(double v) {
    return v > -2147483648.0 && v < 2147483647.0 ? static_cast<int>(v) : 0;
}

} // namespace nostrel
