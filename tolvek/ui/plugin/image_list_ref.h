// ui::ImageListRef: a small holder of an image list that a plug-in form fills and frees
// itself (the list is not destroyed with the holder: DestroyImageList does that).
#pragma once

#include "platform/controls/commctrl_image_list.h"

namespace ui {

struct ImageListRef {
    HIMAGELIST handle = nullptr;
    int imageSize = 16;
    unsigned colorFlags = ILC_COLOR32;
    int currentIndex = -1;
};

// Destroys the held list when there is one and forgets it.
void DestroyImageList(ImageListRef& holder);

} // namespace ui
