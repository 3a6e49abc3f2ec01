// ui::String::TrimLeft, which only the plug-ins' build carries.
#include "tolvek/ui/text/text_string.h"

namespace ui {

String String::TrimLeft() const {
    const size_type first = find_first_not_of(L' ');
    return first == npos ? String() : String(substr(first));
}

} // namespace ui
