// PileDefaultMotion: the pointer behaviour of the pile-cap pictures: a press or a double
// click of the left button edits the text under the pointer; a double click of the middle
// button shows the whole picture.
#pragma once

#include "plugins/korvath/common/picture_motion.h"

namespace korvath {

class PileDefaultMotion final : public PictureMotion {
public:
    bool OnMouseDown(int button, ui::PointF point) override;
};

} // namespace korvath
