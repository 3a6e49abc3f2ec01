// sys::_Draw3DimJig: the built-in command "DIM", which measures the distance between two
// points with a dimension that follows the cursor; it creates and changes nothing.
#pragma once

namespace sys {

struct _Draw3DimJig {
    // Runs on the command thread; does nothing without an open document.
    static void Implement();
};

} // namespace sys
