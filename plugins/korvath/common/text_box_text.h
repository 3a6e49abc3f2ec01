// The side panels read their text boxes through the toolkit's one TextBoxText.
#pragma once

#include "tolvek/ui/plugin/text_box_text.h"

namespace korvath {

using ui::TextBoxText;

} // namespace korvath
