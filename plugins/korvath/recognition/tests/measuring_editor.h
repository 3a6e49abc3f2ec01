// An editor that only measures texts, for building text records from drawing entities.
#pragma once

#include <cwchar>

#include "plugins/korvath/common/tests/null_editor.h"

namespace korvath::testing {

class MeasuringEditor final : public NullEditor {
public:
    // Every character as wide as 0.7 of the height, as a plain stroke font draws digits.
    double MeasureText(const wchar_t* text, float height, float widthFactor) override {
        return text == nullptr ? 0 : std::wcslen(text) * 0.7 * height * widthFactor;
    }
};

} // namespace korvath::testing
