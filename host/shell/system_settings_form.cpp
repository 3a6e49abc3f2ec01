#include "host/shell/system_settings_form.h"

#include <utility>

#include "host/shell/voice_setting.h"
#include "platform/controls/commctrl.h"
#include "platform/shell/profile_store.h"

SystemSettingsForm::SystemSettingsForm(ApplyVoiceSettings applyVoiceSettings, CWnd* pParent)
    : CDialogEx(IDD, pParent), applyVoiceSettings_(std::move(applyVoiceSettings)) {}

BOOL SystemSettingsForm::OnInitDialog() {
    SendDlgItemMessage(kVolume, TBM_SETRANGE, FALSE, MAKELPARAM(0, 100));
    SendDlgItemMessage(kRate, TBM_SETRANGE, FALSE, MAKELPARAM(0, 20));
    CheckDlgButton(kSpeechOn, BST_UNCHECKED);

    const int stored = ReadVoiceSetting();
    if (stored == kNoVoiceSetting) {
        SendDlgItemMessage(kVolume, TBM_SETPOS, TRUE, 0);
        SendDlgItemMessage(kRate, TBM_SETPOS, TRUE, 10);
    } else {
        const VoiceSetting setting = VoiceSetting::Decode(stored);
        if (setting.speechOn) CheckDlgButton(kSpeechOn, BST_CHECKED);
        SendDlgItemMessage(kVolume, TBM_SETPOS, TRUE, setting.volume);
        SendDlgItemMessage(kRate, TBM_SETPOS, TRUE, setting.rateSlider);
    }
    CheckRadioButton(kMenuDropDown, kMenuFlat, ReadMenuMode() != 0 ? kMenuFlat : kMenuDropDown);
    return CDialogEx::OnInitDialog();
}

BOOL SystemSettingsForm::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDOK) Store();
    return CDialogEx::OnCommand(wParam, lParam);
}

void SystemSettingsForm::Store() {
    const bool on = IsDlgButtonChecked(kSpeechOn) == BST_CHECKED;
    const int rate = static_cast<int>(SendDlgItemMessage(kRate, TBM_GETPOS));
    const int volume = static_cast<int>(SendDlgItemMessage(kVolume, TBM_GETPOS));
    if (applyVoiceSettings_) applyVoiceSettings_(VoiceSetting::Encode(on, rate, volume));
    PlatformProfileWriteInt(kVoiceSection, kMenuModeEntry, IsDlgButtonChecked(kMenuFlat) == BST_CHECKED ? 1 : 0);
}
