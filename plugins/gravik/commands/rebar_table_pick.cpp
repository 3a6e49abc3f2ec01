/*
 * Turns picked texts into label and value rows of the current floor's bottom-bar table.
 * PickRebarTable moves the text positions through the pick's matrix, cuts the texts into rows from
 * top to bottom, sorts each row from left to right and gives its words to ParseTableRow. That
 * order matters, because the parser fills its slots in the order it meets the words.
 */
#include "plugins/gravik/commands/rebar_table_pick.h"

#include <algorithm>
#include <regex>

#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/forms/ban_form_dijin.h"
#include "plugins/gravik/placement/direction_notations.h"
#include "plugins/gravik/settings/dj_table.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace gravik {

namespace {

bool IsText(sys::CadEntity* item) { return item != nullptr && item->HasTag("text"); }

struct PlacedText {
    std::wstring text;
    sys::Point2d at;
    double height = 0;
};

// The whole text has to be a number: -5 passes, 8.5 does not.
bool IsInteger(const std::wstring& t) {
    static const std::wregex integer(L"-?\\d+");
    return std::regex_match(t, integer);
}

} // namespace

void ParseTableRow(const std::vector<std::wstring>& texts, std::wstring& label, std::wstring& value) {
    static const std::wregex spacing(L"\\d+[@]\\d{2,3}");
    // Slots 0 and 1 hold notations, 2 and 3 lengths. The texts 5, one notation, 900 and 1000 give
    // the label 5 and the value "notation,900,1000".
    std::wstring part[4];
    label.clear();
    value.clear();
    for (const std::wstring& t : texts) {
        // A search, not a full match, so characters around the digits, such as a grade letter in
        // front, do not matter.
        if (std::regex_search(t, spacing)) {
            std::wstring first, second;
            if (ParseTwoSpacingSpecs(t.c_str(), first, second)) {
                part[0] = NotationBoxText(first) + L"," + NotationBoxText(second);
                continue;
            }
            // The notation as the table keeps it, with the grade glyph.
            const std::wstring g = NotationBoxText(t);
            if (g.empty()) continue;
            // A notation equal to the first is dropped as a repeat; a different one goes to the
            // second slot.
            if (part[0].empty())
                part[0] = g;
            else if (g != part[0])
                part[1] = g;
        } else if (IsInteger(t)) {
            const long n = std::wcstol(t.c_str(), nullptr, 10);
            // 299 is still a label, 300 already a length.
            if (n < 300)
                label = t;
            else if (part[2].empty())
                part[2] = t;
            else
                part[3] = t;
        } else {
            label = t;
        }
    }
    // The label survives without a usable notation, so the caller still adds such a row, with an
    // empty value.
    if (label.empty() || part[0].size() <= 4) return;
    value = part[0];
    for (int i = 1; i < 4; ++i)
        if (!part[i].empty()) value += L"," + part[i];
}

void PickRebarTable() {
    sys::Document* document = OpenDocument();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr) return;
    sys::PromptCadEntitysResult picked;
    editor->GetCadEntities(picked, L"选取配筋数据", &IsText);
    if (picked.Status() != 1) return;
    const sys::Matrix44& matrix = picked.Matrix();
    std::vector<PlacedText> texts;
    for (int i = 0; i < picked.Count(); ++i)
        if (sys::CadEntity* item = picked.At(i); IsText(item)) {
            const auto* text = static_cast<const sys::CadText*>(item);
            texts.push_back({text->Text(), matrix.TransformPoint2d(text->Position()), text->Height()});
        }
    if (texts.empty()) return;
    std::vector<std::vector<PlacedText>> rows;
    // Fewer than five texts are taken as a single row, wherever they stand.
    if (texts.size() < 5) {
        rows.push_back(texts);
    } else {
        std::stable_sort(texts.begin(), texts.end(),
                         [](const PlacedText& a, const PlacedText& b) { return a.at.y > b.at.y; });
        const double h = texts.front().height;
        rows.emplace_back();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Each text is compared with the one before it, using the topmost text's height as the
            // limit. With height 3 and y values 100, 99 and 90, the second stays in the row and
            // the third, below 96, starts a new one.
            if (i > 0 && texts[i].at.y < texts[i - 1].at.y - h) rows.emplace_back();
            rows.back().push_back(texts[i]);
        }
    }
    std::uint64_t floor = 0;
    if (sys::Database* database = document->GetDatabase()) floor = database->CurrentFloorId();
    LCSet_Ban::DJ_Table& table = ModuleSlabFloorSettings()[floor].BottomBars;
    for (std::vector<PlacedText>& row : rows) {
        // Within a row the texts are still in order of y, so small differences in height would
        // otherwise mix up the columns.
        std::stable_sort(row.begin(), row.end(), [](const PlacedText& a, const PlacedText& b) { return a.at.x < b.at.x; });
        std::vector<std::wstring> words;
        for (const PlacedText& t : row) words.push_back(t.text);
        std::wstring label, value;
        ParseTableRow(words, label, value);
        if (label.empty()) continue;
        // Trimmed as the table's lookups trim the labels they are given.
        Trim(label);
        // Rows are appended without a look at existing labels, so picking the same table twice
        // enters it twice.
        table.rows.emplace_back(label, value);
    }
    if (BanForm_DiJin* panel = SlabRebarDialog()) {
        panel->Grid().UpdateScrollBars();
        panel->Grid().InvalidateCells();
    }
}

} // namespace gravik
