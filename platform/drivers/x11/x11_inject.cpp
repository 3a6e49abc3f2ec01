// Input injection for tests through the XTest extension: the server takes the input as a
// user's, so it reaches the windows by the same path (pointer position, grabs, keyboard
// focus, keymap, input method). Keys are pressed by the keycode of their unshifted KeySym;
// text without a key (InjectChar) is delivered to the core directly, as changing the
// server's keymap for it would race with the clients reading it.
//
// The input goes through the service connection, and X orders requests only within one
// connection: a capture let go (XUngrabPointer) or a focus given on the injecting thread's own
// connection just before could reach the server after the input, which then goes to the old
// grab or focus. A user's input always comes after what the program asked before it, so the
// thread's own requests are waited for first.
#include "platform/drivers/x11/x11_driver.h"

#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/drivers/x11/key_map.h"
#include "platform/user/input.h"

namespace platform::drivers::x11 {

void X11Driver::SyncThreadRequests() {
    if (std::shared_ptr<Connection> own = ThreadConnection(false)) XSync(own->display, False);
}

void X11Driver::InjectMouseMove(int x, int y, DWORD time) {
    if (!xtest_) {
        Driver::InjectMouseMove(x, y, time);
        return;
    }
    SyncThreadRequests();
    std::lock_guard guard(serviceLock_);
    XTestFakeMotionEvent(service_->display, -1, x, y, CurrentTime);
    XSync(service_->display, False);
}

void X11Driver::InjectMouseButton(UINT vkButton, bool down, DWORD time) {
    unsigned int button = 0;
    switch (vkButton) {
    case VK_LBUTTON:
        button = Button1;
        break;
    case VK_MBUTTON:
        button = Button2;
        break;
    case VK_RBUTTON:
        button = Button3;
        break;
    case VK_XBUTTON1:
        button = 8;
        break;
    case VK_XBUTTON2:
        button = 9;
        break;
    default:
        return;
    }
    if (!xtest_) {
        Driver::InjectMouseButton(vkButton, down, time);
        return;
    }
    SyncThreadRequests();
    std::lock_guard guard(serviceLock_);
    XTestFakeButtonEvent(service_->display, button, down ? True : False, CurrentTime);
    XSync(service_->display, False);
}

void X11Driver::InjectMouseWheel(int delta, DWORD time) {
    if (delta == 0) return;
    if (!xtest_) {
        Driver::InjectMouseWheel(delta, time);
        return;
    }
    // One press and release of button 4 (away) or 5 (toward) per notch of 120; a part of a
    // notch still turns one.
    const unsigned int button = delta > 0 ? Button4 : Button5;
    const int notches = std::max(1, std::min(std::abs(delta) / 120, 100));
    SyncThreadRequests();
    std::lock_guard guard(serviceLock_);
    for (int i = 0; i < notches; ++i) {
        XTestFakeButtonEvent(service_->display, button, True, CurrentTime);
        XTestFakeButtonEvent(service_->display, button, False, CurrentTime);
    }
    XSync(service_->display, False);
}

bool X11Driver::InjectKeycode(UINT vk, bool down) {
    if (!xtest_) return false;
    const unsigned long keysym = KeysymFromVk(vk);
    if (!keysym) return false;
    SyncThreadRequests();
    std::lock_guard guard(serviceLock_);
    const KeyCode code = XKeysymToKeycode(service_->display, keysym);
    if (!code) return false;
    XTestFakeKeyEvent(service_->display, code, down ? True : False, CurrentTime);
    XSync(service_->display, False);
    return true;
}

void X11Driver::InjectKey(UINT vk, bool down, WCHAR character, DWORD time) {
    // What the key types is the server's keymap's to say; a key it lacks (F13 and up on many
    // keymaps) is delivered directly with the character asked for.
    if (!InjectKeycode(vk, down)) Driver::InjectKey(vk, down, character, time);
}

void X11Driver::InjectChar(WCHAR character, DWORD time) {
    Driver::InjectChar(character, time);
}

} // namespace platform::drivers::x11
