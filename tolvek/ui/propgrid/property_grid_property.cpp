// ui::PropertyGrid::Property: the default operations and the bounded text copy.
#include <cwchar>

#include "tolvek/ui/propgrid/property_grid.h"

namespace ui {

int PropertyGrid::Property::PutText(wchar_t* buffer, const wchar_t* text) {
    if (buffer == nullptr) return 0;
    std::size_t count = 0;
    while (text != nullptr && count < kTextCapacity - 1 && text[count] != L'\0')
        ++count;
    if (count > 0) std::wmemcpy(buffer, text, count);
    buffer[count] = L'\0';
    return static_cast<int>(count);
}

int PropertyGrid::Property::GetValue(wchar_t* buffer) {
    if (buffer != nullptr) buffer[0] = L'\0';
    return 0;
}

bool PropertyGrid::Property::SetValue(const wchar_t*) {
    return false;
}

int PropertyGrid::Property::GetEditFlags() {
    return 0;
}

void PropertyGrid::Property::FillList(ListBox*) {}

int PropertyGrid::Property::GetChildCount() {
    return 0;
}

PropertyGrid::Property* PropertyGrid::Property::GetChild(int) {
    return nullptr;
}

bool PropertyGrid::Property::IsCollapsed() {
    return false;
}

int PropertyGrid::Property::GetDisplayText(wchar_t* buffer) {
    return GetValue(buffer);
}

void PropertyGrid::Property::PaintValue(HDC, const RECT*) {}

} // namespace ui
