/*
 * Keeps coupling-beam notations under row names and finds them again by name. Rows made through
 * LLRow::Make carry the name outside the notation, and FindByName puts it back into the copy it
 * returns. Adding and merging compare names exactly, whereas lookup ignores ASCII case, so row
 * order decides which of two similar names is found. StoredText prepares the one-line form of a
 * notation.
 */
#include "plugins/korvath/rules/ll_table.h"

#include <algorithm>

#include "plugins/korvath/notation/notation_numbers.h"
#include "plugins/korvath/rules/condition_text.h"
#include "plugins/korvath/specs/notation_text.h"

namespace korvath {

namespace {

// The first 49 characters with ASCII letters as capitals: how two names are compared.
std::wstring NameKey(std::wstring_view name)
{
    std::wstring key(name.substr(0, LLRow::kNameCapacity));
    for (wchar_t& c : key) {
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    }
    return key;
}

// Case counts here: "ll1" and "LL1" can both be rows, and FindByName then returns whichever comes
// first.
bool HasRowNamed(const std::vector<LLRow>& rows, const std::wstring& name)
{
    return std::any_of(rows.begin(), rows.end(), [&name](const LLRow& row) { return row.name == name; });
}

LLRow DefaultRow(const wchar_t* name, const wchar_t* text)
{
    notation::BeamNotation parsed;
    notation::ParseBeamNotation(text, &parsed);
    return LLRow::Make(name, parsed);
}

} // namespace

LLRow LLRow::Make(std::wstring_view name, const notation::BeamNotation& notation)
{
    LLRow row;
    row.name = name.substr(0, kNameCapacity);
    row.notation = notation;
    row.notation.SetName(nullptr);
    // The kind comes from the row name after the cut and replaces the one that the copied notation
    // had.
    row.notation.SetKind(ParseBeamKind(row.name.c_str(), static_cast<int>(row.name.size())));
    return row;
}

void LL_Table::ResetDefaults()
{
    rows.clear();
    rows.push_back(DefaultRow(L"LL1", L"200x1000;3C16;3C16;N8C10;C8@100(2);2JXC14X2;2C12X2;"));
    rows.push_back(DefaultRow(L"LL2", L"200x1000;3C18;3C18;N8C10;C8@100(2);2JXC14X2;2C12X2;"));
    rows.push_back(DefaultRow(L"LL3", L"200x1000;3C16;3C18;N8C10;C8@100(2);2JXC14X2;2C12X2;"));
    enabled = false;
}

void LL_Table::AddNotation(notation::BeamNotation* notation)
{
    // On this early return the caller's notation keeps its name; it is cleared only when a row is
    // added.
    if (notation->IsEmpty() || HasRowNamed(rows, notation->Name())) return;
    const std::wstring name = notation->Name();
    notation->SetName(nullptr);
    rows.push_back(LLRow::Make(name, *notation));
}

void LL_Table::AppendMissingRows(const LL_Table& other)
{
    for (const LLRow& row : other.rows) {
        // The check also sees rows appended earlier in this loop, so a name repeated in `other` is
        // added once.
        if (!HasRowNamed(rows, row.name)) rows.push_back(row);
    }
}

bool LL_Table::FindByName(std::wstring_view name, notation::BeamNotation* out) const
{
    const std::wstring key = NameKey(name);
    for (const LLRow& row : rows) {
        const std::wstring rowKey = NameKey(row.name);
        if (rowKey != key) continue;
        *out = row.notation;
        // The name set is the row's, cut and in capitals, so looking up "ll1" yields a notation
        // named "LL1".
        out->SetName(rowKey.c_str());
        return true;
    }
    return false;
}

std::wstring LL_Table::StoredText(const notation::BeamNotation& notation)
{
    // The kind is changed on a copy, before formatting, so the caller's notation stays as it is.
    notation::BeamNotation coupling = notation;
    coupling.SetKind(kBeamKindLL);
    std::wstring text = coupling.Format(false);
    NewlinesToSpaces(text);
    // This also limits the text to 255 characters and turns full-width digits and letters into
    // ASCII before unknown text is stripped.
    text = NormalizeConditionText(text);
    notation::StripUnknownText(text);
    return text;
}

} // namespace korvath
