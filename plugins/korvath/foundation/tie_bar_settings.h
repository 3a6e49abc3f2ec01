// TieBarSettings: the default tie bars between a raft's layers (section "筏板拉钩"): hook
// ties, S-hooks or chairs, with their grid specification, start distance and deduction.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/tie_bar_spec.h"

namespace sys {
class XmlNode;
}

namespace korvath {

enum class TieBarKind : std::uint8_t {
    kHookTie = 1,
    kSHook = 2,
    kChair = 3,
};

class TieBarSettings {
public:
    std::uint8_t kind = static_cast<std::uint8_t>(TieBarKind::kHookTie);
    TieBarSpec spec;
    std::wstring startDistance = L"S/2";
    std::uint8_t deduction = 50;

    TieBarSettings();

    // "拉钩", "S钩" or "马凳"; `text` is left as it was for another kind.
    void KindText(std::wstring* text) const;
    // "S钩" 2, "马凳" 3, anything else 1.
    void SetKindText(std::wstring_view text);

    bool operator==(const TieBarSettings&) const = default;
    void WriteXml(sys::XmlNode& section) const;
    void ReadXml(const sys::XmlNode& section);
};

} // namespace korvath
