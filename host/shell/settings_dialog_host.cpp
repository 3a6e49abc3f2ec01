// Stand-in until the host-services object and the project code land: the program's answers
// for the settings dialog. Nothing is registered, no project is open and no plug-in is told.
#include "host/shell/settings_dialog.h"

namespace {

class ProgramHost final : public SettingsDialogHost {
public:
    std::vector<sys::SettingClass*> Pages() override { return {}; }
    std::wstring FloorName(std::uint64_t) override { return {}; }
    std::wstring ProjectFolder() override { return {}; }
    bool ReadSettingsFrom(const std::wstring&) override { return false; }
    void BroadcastSettingsImported(const std::wstring&) override {}
    void InvalidateActiveView() override {}
};

} // namespace

SettingsDialogHost& ProgramSettingsHost() {
    static ProgramHost host;
    return host;
}
