// ui::GdiPlusHelper::GetDpiX, which only the plug-ins' build carries.
#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace ui {

float GdiPlusHelper::GetDpiX() const { return graphics_->GetDpiX(); }

} // namespace ui
