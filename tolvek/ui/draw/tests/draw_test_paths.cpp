// The paths the build gives this test program.
#include <string>

namespace drawtest {

std::string DrawTestDir() { return UI_DRAW_TEST_DIR; }
std::string DrawOutputDir() { return UI_DRAW_OUTPUT_DIR; }
std::string DrawDodiFont() { return UI_DRAW_DODI_FONT; }

} // namespace drawtest
