/*
 * Keeps the value of a text row in a fixed buffer and translates between what the user sees and
 * what is stored. The constructor chooses the edit flags and the offered choices by row id,
 * ParseValue brings an entry into stored form, and FormatValue turns that form back into words.
 * Some wordings are never stored as such: 同箍筋, 无 and 不设置 become the empty text, and 按工程 becomes 1.
 * A change to one of these marks therefore has to be made in ParseValue and FormatValue together.
 */
#include "plugins/korvath/settings/common_text_node.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/condition_text.h"
#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

namespace {

// U+3000 is the full-width space that Chinese input methods type, so it has to count as a blank
// too.
bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\u3000';
}

// Null reads as empty. An entry of blanks alone moves first to the end, and last cannot pass below
// first, so the result is empty.
std::wstring CommonTextNodeTrimmed(const wchar_t* text)
{
    std::wstring s = text ? text : L"";
    size_t first = 0;
    while (first < s.size() && IsBlank(s[first]))
        ++first;
    size_t last = s.size();
    while (last > first && IsBlank(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

} // namespace

CommonTextNode::CommonTextNode(const wchar_t* text, int id) : CommonNode(id)
{
    // 3 is text box plus drop-down, so the choices are suggestions and other text may be typed.
    // Only the click bit set by the base class survives; the cases below narrow or extend this
    // default.
    flags_ = (flags_ & kClickEdit) | 3;
    Store(text ? text : L"", kEntryLimit);
    switch (id) {
    case 10:
        choices_ = {L"同箍筋", L"W<=350 C6,W>350 C8"};
        break;
    case 15:
        choices_ = {L"30,50,80", L"10", L"20", L"25", L"30", L"50"};
        break;
    case 18:
        choices_ = {L"无", L"2C10"};
        // 0A0 is taken as no bars and cleared, so that the row shows 无 like any other empty value.
        if (std::wcscmp(text_, L"0A0") == 0)
            text_[0] = 0;
        break;
    case 19:
        choices_ = {L"不设置", L"<=100 1,<=150 2,>150 3"};
        break;
    case 19000:
        choices_ = {L"按工程", L"不设置", L"<=100 1,<=150 2,>150 3"};
        break;
    case 29:
        choices_ = {L"1.5*H"};
        break;
    case 43:
    case 87:
        flags_ = (flags_ & kClickEdit) | 1;
        break;
    case 78:
        flags_ = (flags_ & kClickEdit) | 2;
        choices_ = {L"到支座边", L"到支座中", L"钢筋长"};
        break;
    case 79:
        flags_ = (flags_ & kClickEdit) | 2;
        choices_ = {L"到支座边", L"到支座中"};
        break;
    case 84002:
        choices_ = {L"min(S/2,75)", L"S/2", L"75"};
        break;
    case 85001:
        choices_ = {L"0", L"50", L"5d"};
        break;
    case 200001:
        choices_ = {L"按规范", L"C25", L"C28", L"C32", L"C36"};
        break;
    case 300001:
    case 300003:
        choices_ = {L"1.6*lae", L"1.4*lae", L"1.2*lae"};
        break;
    case 300002:
        choices_ = {L"150", L"1.6*lae", L"1.4*lae", L"1.2*lae"};
        break;
    case 52:
    case 55:
    case 57:
    case 58:
        flags_ |= kClickEdit;
        break;
    default:
        break;
    }
}

// Cuts at the limit and keeps the last place of the buffer for the terminating zero, whatever
// limit is passed. The source is a string of its own, so even SetText(text()) copies between
// separate buffers.
void CommonTextNode::Store(const std::wstring& text, int limit)
{
    const size_t n = std::min<size_t>(text.size(), static_cast<size_t>(std::min(limit, kCapacity - 1)));
    std::wmemcpy(text_, text.data(), n);
    text_[n] = 0;
}

void CommonTextNode::SetText(const wchar_t* text)
{
    Store(text ? text : L"", kEntryLimit);
}

int CommonTextNode::FormatValue(wchar_t* buffer)
{
    if (text_[0] == 0) {
        switch (id_) {
        case 10: return PutText(buffer, L"同箍筋");
        case 18: return PutText(buffer, L"无");
        case 19:
        case 19000: return PutText(buffer, L"不设置");
        default: break;
        }
    }
    if (id_ == 19000 && text_[0] == L'1')
        return PutText(buffer, L"按工程");
    return PutText(buffer, text_);
}

// Rebuilds the condition from the clauses that read and drops the rest. In W<=350 C6,W>350 C8 each
// clause is a W, an operator, a width and a bar spec; the output joins them with commas and puts
// one blank before the spec.
std::wstring CommonTextNode::ParseTableCondition(const wchar_t* entry)
{
    std::wstring copy;
    for (const wchar_t* p = entry ? entry : L""; *p && copy.size() < 255; ++p)
        if (!IsBlank(*p))
            copy.push_back(*p);
    // The scan takes the operator as a single character. A <= left in two characters would be read
    // as < followed by no digits, giving width 0, and the clause would be dropped.
    const std::wstring s = NormalizeConditionText(copy);
    const int n = static_cast<int>(s.size());
    std::wstring out;
    // A clause needs at least four characters: W, operator, a digit and something of the spec. n
    // is signed so that a text shorter than three gives a negative bound and no pass, where an
    // unsigned one would wrap.
    for (int p = 0; p < n - 3; ++p) {
        if (s[p] != L'W' && s[p] != L'w')
            continue;
        const wchar_t op = s[p + 1];
        if (op != L'>' && op != L'\u2265' && op != L'<' && op != L'\u2264' && op != L'=')
            continue;
        int q = p + 2;
        long long width = 0;
        while (q < n && s[q] >= L'0' && s[q] <= L'9') {
            // Digits past this bound are still skipped but no longer added, so the width stays
            // under 10000000 however long the run of digits is.
            if (width < 1000000)
                width = width * 10 + (s[q] - L'0');
            ++q;
        }
        RebarSpec spec;
        const int read = RebarSpec::ParseLetter(std::wstring_view(s).substr(q), &spec);
        if (read > 0 && width != 0) {
            if (!out.empty())
                out += L',';
            out += L'W';
            out += op;
            out += std::to_wstring(width);
            out += L' ';
            out += spec.Format();
        }
        // Resumes right behind the digits after the loop's own increment. With W≤350C6 the digits
        // end at q = 5, p becomes 4 and the next pass starts at 5, on the spec, which is passed
        // over until the next W.
        p = q - 1;
    }
    return out;
}

std::wstring CommonTextNode::ParseAnchorWords(const wchar_t* entry)
{
    std::vector<std::wstring> words;
    const wchar_t* p = entry ? entry : L"";
    while (*p && words.size() < 3) {
        while (IsBlank(*p))
            ++p;
        if (!*p)
            break;
        std::wstring word;
        while (*p && !IsBlank(*p)) {
            // Three words of 19 characters and two blanks make 59, exactly what the buffer holds,
            // so Store cuts nothing. Surplus characters are consumed all the same, or they would
            // start the next word.
            if (word.size() < 19)
                word.push_back(*p);
            ++p;
        }
        words.push_back(std::move(word));
    }
    if (words.empty())
        return L"";
    // Two words are no complete set: "a b" gives "a". Words after the third are not looked at.
    if (words.size() < 3)
        return words[0];
    return words[0] + L' ' + words[1] + L' ' + words[2];
}

bool CommonTextNode::ParseValue(const wchar_t* text)
{
    const wchar_t* entry = text ? text : L"";
    switch (id_) {
    case 10:
        if (std::wcscmp(entry, L"同箍筋") == 0) {
            text_[0] = 0;
            return true;
        } else {
            const std::wstring condition = ParseTableCondition(entry);
            // An entry without a readable clause leaves the earlier condition in place; the answer
            // then tells whether the row holds one.
            if (!condition.empty())
                Store(condition, kCapacity - 1);
            return text_[0] != 0;
        }
    case 18:
        if (std::wcscmp(entry, L"无") == 0) {
            text_[0] = 0;
            return true;
        }
        break;
    case 19:
        if (std::wcscmp(entry, L"不设置") == 0) {
            text_[0] = 0;
            return true;
        }
        break;
    case 19000:
        if (std::wcscmp(entry, L"不设置") == 0) {
            text_[0] = 0;
            return true;
        }
        if (std::wcscmp(entry, L"按工程") == 0) {
            Store(L"1", kEntryLimit);
            return true;
        }
        break;
    case 87:
        Store(ParseAnchorWords(entry), kCapacity - 1);
        return true;
    case 15: {
        std::vector<std::uint8_t> list;
        ParseByteList(&list, entry);
        // The entry goes through the byte list and back, so the row holds the list as it was
        // understood and not the typing.
        Store(FormatByteList(list), kEntryLimit);
        return true;
    }
    case 200001: {
        RebarSpec spec;
        const std::wstring s = entry;
        bool found = false;
        // The spec is tried from each position in turn and the first that reads wins, so text
        // before it is skipped. With none found the row stores the wording 按规范 itself, not an
        // empty mark.
        for (size_t i = 0; i < s.size() && !found; ++i) {
            RebarSpec candidate;
            if (RebarSpec::ParseLetter(std::wstring_view(s).substr(i), &candidate) > 0) {
                spec = candidate;
                found = true;
            }
        }
        Store(found ? spec.Format() : std::wstring(L"按规范"), kEntryLimit);
        return true;
    }
    default:
        break;
    }
    // Offers the custom text about to be replaced as a choice, so this must run before Store
    // overwrites it. It goes in second, behind 无 or 不设置: a row 18 holding 2C12 that receives 2C14
    // then lists 无, 2C12, 2C10.
    if ((id_ == 18 || id_ == 19) && text_[0] != 0 &&
        std::find(choices_.begin(), choices_.end(), std::wstring(text_)) == choices_.end())
        choices_.insert(choices_.begin() + std::min<size_t>(1, choices_.size()), std::wstring(text_));
    Store(CommonTextNodeTrimmed(entry), kEntryLimit);
    return true;
}

} // namespace korvath
