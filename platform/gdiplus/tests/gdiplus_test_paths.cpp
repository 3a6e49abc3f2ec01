// The paths the build gives this test program.
#include <string>

namespace gdiplus_test {

std::string GdiplusTestDir() { return PLATFORM_GDIPLUS_TEST_DIR; }

} // namespace gdiplus_test
