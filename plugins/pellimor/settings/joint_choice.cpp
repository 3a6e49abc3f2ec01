/*
 * Keeps two function-local statics behind references; the lap text copies the project setting at
 * the first call and ignores later changes to it.
 */
#include "plugins/pellimor/settings/joint_choice.h"

#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {

std::uint8_t& LapJointTypeIndex() {
    static std::uint8_t index = 2;
    return index;
}

std::wstring& LapJointLength() {
    static std::wstring text = CurrentColumnSettings().lapJointLength;
    return text;
}

} // namespace pellimor
