// EditCopingText: the button of the wall's 压顶钢筋 property. The coping in the row is handed to
// the coping dialog, which is shown modally over the host's main window; the row then takes the
// coping the dialog leaves, and the pane applies it to the wall as a typed value.
#pragma once

namespace sys {
class Variant;
}

namespace durvane {

void EditCopingText(const wchar_t* name, sys::Variant* value, int* rect);

} // namespace durvane
