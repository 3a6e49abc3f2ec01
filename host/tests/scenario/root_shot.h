// The scenario finder's screenshots: the root window of the display in DISPLAY, as
// ImageMagick's "import -window root" takes it, without a program started for each look.
#pragma once

#include <string>
#include <vector>

namespace scenario {

// The root window's pixels as rows of RGB bytes, top first; false (with what failed in
// `error`) when there is no display or it gives no image. The display is opened on the
// first look and kept.
bool TakeRootShot(std::vector<unsigned char>* rgb, int* width, int* height, std::string* error);

// Writes the pixels as a binary PPM (P6, maxval 255); false when the file cannot be written.
bool WritePpm(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height);

} // namespace scenario
