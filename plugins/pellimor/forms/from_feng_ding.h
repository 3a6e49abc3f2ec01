// From_FengDing: the capping window (封顶) that the batch column-top capping shows before it asks
// for columns. Its four checks turn their option over on every click; 确定 takes the cover and the
// hook length and closes with 1, on which the command goes on. Closed by its close button it
// ends with 0 and keeps nothing typed (the checks stay as clicked).
#pragma once

#include <string>

#include "platform/windows.h"
#include "plugins/pellimor/forms/control_feng_ding.h"
#include "tolvek/ui/hyper/hyper_form.h"
#include "tolvek/ui/text/typed_number.h"

namespace pellimor {

struct BatchCapSettings;

class From_FengDing final : public ui::HyperForm {
public:
    enum ElementId {
        kOnlyUnconnected = 1,
        kInnerStraight = 2,
        kNonCornerStraight = 3,
        kTopCover = 4,
        kHookLength = 5,
        kOk = 6,
        kAnchorPlate = 7,
    };

    explicit From_FengDing(BatchCapSettings& settings);
    ~From_FengDing() override;

    // Fills the elements from the options; the markup's size is kept as it is.
    void OnLoad() override;
    void OnCommand(int id, int code) override;

    // Never shown: its check handlers turn the options over and its Confirmed is fired by
    // 确定, so the window and the pop-up answer through the same slots.
    Control_FengDing options;

private:
    BatchCapSettings& settings_;
};

// The cover as typed, read by the rule for typed numbers in whole mm, 0 to 2147483647: a text
// outside or no number is not taken, its refusal (柱顶保护层, the text, the range) in the
// message; a rounding is said there too. The batch window reads its box whole; the pop-ups
// hand their boxes' first 10 characters.
ui::TypedNumber CapCoverFromText(const std::wstring& text);
// The cover read from a box's text into *cover; a refusal is shown in a message box over
// `owner` titled 柱顶保护层 and *cover stays, a rounding said on the prompt line. False when
// refused.
bool TakeCapCover(HWND owner, const std::wstring& text, int* cover);

} // namespace pellimor
