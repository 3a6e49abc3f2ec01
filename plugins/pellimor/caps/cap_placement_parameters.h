// The parameter set of the cap placement window ("柱帽放置"): the one set the user fills in on
// the kind's schematic and the place command copies into each picked column's cap. The window
// edits it on the UI thread while the commands read it on the command thread, so it is kept
// behind a lock and the commands take a copy. The window (caps/window/form_fz_zm.h) reaches
// the set only through its value callbacks and kind list.
#pragma once

#include <mutex>
#include <string>

#include "plugins/pellimor/caps/zhu_mao_data.h"

namespace pellimor {

class CapPlacementParameters {
public:
    ZhuMao_Data Snapshot() const;
    // The kind list's selection 0 to 4 becomes the set's kind; other indices are ignored.
    void SetKind(int index);
    // The text the kind's schematic (user data kind + 1) shows for the value id: dimensions as
    // numbers, the anchorage text as it stands (whole, however long), the notations with
    // letter grades; empty for an id the kind does not show.
    std::wstring ValueText(int id, int userData) const;
    // Stores an edited value by the same table: the anchorage as typed, the notations parsed
    // into their fields, the dimensions as the whole number the text begins with
    // (caps/cap_dimension_text.h), nothing said. A dimension the cap cannot have is refused on
    // the prompt line and the set keeps its dimension: false. Other ids are ignored; every
    // other edit answers true.
    bool SetValueText(int id, const wchar_t* text, int userData);

private:
    mutable std::mutex mutex_;
    ZhuMao_Data data_;
};

// The set the plug-in keeps while it is loaded.
CapPlacementParameters& CurrentCapPlacementParameters();

} // namespace pellimor
