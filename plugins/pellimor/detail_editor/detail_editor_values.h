// The values the detail editor's bar commands share: what the tool bar's bar-type box
// shows, what the prompts offer and the previews draw. A value typed at one prompt holds
// for the following cycles and commands.
#pragma once

#include <string>

#include "tolvek/sys/entity/grade_diameter.h"

namespace pellimor {

struct DetailEditorValues {
    sys::GradeDiameter barType{3, 20};
    int barCount = 2;
    int barSpacing = 0; // 0: bars by count; otherwise bars by spacing

    // The bar-type box's new text: a count notation (4C16) sets count and type and clears
    // the spacing; a spacing notation (C16@200) sets spacing and type and keeps the count;
    // a bar type (C16) sets the type, count 2 and spacing 0. Each is answered rewritten
    // with the grade as a letter; text that fits none answers previous, nothing changed.
    // At most 29 characters of text are read.
    std::wstring ApplyBarTypeBoxText(const std::wstring& text, const std::wstring& previous);
};

} // namespace pellimor
