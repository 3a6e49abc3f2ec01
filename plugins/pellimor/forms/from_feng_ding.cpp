/*
 * Shows the capping options as a markup window and holds the cover parser that the pop-up's
 * control uses too. The markup carries no values, so OnLoad copies them in from the settings.
 * Clicks reach OnCommand by element id: checks are passed on to the hidden `options` control,
 * which refers to the same settings, while the confirm button reads the two boxes itself, fires
 * `options.Confirmed` and closes.
 */
#include "plugins/pellimor/forms/from_feng_ding.h"

#include <cmath>
#include <limits>
#include <string>

#include "plugins/pellimor/commands/batch_cap_columns.h"
#include "plugins/pellimor/common/typed_refusal.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {
namespace {

// The ids must match ElementId, by which OnLoad and OnCommand address the elements. They do not
// follow the order on screen: 7 stands between 3 and 4.
constexpr const wchar_t* kMarkup =
    L"<body Width=\"300\" Heigth=\"260\" font=\"family:'等线';size:12pt;\">"
    L"<check id=\"1\" x=\"100\" y=\"10\" Text=\"只封无连接\" font=\"size:9pt;\"/>"
    L"<check id=\"2\" x=\"100\" y=\"35\" Text=\"内部直锚\" font=\"size:9pt;\"/>"
    L"<check id=\"3\" x=\"100\" y=\"60\" Text=\"非角筋直锚\" font=\"size:9pt;\"/>"
    L"<check id=\"7\" x=\"100\" y=\"85\" Text=\"锚板\" font=\"size:9pt;\"/>"
    L"<edit id=\"4\" x=\"170\" y=\"115\" Width=\"40\" Border=\"1\" Lable=\"柱顶保护层:\"/>"
    L"<edit id=\"5\" x=\"170\" y=\"145\" Width=\"40\" Border=\"1\" Lable=\"弯钩长度:\"/>"
    L"<button id=\"6\" x=\"100\" y=\"180\" Width=\"70\" Heigth=\"30\" ForeColor=\"FFFFFF\" Text=\"确定\"/>"
    L"</body>";

} // namespace

bool TakeCapCover(const std::wstring& text, int* cover) {
    // The fraction is cut off before the range test, so 2147483647.9 passes as 2147483647 while
    // 2147483648 is refused; "30.7" gives 30.
    const double value = std::trunc(sys::ReadTypedDecimal(text.c_str()));
    // Written as a negated range, the test refuses NaN as well, since comparisons with NaN are
    // false.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) {
        // Cut into an int, a cover past its range would be no number at all.
        SayTypedOutOfRange(L"柱顶保护层", text.c_str(), L"-2147483648～2147483647");
        return false;
    }
    *cover = static_cast<int>(value);
    return true;
}

From_FengDing::From_FengDing(BatchCapSettings& settings) : options(settings), settings_(settings) {
    SetText(L"封顶");
    SetBorderStyle(3);
    SetBackColor(0xFFFFFF);
    LoadMarkup(kMarkup);
}

From_FengDing::~From_FengDing() {
    // The window is destroyed while the members that its messages may reach still exist.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void From_FengDing::OnLoad() {
    SetChecked(kOnlyUnconnected, settings_.onlyUnconnected);
    SetChecked(kInnerStraight, settings_.innerStraight);
    SetChecked(kNonCornerStraight, settings_.nonCornerStraight);
    SetChecked(kAnchorPlate, settings_.useAnchorPlate);
    SetElementText(kTopCover, std::to_wstring(settings_.cover).c_str());
    SetElementText(kHookLength, settings_.hookLength.c_str());
}

void From_FengDing::OnCommand(int id, int) {
    switch (id) {
    case kOnlyUnconnected:
        // The handler flips the setting and ignores both arguments; the hidden check box itself is
        // not changed.
        options.OnOnlyUnconnectedChanged(&options.onlyUnconnected, nullptr);
        return;
    case kInnerStraight:
        options.OnInnerStraightChanged(&options.innerStraight, nullptr);
        return;
    case kNonCornerStraight:
        options.OnNonCornerStraightChanged(&options.nonCornerStraight, nullptr);
        return;
    case kAnchorPlate:
        options.OnAnchorPlateChanged(&options.anchorPlate, nullptr);
        return;
    case kOk:
        // A refused cover keeps the window open on the cover it had.
        if (!TakeCapCover(GetElementText(kTopCover), &settings_.cover)) {
            SetElementText(kTopCover, std::to_wstring(settings_.cover).c_str());
            return;
        }
        settings_.hookLength = GetElementText(kHookLength);
        // `options` is the sender here just as when the pop-up confirms, so one handler can serve
        // both.
        options.Confirmed.Fire(&options, nullptr);
        CloseWithResult(1);
        return;
    default:
        return;
    }
}

} // namespace pellimor
