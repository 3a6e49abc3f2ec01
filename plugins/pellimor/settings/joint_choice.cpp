#include "plugins/pellimor/settings/joint_choice.h"

#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {

std::uint8_t& LapJointTypeIndex() {
    static std::uint8_t index = 2;
    return index;
}

std::wstring& LapJointLength() {
    // The default's, however late it is first asked: an open project's setting does not count.
    static std::wstring text = ColumnProjectSettings().lapJointLength;
    return text;
}

} // namespace pellimor
