// The system settings dialog: what it shows for the stored preferences, what OK composes
// and stores, and that cancel stores nothing.
#include <optional>
#include <vector>

#include "host/shell/system_settings_form.h"
#include "host/shell/tests/small_windows_resources.h"
#include "host/shell/voice_setting.h"
#include "platform/controls/commctrl.h"
#include "platform/shell/profile_store.h"

using namespace smalltest;

namespace {

// Runs the system settings dialog against a private profile and compares its controls with the
// packed voice value and the menu mode. A test writes preferences, opens the dialog, reads the
// controls into a Shown or presses a button, then looks at two outputs: the voice value, which
// reaches applied_ through the form's callback, and the menu mode, which the form writes to the
// profile itself. In the voice value the low byte is speech on or off, the next the rate slider
// position, and the third 100 minus the volume.
struct Shown {
    bool speechOn;
    int volume;
    int rate;
    bool flat;
};

class SystemSettingsFormTest : public SmallWindowsTest {
protected:
    // Opens the dialog modelessly, as the modal run would fill it.
    void Open() {
        // The callback only collects values and writes nothing to the profile, so a test that
        // wants the voice value stored must write it itself.
        form_.emplace([this](int value) { applied_.push_back(value); });
        ASSERT_TRUE(form_->Create(SystemSettingsForm::IDD));
    }
    Shown Controls() const {
        return Shown{form_->IsDlgButtonChecked(SystemSettingsForm::kSpeechOn) == BST_CHECKED,
                     static_cast<int>(form_->SendDlgItemMessage(SystemSettingsForm::kVolume, TBM_GETPOS)),
                     static_cast<int>(form_->SendDlgItemMessage(SystemSettingsForm::kRate, TBM_GETPOS)),
                     form_->IsDlgButtonChecked(SystemSettingsForm::kMenuFlat) == BST_CHECKED};
    }
    // SendMessage returns after the dialog has handled the click, so results can be checked on the
    // next line.
    void Press(int id) { form_->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    void Close() {
        // The window goes before the form object that serves it. Both checks let Close run again
        // from TearDown after a test has already closed the dialog, or when none was opened.
        if (form_ && form_->GetSafeHwnd()) form_->DestroyWindow();
        form_.reset();
    }
    void TearDown() override {
        // The dialog must be gone before the base class removes the message box hook and pumps the
        // remaining messages.
        Close();
        SmallWindowsTest::TearDown();
    }
    std::optional<SystemSettingsForm> form_;
    std::vector<int> applied_;
};

TEST_F(SystemSettingsFormTest, ShowsTheStoredPreferences) {
    struct Case {
        std::optional<int> voice;
        std::optional<int> menuMode;
        Shown shown;
    };
    // 0x140D01 splits into 0x14, 0x0D and 0x01: volume 100 - 20 = 80, rate position 13, speech on.
    // The row with nothing stored must stay first, because values written by a row remain in the
    // profile for those after it.
    const Case cases[] = {
        {std::nullopt, std::nullopt, {false, 0, 10, false}}, // nothing stored
        {0x140D01, 1, {true, 80, 13, true}},
        {0x000000, 0, {false, 100, 0, false}},
        {0x641400, 7, {false, 0, 20, true}}, // any menu mode but 0 is flat
    };
    for (const Case& c : cases) {
        if (c.voice) {
            ASSERT_TRUE(PlatformProfileWriteInt(kVoiceSection, kVoiceEntry, *c.voice));
        }
        if (c.menuMode) {
            ASSERT_TRUE(PlatformProfileWriteInt(kVoiceSection, kMenuModeEntry, *c.menuMode));
        }
        Open();
        const Shown shown = Controls();
        EXPECT_EQ(shown.speechOn, c.shown.speechOn) << std::hex << c.voice.value_or(-1);
        EXPECT_EQ(shown.volume, c.shown.volume) << std::hex << c.voice.value_or(-1);
        EXPECT_EQ(shown.rate, c.shown.rate) << std::hex << c.voice.value_or(-1);
        EXPECT_EQ(shown.flat, c.shown.flat);
        EXPECT_EQ(form_->IsDlgButtonChecked(SystemSettingsForm::kMenuDropDown) == BST_CHECKED, !c.shown.flat);
        Close();
    }
    // Opening the dialog and destroying it without OK hands over no value.
    EXPECT_TRUE(applied_.empty());
}

TEST_F(SystemSettingsFormTest, OkComposesTheValueAndStoresTheMenuMode) {
    Open();
    form_->CheckDlgButton(SystemSettingsForm::kSpeechOn, BST_CHECKED);
    form_->SendDlgItemMessage(SystemSettingsForm::kVolume, TBM_SETPOS, TRUE, 80);
    form_->SendDlgItemMessage(SystemSettingsForm::kRate, TBM_SETPOS, TRUE, 13);
    form_->CheckRadioButton(SystemSettingsForm::kMenuDropDown, SystemSettingsForm::kMenuFlat,
                            SystemSettingsForm::kMenuFlat);
    Press(IDOK);
    // An assertion that stops the test, since applied_[0] is read below.
    ASSERT_EQ(applied_, std::vector<int>{0x140D01});
    EXPECT_EQ(PlatformProfileGetInt(kVoiceSection, kMenuModeEntry, -1), 1u);

    const VoiceSetting voice = VoiceSetting::Decode(applied_[0]);
    EXPECT_TRUE(voice.speechOn);
    EXPECT_EQ(voice.volume, 80);
    // The rate is the slider position less 10, so 13 gives 3.
    EXPECT_EQ(voice.Rate(), 3);

    // Stored as the main frame stores it, the next opening shows the same positions.
    Close();
    ASSERT_TRUE(PlatformProfileWriteInt(kVoiceSection, kVoiceEntry, applied_[0]));
    Open();
    const Shown shown = Controls();
    EXPECT_TRUE(shown.speechOn);
    EXPECT_EQ(shown.volume, 80);
    EXPECT_EQ(shown.rate, 13);
    EXPECT_TRUE(shown.flat);
}

TEST_F(SystemSettingsFormTest, OkWithNothingStoredGivesWhatTheControlsShow) {
    Open();
    // Volume position 0 is packed as 100 in the third byte, so untouched controls give 0x640A00,
    // not zero.
    Press(IDOK);
    // Speech off, rate slider 10 (rate 0), volume slider 0.
    EXPECT_EQ(applied_, std::vector<int>{10 * 256 + 100 * 65536});
    EXPECT_EQ(PlatformProfileGetInt(kVoiceSection, kMenuModeEntry, -1), 0u);
}

TEST_F(SystemSettingsFormTest, UnchangedControlsRecomposeTheStoredValue) {
    // 0x2A0701 shows as volume 58, rate position 7 and speech on; packing 100 - 58 = 42 gives 0x2A
    // again. Only the menu mode is changed, so the voice value must come back bit for bit.
    ASSERT_TRUE(PlatformProfileWriteInt(kVoiceSection, kVoiceEntry, 0x2A0701));
    ASSERT_TRUE(PlatformProfileWriteInt(kVoiceSection, kMenuModeEntry, 1));
    Open();
    form_->CheckRadioButton(SystemSettingsForm::kMenuDropDown, SystemSettingsForm::kMenuFlat,
                            SystemSettingsForm::kMenuDropDown);
    Press(IDOK);
    EXPECT_EQ(applied_, std::vector<int>{0x2A0701});
    EXPECT_EQ(PlatformProfileGetInt(kVoiceSection, kMenuModeEntry, -1), 0u);
}

TEST_F(SystemSettingsFormTest, CancelStoresNothing) {
    Open();
    // Both settings are moved away from their defaults first, so that a cancel that stored them
    // would show.
    form_->CheckDlgButton(SystemSettingsForm::kSpeechOn, BST_CHECKED);
    form_->CheckRadioButton(SystemSettingsForm::kMenuDropDown, SystemSettingsForm::kMenuFlat,
                            SystemSettingsForm::kMenuFlat);
    Press(IDCANCEL);
    EXPECT_TRUE(applied_.empty());
    // The default of -1 comes back only if no entry was written; a stored 0 would read as 0.
    EXPECT_EQ(PlatformProfileGetInt(kVoiceSection, kMenuModeEntry, -1), static_cast<UINT>(-1));
    EXPECT_EQ(ReadVoiceSetting(), kNoVoiceSetting);
}

TEST_F(SystemSettingsFormTest, TemplateNamesItsControls) {
    Open();
    wchar_t caption[64]{};
    ::GetWindowTextW(form_->GetSafeHwnd(), caption, 64);
    EXPECT_STREQ(caption, L"系统设置");
    EXPECT_EQ(form_->GetDlgItemText(SystemSettingsForm::kSpeechOn), L"开");
    EXPECT_EQ(form_->GetDlgItemText(SystemSettingsForm::kMenuDropDown), L"下拉模式");
    EXPECT_EQ(form_->GetDlgItemText(SystemSettingsForm::kMenuFlat), L"展开模式");
    // The packing relies on these limits: a volume above 100 would make 100 - volume negative, and
    // 20 puts rate 0 at the middle position, 10.
    EXPECT_EQ(form_->SendDlgItemMessage(SystemSettingsForm::kVolume, TBM_GETRANGEMAX), 100);
    EXPECT_EQ(form_->SendDlgItemMessage(SystemSettingsForm::kRate, TBM_GETRANGEMAX), 20);
}

} // namespace
