// How a module table file's load at the project's opening went.
#pragma once

namespace durvane {

enum class TableLoad {
    kLoaded,
    kMissing, // no document, no file or an empty one
    kDamaged, // refused (newer, cut, not this file): nothing read, the user told, the file kept
    kKept,    // there but not readable: the user was told, the file is left alone
};

} // namespace durvane
