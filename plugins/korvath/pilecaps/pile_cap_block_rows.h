// ApplyPileCapBlockRow: the edited rows that the block cap (ZrdPile) and the cage cap
// (ZrdPileCage) answer alike in the property pane: the name, the size, the rotation and the
// concrete grade. Each cap keeps its own block record (FootingBlock, PileCageSettings); both
// give a name, a size text and a rotation.
#pragma once

#include <string>

#include "plugins/korvath/foundation/foundation_member.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

enum class PileCapRowEdit {
    kNotShared, // a row of the cap's own, left to it
    kRefused,   // the typed text is not taken: the pane puts back what the cap still has
    kShown,     // taken, with what the row now shows
};

template <typename Block>
PileCapRowEdit ApplyPileCapBlockRow(FoundationMember& cap, Block& block, const wchar_t* name,
                                    const std::wstring& text, std::wstring* shown) {
    if (sys::RowIs(name, L"编号")) {
        block.name = text.substr(0, kSectionTextCapacity);
        *shown = block.name;
        return PileCapRowEdit::kShown;
    }
    if (sys::RowIs(name, L"尺寸")) {
        // Fewer than three numbers keep the sizes.
        if (!block.SetSizeText(text)) return PileCapRowEdit::kRefused;
        *shown = block.SizeText();
        cap.solidDirty = true;
        return PileCapRowEdit::kShown;
    }
    if (sys::RowIs(name, L"旋转角度")) {
        block.rotation = PileCapRotationFromText(text);
        *shown = std::to_wstring(PileCapRotationDegrees(block.rotation));
        cap.solidDirty = true;
        return PileCapRowEdit::kShown;
    }
    if (sys::RowIs(name, L"砼强度")) {
        if (!ApplyPileCapGradeText(text, &cap.lockAndGrade)) return PileCapRowEdit::kRefused;
        *shown = PileCapGradeText(cap.lockAndGrade, cap.BlockId());
        return PileCapRowEdit::kShown;
    }
    return PileCapRowEdit::kNotShared;
}

} // namespace korvath
