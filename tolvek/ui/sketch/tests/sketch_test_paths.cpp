// The paths the build gives this test program.
#include <string>

namespace sketchtest {

std::string SketchTestDir() { return UI_SKETCH_TEST_DIR; }
std::string SketchOutputDir() { return UI_SKETCH_OUTPUT_DIR; }

} // namespace sketchtest
