#include "plugins/korvath/stripfooting/strip_section_row.h"

#include "tolvek/ui/text/half_width.h"

namespace korvath {

namespace {

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// The numbers between "/" and blanks; a "/" with nothing between it and the next leaves an
// empty piece, which the rule refuses as not filled in.
std::vector<std::wstring_view> Pieces(std::wstring_view text) {
    std::vector<std::wstring_view> pieces;
    if (text.find_first_not_of(L" \t") == std::wstring_view::npos) return pieces;
    while (true) {
        const std::size_t slash = text.find(L'/');
        std::wstring_view part = text.substr(0, slash);
        if (part.find_first_not_of(L" \t") == std::wstring_view::npos) pieces.push_back(part.substr(0, 0));
        while (!part.empty()) {
            while (!part.empty() && IsBlank(part.front()))
                part.remove_prefix(1);
            std::size_t n = 0;
            while (n < part.size() && !IsBlank(part[n]))
                ++n;
            if (n > 0) pieces.push_back(part.substr(0, n));
            part.remove_prefix(n);
        }
        if (slash == std::wstring_view::npos) return pieces;
        text.remove_prefix(slash + 1);
    }
}

std::wstring FieldNames(std::span<const ui::NumberField> fields) {
    std::wstring names;
    for (const ui::NumberField& field : fields) {
        if (!names.empty()) names += L"/";
        names += field.name;
    }
    return names;
}

std::wstring Ranges(std::span<const ui::NumberField> fields) {
    std::wstring ranges;
    for (const ui::NumberField& field : fields) {
        if (!ranges.empty()) ranges += L"，";
        ranges += std::wstring(field.name) + L" " + ui::FieldNumberText(field, field.low) + L"～" +
                  ui::FieldNumberText(field, field.high);
    }
    return ranges;
}

} // namespace

StripSectionRow ReadStripSectionRow(const wchar_t* row, std::wstring_view typed,
                                    std::span<const ui::NumberField> fields) {
    StripSectionRow result;
    const std::wstring text = ui::HalfWidthText(typed);
    const std::vector<std::wstring_view> pieces = Pieces(text);
    const std::wstring name = row != nullptr ? row : L"";
    if (pieces.empty() || pieces.size() > fields.size()) {
        result.message = name + L" “" + std::wstring(typed) + L"” 请输入 1～" +
                         std::to_wstring(fields.size()) + L" 个整数毫米 " + FieldNames(fields) +
                         L"，以 / 或空格分开（" + Ranges(fields) + L"）";
        return result;
    }
    std::wstring notes;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ui::TypedNumber read = ui::ReadTypedNumber(fields[i], pieces[i]);
        if (!read.taken) {
            result.message = name + L" " + read.message;
            result.values.clear();
            return result;
        }
        if (!read.message.empty()) notes += (notes.empty() ? name + L" " : L"；") + read.message;
        result.values.push_back(static_cast<std::uint16_t>(read.value));
    }
    result.taken = true;
    result.message = std::move(notes);
    return result;
}

} // namespace korvath
