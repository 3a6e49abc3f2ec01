/*
 * Collects the thickness marks of the floor's imported drawing, with their places, into the
 * module's layout settings. RecogniseThicknessLabels empties the stored list before it looks for a
 * database or a drawing, so marks of an earlier run do not survive when either is missing.
 */
#include "plugins/gravik/commands/thickness_labels.h"

#include <regex>
#include <string>

#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/cad_entity_table.h"
#include "tolvek/sys/db/database.h"

namespace gravik {

namespace {

constexpr std::int32_t kThinnestLabel = 50;

// The first run of digits of the text as a number; 0 without one.
std::int32_t FirstInteger(const std::wstring& text) {
    long long v = 0;
    bool seen = false;
    for (wchar_t c : text) {
        if (c >= L'0' && c <= L'9') {
            seen = true;
            v = v * 10 + (c - L'0');
            // Stopping at the 32-bit maximum keeps v and the cast from overflowing:
            // "h=99999999999" gives 2147483647.
            if (v > 2147483647LL) return 2147483647;
        } else if (seen) {
            break;
        }
    }
    return static_cast<std::int32_t>(v);
}

} // namespace

std::vector<ThicknessLabel> FindThicknessLabels(sys::CadEntityTable& drawing) {
    static const std::wregex kLabel(L"[Hh][=]\\d+", std::regex::ECMAScript);
    std::vector<ThicknessLabel> labels;
    sys::Matrix44 offset;
    drawing.Offset(&offset);
    const std::int32_t n = drawing.Count();
    for (std::int32_t i = 0; i < n; ++i) {
        sys::CadEntity* item = drawing.At(i);
        if (item == nullptr || !item->HasTag("text")) continue;
        const std::wstring& text = static_cast<sys::CadText*>(item)->Text();
        std::wsmatch m;
        // The length test drops a single digit: "H=8" matches 3 characters, "H=80" matches 4. Just
        // the first match is tried, so "h=5 H=120" yields nothing.
        if (!std::regex_search(text, m, kLabel) || m[0].length() <= 3) continue;
        const std::int32_t thickness = FirstInteger(m[0].str());
        // The limit itself is dropped too: "h=50" goes, "h=51" stays.
        if (thickness <= kThinnestLabel) continue;
        labels.push_back({offset.TransformPoint2d(static_cast<sys::CadText*>(item)->Position()), thickness});
    }
    return labels;
}

void RecogniseThicknessLabels() {
    SlabLayoutSettings& settings = ModuleSlabLayoutSettings();
    settings.thicknessLabels.clear();
    sys::Database* db = OpenDatabase();
    if (db == nullptr) return;
    if (sys::CadEntityTable* drawing = db->GetCadEntityTable(db->CurrentFloorId()))
        settings.thicknessLabels = FindThicknessLabels(*drawing);
}

} // namespace gravik
