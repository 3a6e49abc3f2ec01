// From_FengDing: the capping window (封顶) that the batch column-top capping shows before it asks
// for columns. Its four checks turn their option over on every click; 确定 takes the cover and the
// hook length and closes with 1, on which the command goes on. Closed by its close button it
// ends with 0 and keeps nothing typed (the checks stay as clicked).
#pragma once

#include <string>

#include "platform/windows.h"
#include "plugins/pellimor/forms/control_feng_ding.h"
#include "tolvek/ui/hyper/hyper_form.h"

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

// The cover box's text read into *cover as the number it begins with, cut toward zero, 0 when
// it begins with none, nothing said. A number no int holds is refused on the prompt line
// (柱顶保护层, the text, the range) and *cover stays: false. The batch window reads its box
// whole; the pop-ups hand their boxes' first 10 characters.
bool TakeCapCover(const std::wstring& text, int* cover);

} // namespace pellimor
