// ui::DropDownHolder: placement, showing and closing on deactivation.
#include "tolvek/ui/widgets/drop_down_holder.h"

#include <cstdint>

namespace ui {

namespace {

// Ends the walk up a chain of parents and owners even if the chain were to loop.
constexpr int kMaxChain = 10000;

} // namespace

DropDownHolder::DropDownHolder() = default;

DropDownHolder::~DropDownHolder() = default;

void DropDownHolder::GetCreateParams(CreateParams& params) {
    Form::GetCreateParams(params);
    params.style = WS_POPUP | WS_BORDER;
    params.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_CONTROLPARENT;
}

void DropDownHolder::OnActivate(int state, HWND other) {
    if (!IsVisible() || state != WA_INACTIVE || IsOwnedDescendant(other)) return;
    constexpr std::uint32_t kAllBits = 0xFFFFFFFFu;
    PostMessageW(hwnd_, WM_CLOSE, static_cast<WPARAM>(kAllBits), static_cast<LPARAM>(kAllBits));
}

void DropDownHolder::ShowAt(Control* owner, int x, int y, int width, int height) {
    HWND ownerWindow = owner != nullptr && owner->Hwnd() != nullptr && IsWindow(owner->Hwnd())
                           ? owner->Hwnd()
                           : GetActiveWindow();
    SetBoundsNear(ownerWindow, x, y, width, height);
    SetStartPosition(0);
    CreateParams params{};
    GetCreateParams(params);
    RegisterAndCreate(ownerWindow, params);
    if (HasWindow()) ShowWindow(hwnd_, SW_SHOW);
}

void DropDownHolder::SetBoundsNear(HWND owner, int x, int y, int width, int height) {
    RECT r{};
    if (owner != nullptr && (x == kCentred || y == kCentred) && GetWindowRect(owner, &r)) {
        POINT origin{0, 0};
        ::ClientToScreen(owner, &origin);
        // In 64 bits: a sentinel-sized width must not overflow.
        if (x == kCentred)
            x = static_cast<int>(origin.x + (static_cast<std::int64_t>(r.right) - r.left - width) / 2);
        if (y == kCentred)
            y = static_cast<int>(origin.y + (static_cast<std::int64_t>(r.bottom) - r.top - height) / 2);
    }
    SetBounds(x, y, width, height);
}

bool DropDownHolder::IsOwnedDescendant(HWND window) const {
    if (hwnd_ == nullptr) return false;
    for (int step = 0; window != nullptr && step < kMaxChain; ++step) {
        if (window == hwnd_) return true;
        // A child window's parent, a top-level window's owner (pop-up or not).
        const bool child = (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0;
        window = child ? GetAncestor(window, GA_PARENT) : GetWindow(window, GW_OWNER);
    }
    return false;
}

} // namespace ui
