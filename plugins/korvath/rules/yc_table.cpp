#include "plugins/korvath/rules/yc_table.h"

#include <algorithm>

#include "plugins/korvath/common/text_characters.h"

namespace korvath {

namespace {

// The diameter field keeps millimetres in 7 bits.
constexpr int kMaxDiameter = 127;

std::vector<std::uint16_t> StockLengthsFor(int diameter)
{
    if (diameter >= 16) return {12000, 9000, 8000, 6000, 4000, 3000};
    return {9000, 6000, 4500, 3000};
}

// A stock-length text: every run of digits followed by another character counts above 500;
// the run that ends the text counts only above 1000 and up to 12000, so that a number still
// being typed is not taken. Lengths that do not fit the stored 16 bits are dropped rather
// than stored as another length.
std::vector<std::uint16_t> ParseStockLengths(std::wstring_view text)
{
    std::vector<std::uint16_t> lengths;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsDecimalDigit(text[i])) {
            ++i;
            continue;
        }
        long long value = 0;
        for (; i < text.size() && IsDecimalDigit(text[i]); ++i) {
            if (value <= 1'000'000) value = value * 10 + (text[i] - L'0');
        }
        const bool last = i == text.size();
        const bool counts = last ? (value > 1000 && value <= 12000) : value > 500;
        if (counts && value <= 0xFFFF) lengths.push_back(static_cast<std::uint16_t>(value));
    }
    std::sort(lengths.begin(), lengths.end(), StockLengthGreater);
    return lengths;
}

} // namespace

YCRow YCRow::Make(int grade, int diameter, JointType top, JointType side, JointType bottom)
{
    YCRow row;
    row.grade = static_cast<std::uint8_t>(grade);
    row.diameter = static_cast<std::uint8_t>(diameter);
    row.topJoint = top;
    row.sideJoint = side;
    row.bottomJoint = bottom;
    row.stockLengths = StockLengthsFor(diameter);
    return row;
}

bool YCRowLess(const YCRow& a, const YCRow& b)
{
    if (a.grade != b.grade) return a.grade < b.grade;
    return a.diameter < b.diameter;
}

bool StockLengthGreater(std::uint16_t a, std::uint16_t b)
{
    return a > b;
}

std::wstring YCRow::FormatCell(int column) const
{
    switch (column) {
    case 0: {
        std::wstring text;
        if (grade >= 1 && grade <= 9) text += static_cast<wchar_t>(L'A' + grade - 1);
        if (diameter != 0) text += std::to_wstring(diameter);
        return text.empty() ? L"默认" : text;
    }
    case 1:
        return std::wstring(JointTypeName(topJoint));
    case 2:
        return std::wstring(JointTypeName(sideJoint));
    case 3:
        return std::wstring(JointTypeName(bottomJoint));
    case 4: {
        std::wstring text;
        for (std::size_t i = 0; i < stockLengths.size(); ++i) {
            if (i != 0) text += L',';
            text += std::to_wstring(stockLengths[i]);
        }
        // The reader takes a number at the very end of the text only above 1000 and up to
        // 12000 (a number still being typed); a comma after a shorter or longer last length
        // keeps it when the text is read back, from the grid or from the settings file.
        if (!stockLengths.empty() && (stockLengths.back() <= 1000 || stockLengths.back() > 12000)) text += L',';
        return text;
    }
    default:
        return {};
    }
}

bool YCRow::ParseCell(int column, std::wstring_view text)
{
    switch (column) {
    case 0: {
        std::size_t i = 0;
        int newGrade = 3;
        if (!text.empty()) {
            const wchar_t c = text[0];
            const wchar_t upper = (c >= L'a' && c <= L'i') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
            if (upper >= L'A' && upper <= L'I') {
                newGrade = upper - L'A' + 1;
                i = 1;
            }
        }
        int newDiameter = 0;
        for (; i < text.size() && IsDecimalDigit(text[i]); ++i) {
            newDiameter = newDiameter * 10 + (text[i] - L'0');
            if (newDiameter > kMaxDiameter) return false;
        }
        if (newDiameter == 0) return false;
        grade = static_cast<std::uint8_t>(newGrade);
        diameter = static_cast<std::uint8_t>(newDiameter);
        return true;
    }
    case 1:
        topJoint = ParseJointTypeName(text);
        return true;
    case 2:
        sideJoint = ParseJointTypeName(text);
        return true;
    case 3:
        bottomJoint = ParseJointTypeName(text);
        return true;
    case 4:
        stockLengths = ParseStockLengths(text);
        return true;
    default:
        return false;
    }
}

void YC_Table::ResetDefaults()
{
    YCRow defaults = YCRow::Make(0, 0, kJointLap, kJointLap, kJointLap);
    defaults.stockLengths = StockLengthsFor(0);
    rows = {
        defaults,
        YCRow::Make(3, 16, kJointSingleWeld, kJointLap, kJointButtWeld),
        YCRow::Make(3, 20, kJointSleeve, kJointSleeve, kJointSleeve),
    };
    enabled = true;
}

void YC_Table::Lookup(std::wstring_view part, RebarSpec bar, JointType* joint, std::vector<int>* stockLengths) const
{
    // A table read from a damaged file may have lost even its default row.
    if (rows.empty()) return;
    const YCRow* chosen = &rows[0];
    for (std::size_t i = rows.size() - 1; i >= 1; --i) {
        if (rows[i].grade == bar.grade && rows[i].diameter <= bar.DiameterMm()) {
            chosen = &rows[i];
            break;
        }
    }
    if (stockLengths != nullptr) stockLengths->assign(chosen->stockLengths.begin(), chosen->stockLengths.end());
    if (joint == nullptr) return;
    if (part == L"面筋") *joint = chosen->topJoint;
    else if (part == L"腰筋") *joint = chosen->sideJoint;
    else if (part == L"底筋") *joint = chosen->bottomJoint;
}

} // namespace korvath
