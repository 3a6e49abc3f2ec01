// ApplyPileCapBlockRow: the edited rows that the block cap (ZrdPile) and the cage cap
// (ZrdPileCage) answer alike in the property pane: the name, the size, the rotation and the
// concrete grade. Each cap keeps its own block record (FootingBlock, PileCageSettings); both
// give a name, a size text and a rotation.
#pragma once

#include <optional>
#include <string>

#include "plugins/korvath/foundation/footing_block.h"
#include "plugins/korvath/foundation/foundation_member.h"
#include "plugins/korvath/foundation/rotation_row.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

// Nothing for a row of the cap's own, left to it. False when the typed text is not taken, so
// that the pane puts back what the cap still has; true when it is, the value then holding what
// the row shows.
template <typename Block>
std::optional<bool> ApplyPileCapBlockRow(FoundationMember& cap, Block& block, const wchar_t* name,
                                         const std::wstring& text, sys::Variant* value) {
    std::wstring shown;
    if (sys::RowIs(name, L"编号")) {
        block.name = text.substr(0, kSectionTextCapacity);
        shown = block.name;
    } else if (sys::RowIs(name, L"尺寸")) {
        // A text of fewer than three numbers keeps the sizes and is not applied: the pane
        // puts back the sizes the cap still has, rather than taking the edit as done.
        if (!block.SetSizeText(text)) return false;
        shown = block.SizeText();
        cap.solidDirty = true;
    } else if (sys::RowIs(name, L"旋转角度")) {
        block.rotation = RotationRowRadians(TypedRotationDegrees(text));
        shown = std::to_wstring(RotationRowDegrees(block.rotation));
        cap.solidDirty = true;
    } else if (sys::RowIs(name, L"砼强度")) {
        if (!ApplyPileCapGradeText(text, &cap.lockAndGrade)) return false;
        shown = PileCapGradeText(cap.lockAndGrade, cap.BlockId());
    } else {
        return std::nullopt;
    }
    value->AssignString(shown.c_str());
    return true;
}

} // namespace korvath
