// Golden-image comparison shared by the test programs of the OpenGL view, the quick canvas's
// renderer and the drawing-sheet view: pictures read back from a window as 0x00RRGGBB words,
// rows from the top.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/windows.h"

namespace goldentest {

// What the window shows (width x height from its client origin), read back through a DIB
// section: rows from the top, 0x00RRGGBB.
std::vector<std::uint32_t> ReadWindowPixels(HWND window, int width, int height);

// The golden/ folder beside a test source, given its __FILE__: the compiler saw that path
// relative to the build folder (the program's parent folder) unless it was absolute.
std::filesystem::path GoldenDirBeside(const char* sourceFile);

// Compares the picture with the PNG `golden`: at most `allowed` pixels may differ by more than
// `tolerance` in a channel. QUARNEL_UPDATE_GOLDEN=1 rewrites the reference instead; a failing
// run leaves the picture at `actual`.
void ComparePictureWithGolden(const std::vector<std::uint32_t>& image, int width, int height,
                              const std::filesystem::path& golden, const std::filesystem::path& actual,
                              int tolerance, int allowed);

} // namespace goldentest
