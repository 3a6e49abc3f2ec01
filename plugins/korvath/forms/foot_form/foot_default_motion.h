// FootDefaultMotion: the pointer behaviour of the footing pictures: a double click of the
// left button edits the text under the pointer, one of the middle button shows the whole
// picture; single presses do nothing.
#pragma once

#include "plugins/korvath/common/picture_motion.h"

namespace korvath {

class FootDefaultMotion final : public PictureMotion {};

} // namespace korvath
