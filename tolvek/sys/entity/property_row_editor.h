// sys::PropertyRowEditor: an entity's own editor for one of its property rows. The property
// pane shows a row whose choices text names such an editor with a button; a press calls the
// editor on the user-interface thread with the row's name, its value (which the editor may
// change in place) and the row's screen rectangle (left, top, right, bottom), then applies a
// changed value through sys::Entity::SetProperty like a typed one.
#pragma once

#include <cstdint>
#include <string>

namespace sys {

class Variant;

using PropertyRowEditor = void (*)(const wchar_t* name, Variant* value, int* rect);

// The choices text of a row that can be typed and also has the editor's button: "&2" and the
// editor's address in four 16-bit units, low first, as the pane reads them. The text travels
// as a C string, so it ends before the first zero unit; the pane takes missing units as zero
// (an address with a zero unit below a non-zero one reads short and the pane, which calls
// only addresses inside a loaded module, then shows no button).
inline std::wstring PropertyRowEditorChoices(PropertyRowEditor editor) {
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(editor));
    std::wstring text = L"&2";
    for (int i = 0; i < 4; ++i) {
        const auto unit = static_cast<wchar_t>((address >> (16 * i)) & 0xFFFFu);
        if (unit == 0) break;
        text.push_back(unit);
    }
    return text;
}

} // namespace sys
