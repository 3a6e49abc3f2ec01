/*
 * Holds a one-byte code and maps it to and from the wording shown in the grid. The constructor
 * fills the drop-down by row id, GetCodeText words a code, and ParseValue finds the code for an
 * entry. These three switches must agree for each id, since a code is not always the position of
 * its wording in the list. Rows without wordings show the plain number, and a false from
 * ParseValue means that the old value was kept.
 */
#include "plugins/korvath/settings/common_uint8_node.h"

#include <algorithm>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/settings/settings_row_number.h"

namespace korvath {

namespace {

bool Is(const wchar_t* a, const wchar_t* b)
{
    return std::wcscmp(a, b) == 0;
}

// The entry's leading whole number, 0 for none, before any limit.
long long WholeNumber(const wchar_t* entry)
{
    return LeadingInt(entry);
}

// The number after an entry's first two characters ("类型3", "造型2"), 0 for none.
long long NumberAfterTwo(const wchar_t* entry)
{
    const std::wstring_view text(entry);
    // The length test keeps substr from throwing on an entry shorter than two characters.
    return LeadingInt(text.size() > 2 ? text.substr(2) : std::wstring_view());
}

} // namespace

CommonUINT8Node::CommonUINT8Node(std::uint8_t value, int id) : CommonNode(id), value_(value)
{
    // Saved first because the cases assign the flags afresh. The default 2 is a drop-down without
    // typing; rows with 3 also accept typed numbers.
    const std::uint8_t click = flags_ & kClickEdit;
    flags_ = click | 2;
    switch (id) {
    case 12:
        flags_ = click | 3;
        choices_ = {L"不加箍", L"100", L"150", L"200"};
        break;
    case 13:
        // The order here is the stored code: TakeChoice saves the position and GetCodeText reads
        // the wording by it. Moving an entry would change the meaning of values already stored.
        choices_ = {L"按肢均分", L"按上支座筋均分", L"按上下支座筋均分", L"按通长筋均分"};
        break;
    case 14:
    case 81:
        flags_ = click | 3;
        choices_ = {L"0", L"10", L"20", L"30", L"40", L"50"};
        break;
    case 17:
        choices_ = {L"不设吊筋吊箍", L"均设吊筋", L"均设吊箍"};
        break;
    case 17000:
        // 按工程 comes first in the list but is stored as 8, so the codes of the others are one less
        // than their positions.
        choices_ = {L"按工程", L"不设吊筋吊箍", L"均设吊筋", L"均设吊箍"};
        break;
    case 24: case 25: case 61: case 86: case 91:
        choices_ = {L"不启用", L"启用"};
        break;
    case 30:
        // 0x12 is the drop-down bit 2 plus kClickEdit, so the page opens its own editor for the
        // row as well.
        flags_ = click | 0x12;
        choices_ = {L"造型1", L"造型2", L"造型3", L"造型4", L"造型5"};
        break;
    case 60: case 67003: case 68003: case 69003: case 88003:
        flags_ = click | 3;
        for (int v = 10; v <= 100; v += 10)
            choices_.push_back(std::to_wstring(v));
        break;
    case 83: case 82001:
        // GetCodeText words these rows by position while ParseValue uses fixed codes 0, 1 and 2,
        // so this order must stay in step with ParseValue. The same holds for rows 66001 to 66003.
        choices_ = {L"不启用", L"全部", L"仅分区"};
        break;
    case 90:
        flags_ = click | 3;
        choices_ = {L"0", L"5", L"10", L"15", L"20", L"25", L"30"};
        break;
    case 66001: case 66002: case 66003:
        choices_ = {L"自动", L"连通", L"断开"};
        break;
    case 67002: case 69002: case 88002:
        flags_ = click | 0x12;
        choices_ = {L"纯色填充", L"类型1", L"类型2", L"类型3", L"类型4", L"类型5", L"类型6"};
        break;
    case 68002:
        flags_ = click | 0x12;
        choices_ = {L"绘制钢筋", L"类型1", L"类型2", L"类型3", L"类型4", L"类型5", L"类型6"};
        break;
    case 70001: case 70002:
        // Listed against the codes: 分区 is 1 and 不分区 is 0, so the position must not be taken as the
        // code here. Row 740001 is listed the same way round.
        choices_ = {L"分区", L"不分区"};
        break;
    case 84001:
        flags_ = click | 3;
        choices_ = {L"25", L"50", L"100", L"150"};
        break;
    case 88004:
        choices_ = {L"放射筋模式", L"常规模式"};
        break;
    case 200002:
        flags_ = click | 0x12;
        choices_ = {L"不计算", L"计算"};
        break;
    case 740001:
        choices_ = {L"伸到对面", L"默认"};
        break;
    case 740002:
        flags_ = click | 3;
        choices_ = {L"120", L"130", L"140", L"150", L"160", L"165"};
        break;
    default:
        break;
    }
}

// A code without a wording leaves both text and built empty. FormatValue then writes the number
// itself when the returned length is not positive.
int CommonUINT8Node::GetCodeText(int value, wchar_t* buffer)
{
    const wchar_t* text = nullptr;
    std::wstring built;
    switch (id_) {
    case 12:
        if (value == 0)
            text = L"不加箍";
        break;
    case 13:
        // The bounds match the four choices of the row; a stored byte outside them must not index
        // the list.
        if (value >= 0 && value <= 3)
            text = choices_[static_cast<size_t>(value)].c_str();
        break;
    case 17:
    case 17000: {
        static const wchar_t* const kTexts[] = {L"不设吊筋吊箍", L"均设吊筋", L"均设吊箍"};
        // Any code past 2 reads as 按工程, including the 8 that ParseValue stores for it.
        text = value >= 0 && value <= 2 ? kTexts[value] : L"按工程";
        break;
    }
    case 24: case 25: case 61: case 86: case 91:
        text = value == 0 ? L"不启用" : L"启用";
        break;
    case 30:
        // The code counts from 0 and the wording from 1: code 2 shows 造型3, and ParseValue takes
        // the one off again.
        built = L"造型" + std::to_wstring(value + 1);
        break;
    case 83: case 82001:
        if (value >= 0 && value <= 2)
            text = choices_[static_cast<size_t>(value)].c_str();
        break;
    case 66001: case 66002: case 66003:
        if (value >= 0 && value <= 2)
            text = choices_[static_cast<size_t>(value)].c_str();
        break;
    case 67002: case 69002: case 88002:
        if (value == 0)
            text = L"纯色填充";
        else
            built = L"类型" + std::to_wstring(value);
        // No shift here, because code 0 has a wording of its own: code 3 is 类型3.
        break;
    case 68002:
        if (value == 0)
            text = L"绘制钢筋";
        else
            built = L"类型" + std::to_wstring(value);
        break;
    case 70001: case 70002:
        text = value == 0 ? L"不分区" : L"分区";
        break;
    case 88004:
        text = value == 0 ? L"放射筋模式" : L"常规模式";
        break;
    case 200002:
        text = value == 0 ? L"不计算" : L"计算";
        break;
    case 740001:
        text = value == 0 ? L"默认" : L"伸到对面";
        break;
    default:
        break;
    }
    if (!built.empty())
        return PutText(buffer, built.c_str());
    return PutText(buffer, text);
}

int CommonUINT8Node::FormatValue(wchar_t* buffer)
{
    // Must come before GetCodeText, which would word 255 as a real code, for instance as 启用 in row
    // 24.
    if (value_ == kNoValue)
        return GetEmptyText(buffer);
    if (GetCodeText(value_, buffer) > 0)
        return static_cast<int>(std::wcslen(buffer));
    return PutText(buffer, std::to_wstring(value_).c_str());
}

// A choice of a drop-down-only row: its place in the list.
bool CommonUINT8Node::TakeChoice(const wchar_t* entry)
{
    // Needs an exact match with a listed text; anything else is refused and the value stays.
    const auto it = std::find(choices_.begin(), choices_.end(), std::wstring(entry));
    if (it == choices_.end())
        return false;
    value_ = static_cast<std::uint8_t>(it - choices_.begin());
    return true;
}

bool CommonUINT8Node::TakeCode(long long code, int last)
{
    // A number past the row's codes names no picture or style (and past the style's four bits
    // would spill into the option byte's others): refused, the row keeping its value.
    if (code < 0 || code > last)
        return false;
    value_ = static_cast<std::uint8_t>(code);
    return true;
}

// Rows 12 and 90 leave the switch by break to reach the list update at the end; the other ids
// return from inside it. Null is read as an empty entry.
bool CommonUINT8Node::ParseValue(const wchar_t* text)
{
    const wchar_t* entry = text ? text : L"";
    const wchar_t* name = LabelOf(id_);
    switch (id_) {
    case 12:
    case 90: {
        const long long n = WholeNumber(entry);
        const long long most = id_ == 12 ? 250 : 30;
        // The tops of 250 and 30 stay below 255, so a typed number cannot turn into the mark for
        // no value. In row 12 an entry of 7 becomes 0, as does 不加箍, which has no leading number.
        value_ = static_cast<std::uint8_t>(n < 10 ? 0 : std::min(n, most));
        break;
    }
    case 13:
        return TakeChoice(entry);
    case 14: {
        const long long n = WholeNumber(entry);
        // Refuses instead of limiting: 60 leaves the earlier value in place.
        if (n < 0 || n > 50)
            return false;
        value_ = static_cast<std::uint8_t>(n);
        return true;
    }
    case 81:
    case 84001: {
        // A negative cover would be stored wrapped as a large one: refused, said in the box.
        const long long n = WholeNumber(entry);
        // The number is cut to 250 before the check, so a large entry passes: 300 is stored as
        // 250, while -5 is refused.
        if (!SettingsNumberFits(ui::NumberField{name, 0, 250, 0, L"mm"}, std::min<long long>(n, 250)))
            return false;
        value_ = static_cast<std::uint8_t>(std::min<long long>(n, 250));
        return true;
    }
    case 17:
    case 17000:
        // Any other wording, 按工程 among them, stores 8.
        value_ = Is(entry, L"不设吊筋吊箍") ? 0 : Is(entry, L"均设吊筋") ? 1 : Is(entry, L"均设吊箍") ? 2 : 8;
        return true;
    case 24: case 25: case 61: case 86: case 91:
        value_ = Is(entry, L"不启用") ? 0 : 1;
        return true;
    case 30:
        // 造型3 gives 3 - 1 = 2. An entry without a number gives -1, which TakeCode refuses.
        return TakeCode(NumberAfterTwo(entry) - 1, 4);
    case 60: case 67003: case 68003: case 69003: case 88003: {
        const long long n = WholeNumber(entry);
        if (n < 0)
            return false;
        // A negative number has been refused by now, but small ones are raised: 3 becomes 5, and
        // so does an entry without a number.
        value_ = static_cast<std::uint8_t>(std::clamp<long long>(n, 5, 100));
        return true;
    }
    case 83: case 82001:
        value_ = Is(entry, L"不启用") ? 0 : Is(entry, L"全部") ? 1 : 2;
        return true;
    case 66001: case 66002: case 66003:
        // A wording that matches none of the three leaves the value as it is.
        if (Is(entry, L"连通"))
            value_ = 1;
        else if (Is(entry, L"断开"))
            value_ = 2;
        else if (Is(entry, L"自动"))
            value_ = 0;
        return true;
    case 67002: case 69002: case 88002:
        // 类型4 is stored as 4, and 类型7 is refused because the codes end at 6.
        return TakeCode(Is(entry, L"纯色填充") ? 0 : NumberAfterTwo(entry), 6);
    case 68002:
        // 纯色填充, the wording of the sibling rows for code 0, is accepted here too, though this row
        // shows that code as 绘制钢筋.
        return TakeCode(Is(entry, L"绘制钢筋") || Is(entry, L"纯色填充") ? 0 : NumberAfterTwo(entry), 6);
    case 70001: case 70002:
        value_ = Is(entry, L"不分区") ? 0 : 1;
        return true;
    case 88004:
        value_ = Is(entry, L"常规模式") ? 1 : 0;
        return true;
    case 200002:
        value_ = Is(entry, L"计算") ? 1 : 0;
        return true;
    case 740001:
        value_ = Is(entry, L"伸到对面") ? 1 : 0;
        return true;
    case 740002:
        // Limited at both ends: 100 becomes 120 and 180 becomes 165.
        value_ = static_cast<std::uint8_t>(std::clamp<long long>(WholeNumber(entry), 120, 165));
        return true;
    default: {
        // 255 is the byte's mark for no value.
        const std::optional<long long> n = TakeSettingsNumber(ui::NumberField{name, 0, 254, 0, nullptr}, entry);
        if (!n)
            return false;
        value_ = static_cast<std::uint8_t>(*n);
        return true;
    }
    }
    // Rows 12 and 90 keep a custom value offered in their list.
    if (value_ != 0) {
        // 130 typed in row 12 is put at the front of the list unless it is there already. This
        // does no harm to the stored values, since these two rows store the number and not a
        // position. 0 is left out.
        const std::wstring text10 = std::to_wstring(value_);
        if (std::find(choices_.begin(), choices_.end(), text10) == choices_.end())
            choices_.insert(choices_.begin(), text10);
    }
    return true;
}

} // namespace korvath
