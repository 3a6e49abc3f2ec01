// The paths the build gives this test program.
#include <string>

namespace gridtest {

std::string GridTestDir() { return UI_GRID_TEST_DIR; }
std::string GridOutputDir() { return UI_GRID_OUTPUT_DIR; }

} // namespace gridtest
