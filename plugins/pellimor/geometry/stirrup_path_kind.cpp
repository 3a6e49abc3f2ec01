/*
 * Casts the result of ClassifyStirrupPath to int, so callers need not include its type.
 */
#include "plugins/pellimor/geometry/stirrup_path_kind.h"

#include "plugins/pellimor/geometry/stirrup_paths.h"

namespace pellimor {

int StirrupPathKindCode(const std::vector<sys::PolyVertex>& path) {
    return static_cast<int>(ClassifyStirrupPath(path));
}

} // namespace pellimor
