// Placement by name (名称放置): the user picks column-name texts of the imported drawing
// until one names a detail of the library; the mouse placement then goes on with it.
#pragma once

#include <functional>
#include <string>

namespace sys {
class Editor;
}

namespace pellimor {

class ZhuDaYang;

// The detail a picked name stands for on the current floor, or null.
using ColumnDetailLookup = std::function<const ZhuDaYang*(const std::wstring& text)>;
// Shows a message with its caption to the user.
using PlacementMessage = std::function<void(const std::wstring& text, const wchar_t* caption)>;

struct NamePickResult {
    bool goOn = false;                 // false: the command ends here
    const ZhuDaYang* detail = nullptr; // what the placement goes on with (may be null)
};

// Asks "选择柱名称" until a picked text names a detail. Any answer other than a pick goes on
// with the detail chosen before (current); a pick of nothing, or of a text without an
// upper-case "Z", ends the command; a pick of anything but a text asks again; a name not
// in the library is told ("没有找到名称为%s的柱大样", "放置失败") and asked again.
NamePickResult PickColumnDetailByName(sys::Editor& editor, const ColumnDetailLookup& lookup,
                                      const ZhuDaYang* current, const PlacementMessage& tell);

// The same, telling through the host's message box on its main window.
NamePickResult PickColumnDetailByName(sys::Editor& editor, const ColumnDetailLookup& lookup,
                                      const ZhuDaYang* current);

} // namespace pellimor
