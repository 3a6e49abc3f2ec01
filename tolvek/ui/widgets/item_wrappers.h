// Wrappers of dialog item classes that live above the widget toolkit (the shape canvas): a
// library that defines such a control registers how to make one, and ui::Form::GetControl
// makes it for an item of that window class like the toolkit's own.
#pragma once

#include <memory>

#include "tolvek/ui/control/control.h"

namespace ui {

using ItemWrapperFactory = std::unique_ptr<Control> (*)();

// className is compared ignoring case; a second registration of a class replaces the first.
void RegisterItemWrapper(const wchar_t* className, ItemWrapperFactory make);

} // namespace ui
