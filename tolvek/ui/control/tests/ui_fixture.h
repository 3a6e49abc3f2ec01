// Test helpers of the control base and forms: the null-driver fixture, bounded message pumps,
// a recording control and form, an owner window, and scripts that run while a modal form
// runs its own loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/control/form.h"

namespace uitest {

constexpr ULONGLONG kLongWait = 5000; // bounds every wait that is expected to succeed

// Runs the queued messages (at most a fixed number). A WM_QUIT is put back for its owner.
inline void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Pumps until done holds or kLongWait passed.
inline bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > kLongWait) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// The journal the recording classes write into, one text per event.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A control that journals what the base routes to it. Its name tells the entries apart.
class RecordingControl : public ui::Control {
public:
    explicit RecordingControl(std::string name, const wchar_t* className = L"sys_Form", DWORD style = 0)
        : name_(std::move(name)), className_(className), style_(style) {}

    void GetCreateParams(ui::CreateParams& params) override {
        ui::Control::GetCreateParams(params);
        params.className = className_;
        params.style |= style_;
    }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CREATE) Log("WM_CREATE " + std::to_string(wParam) + " " + std::to_string(lParam));
        if (message == WM_COMMAND || message == WM_NOTIFY || message == WM_HSCROLL || message == WM_VSCROLL ||
            message == WM_DRAWITEM)
            Log("WndProc " + std::to_string(message));
        if (message == WM_WINDOWPOSCHANGED && lParam != 0)
            positionFlags.push_back(reinterpret_cast<const WINDOWPOS*>(lParam)->flags);
        return ui::Control::WndProc(message, wParam, lParam);
    }
    void OnSize(int width, int height) override {
        Log("OnSize " + std::to_string(width) + " " + std::to_string(height));
    }
    void OnCommand(int id, int code) override {
        Log("OnCommand " + std::to_string(id) + " " + std::to_string(code));
        ui::Control::OnCommand(id, code);
    }
    bool OnNotify(WPARAM, NMHDR* header, LRESULT* result) override {
        Log("OnNotify " + std::to_string(static_cast<int>(header->code)));
        if (!handleNotify) return false;
        *result = 77;
        return true;
    }

    void Log(const std::string& what) { Journal().push_back(name_ + " " + what); }

    bool handleNotify = false;
    std::vector<UINT> positionFlags; // flags of each WM_WINDOWPOSCHANGED

private:
    std::string name_;
    const wchar_t* className_;
    DWORD style_;
};

// A form built in code that journals its hooks.
class RecordingForm : public ui::Form {
public:
    explicit RecordingForm(std::string name = "form") : name_(std::move(name)) {}

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CREATE) Log("WM_CREATE " + std::to_string(wParam) + " " + std::to_string(lParam));
        if (message == WM_COMMAND) Log("WndProc WM_COMMAND");
        return ui::Form::WndProc(message, wParam, lParam);
    }
    void OnSize(int width, int height) override {
        Log("OnSize " + std::to_string(width) + " " + std::to_string(height));
    }
    void OnLoad() override {
        Log("OnLoad");
        ui::Form::OnLoad();
    }
    void OnClosing(WPARAM wParam) override { Log("OnClosing " + std::to_string(wParam)); }
    void OnClosed() override { Log("OnClosed"); }

    void Log(const std::string& what) { Journal().push_back(name_ + " " + what); }

    // A resource id (MAKEINTRESOURCEW) or a description text.
    void SetTemplate(const wchar_t* text) { template_ = text; }

private:
    std::string name_;
};

// Scripted steps that run one by one from a thread timer while a modal loop runs. Once they
// are done, a form still running after about two seconds is closed with kTimedOut, so that
// no test can hang.
class ModalScript {
public:
    static constexpr int kTimedOut = 999;

    ModalScript(ui::Form* form, std::vector<std::function<void()>> steps)
        : form_(form), steps_(std::move(steps)) {
        Current() = this;
        timer_ = SetTimer(nullptr, 0, 10, &ModalScript::Tick);
    }
    ~ModalScript() {
        KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    bool TimedOut() const { return timedOut_; }

private:
    static ModalScript*& Current() {
        static ModalScript* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ModalScript* self = Current();
        if (self == nullptr) return;
        if (self->next_ < self->steps_.size()) {
            auto step = self->steps_[self->next_++];
            step();
            return;
        }
        if (++self->idle_ > 200 && !self->timedOut_) {
            self->timedOut_ = true;
            if (self->form_->Hwnd() != nullptr) {
                if (!EndDialog(self->form_->Hwnd(), kTimedOut)) self->form_->CloseWithResult(kTimedOut);
            }
        }
    }

    ui::Form* form_;
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    int idle_ = 0;
    bool timedOut_ = false;
    UINT_PTR timer_ = 0;
};

inline LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        WNDCLASSW wc{};
        if (!GetClassInfoW(nullptr, L"UiTestOwner", &wc)) {
            wc.lpfnWndProc = OwnerProc;
            wc.lpszClassName = L"UiTestOwner";
            wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
            RegisterClassW(&wc);
        }
        PlatformInjectMouseMove(5000, 5000, 0);
        Pump();
        Journal().clear();
    }
    void TearDown() override {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            if (IsWindow(*it)) DestroyWindow(*it);
        made_.clear();
        Pump();
        Journal().clear();
    }

    // A shown top-level window: screen position x, y and a client area of cx by cy.
    HWND MakeOwner(int x = 100, int y = 100, int cx = 400, int cy = 300) {
        HWND hwnd = CreateWindowExW(0, L"UiTestOwner", L"owner", WS_POPUP | WS_VISIBLE, x, y, cx, cy, nullptr,
                                    nullptr, nullptr, nullptr);
        if (hwnd != nullptr) made_.push_back(hwnd);
        SetForegroundWindow(hwnd);
        Pump();
        return hwnd;
    }

    // Journal entries that start with the prefix, in order.
    static std::vector<std::string> Entries(const std::string& prefix = "") {
        std::vector<std::string> out;
        for (const std::string& e : Journal())
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    std::vector<HWND> made_;
};

} // namespace uitest
