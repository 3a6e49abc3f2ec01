/*
 * Clears the handle after freeing, so a second call does nothing.
 */
#include "tolvek/ui/plugin/image_list_ref.h"

namespace ui {

void DestroyImageList(ImageListRef& holder) {
    if (holder.handle == nullptr) return;
    ImageList_Destroy(holder.handle);
    holder.handle = nullptr;
}

} // namespace ui
