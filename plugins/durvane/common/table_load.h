// How a module table file's load at the project's opening went.
#pragma once

namespace durvane {

enum class TableLoad {
    kLoaded,
    kMissing, // no document, no file or an empty one
    kIgnored, // an older file with a count beyond its limit
    kDamaged, // newer or damaged: nothing kept, the file left alone
    kKept,    // there but not readable: the user was told, the file is left alone
};

} // namespace durvane
