// The message boxes that the settings pages show while a test runs, recorded as
// "caption|text" and answered at once, so that no box waits for a click.
#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"

namespace korvath {

class SettingsBoxes {
public:
    SettingsBoxes() { PlatformSetMessageBoxHook(&Record, this); }
    ~SettingsBoxes() { PlatformSetMessageBoxHook(nullptr, nullptr); }
    SettingsBoxes(const SettingsBoxes&) = delete;
    SettingsBoxes& operator=(const SettingsBoxes&) = delete;

    // The boxes since the last call.
    std::vector<std::wstring> Take()
    {
        std::vector<std::wstring> taken;
        taken.swap(boxes_);
        return taken;
    }

private:
    static int CALLBACK Record(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT)
    {
        static_cast<SettingsBoxes*>(context)->boxes_.push_back(std::wstring(caption ? caption : L"") + L"|" +
                                                               (text ? text : L""));
        return IDOK;
    }

    std::vector<std::wstring> boxes_;
};

} // namespace korvath
