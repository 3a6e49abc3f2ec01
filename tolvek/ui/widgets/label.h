// ui::Label: static text over the standard "STATIC" control, centred vertically, aligned
// left, centred or right.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/ui/control/control.h"

namespace ui {

class Label : public Control {
public:
    Label();
    ~Label() override;

    void GetCreateParams(CreateParams& params) override;
    // Sets the window text when the window exists, and always remembers it.
    void SetText(const wchar_t* text);
    // 0 left, 1 centred, 2 right; only the low two bits count (3 is left). Used at creation.
    void SetAlignment(int code) { alignment_ = code; }

protected:
    std::wstring text_;
    std::int32_t alignment_ = 0;
};

} // namespace ui
