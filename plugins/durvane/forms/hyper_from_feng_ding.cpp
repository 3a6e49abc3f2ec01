#include "plugins/durvane/forms/hyper_from_feng_ding.h"

#include <string>

#include "plugins/durvane/forms/top_closing_values.h"

namespace durvane {

namespace {

constexpr const wchar_t* kMarkup =
    L"<body Width=\"300\" Heigth=\"180\" font=\"family:'等线';size:12pt;\">"
    L"<check id=\"1\" x=\"100\" y=\"10\" Text=\"只封无连接\" font=\"size:9pt;\"/>"
    L"<edit id=\"4\" x=\"170\" y=\"40\" Width=\"40\" Border=\"1\" Lable=\"墙顶保护层:\"/>"
    L"<edit id=\"5\" x=\"170\" y=\"70\" Width=\"40\" Border=\"1\" Lable=\"弯钩长度:\"/>"
    L"<button id=\"6\" x=\"100\" y=\"100\" Width=\"70\" Heigth=\"30\" ForeColor=\"FFFFFF\" Text=\"确定\"/>"
    L"</body>";

} // namespace

HyperFrom_FengDing::HyperFrom_FengDing() : HyperFrom_FengDing(ModuleFengDingValues()) {}

HyperFrom_FengDing::HyperFrom_FengDing(FengDingValues& values) : fengDing(values) {
    SetText(L"封顶");
    SetBorderStyle(3);
    SetBackColor(0xFFFFFF);
    LoadMarkup(kMarkup);
}

HyperFrom_FengDing::~HyperFrom_FengDing() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void HyperFrom_FengDing::OnLoad() {
    const FengDingValues& values = fengDing.Values();
    SetChecked(kOnlyUnconnected, values.onlyUnconnected);
    SetElementText(kTopCover, std::to_wstring(values.topCover).c_str());
    SetElementText(kHookLength, values.hookLength.c_str());
}

void HyperFrom_FengDing::OnCommand(int id, int) {
    if (id == kOnlyUnconnected) {
        fengDing.OnCheckClick(this, nullptr);
        return;
    }
    if (id == kOk) {
        if (!ConfirmTopClosing(fengDing.Values(), GetElementText(kTopCover).c_str(),
                               GetElementText(kHookLength).c_str())) {
            // The dialog stays open on the cover kept, and the command waits for it.
            SetElementText(kTopCover, std::to_wstring(fengDing.Values().topCover).c_str());
            return;
        }
        CloseWithResult(1);
    }
}

} // namespace durvane
