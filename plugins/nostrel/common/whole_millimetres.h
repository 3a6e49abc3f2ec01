// Whole millimetres of a length or coordinate that may be anything (read from a file, or
// measured between two picked points): cut towards zero, and 0 where no int holds it.
#pragma once

namespace nostrel {

int WholeMillimetres(double v);

} // namespace nostrel
