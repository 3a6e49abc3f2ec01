// ui::TreeView's image list of the plug-ins' build: its image size and the images added from
// a module's bitmaps.
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace ui {

namespace {

// Rounds to the nearest pixel: at a scale of 1.25, 18 becomes 22.5 + 0.5 = 23.
int ScaledSize(int n) {
    return static_cast<int>(UiScale() * static_cast<float>(n) + 0.5f);
}

} // namespace

// Images added earlier are lost with the old list, so set the size first and add images
// afterwards.
void TreeView::SetImageSize(int width, int height) {
    if (imageList_ != nullptr) ImageList_Destroy(imageList_);
    imageList_ = ImageList_Create(ScaledSize(width), ScaledSize(height), ILC_COLOR32 | ILC_MASK, 1, 1);
    if (hwnd_ != nullptr)
        SendMessageW(hwnd_, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(imageList_));
}

int TreeView::AddImage(HINSTANCE module, int resourceId, COLORREF mask) {
    if (imageList_ == nullptr) return -1;
    int width = 0, height = 0;
    ImageList_GetIconSize(imageList_, &width, &height);
    // Loaded at the list's scaled image size, so each bitmap adds one image.
    auto* bitmap = static_cast<HBITMAP>(
        LoadImageW(module, MAKEINTRESOURCEW(resourceId), IMAGE_BITMAP, width, height, LR_CREATEDIBSECTION));
    if (bitmap == nullptr) return -1;
    const int index = ImageList_AddMasked(imageList_, bitmap, mask);
    // The image list keeps its own copy of the pixels, so the bitmap is released whether or not
    // adding succeeded.
    DeleteObject(bitmap);
    return index;
}

} // namespace ui
