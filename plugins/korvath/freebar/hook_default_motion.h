// HookDefaultMotion: the pointer behaviour of the end-shape editor: a left press selects the
// shape under the pointer, a left double click edits the value text under it, a middle
// double click shows the whole picture.
#pragma once

#include "plugins/korvath/common/picture_motion.h"

namespace korvath {

class HookDefaultMotion final : public PictureMotion {
public:
    // Whether a selection existed before the press.
    bool OnMouseDown(int button, ui::PointF point) override;
    bool OnMouseMove(int, ui::PointF) override { return true; }
};

} // namespace korvath
