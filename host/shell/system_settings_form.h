// "系统设置": speech of prompts (on/off, volume, rate) and the layout of the plug-ins' ribbon
// groups, kept in the profile section "Voice". Opened modally from the ribbon's main panel.
#pragma once

#include <functional>

#include "platform/afx/dialog_ex.h"

class SystemSettingsForm : public CDialogEx {
public:
    enum : UINT { IDD = 368 };
    enum : int {
        kSpeechOn = 1011,
        kVolume = 1012,
        kRate = 1013,
        kMenuDropDown = 1014,
        kMenuFlat = 1015,
    };
    // Receives the recomposed voice value on OK; the main frame stores it and sets the
    // voice's volume and rate at once.
    using ApplyVoiceSettings = std::function<void(int value)>;

    explicit SystemSettingsForm(ApplyVoiceSettings applyVoiceSettings, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Store();

    ApplyVoiceSettings applyVoiceSettings_;
};
