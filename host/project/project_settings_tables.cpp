/*
 * Turns grid cell requests into text and edits for five settings tables, reading the page's rows
 * afresh on each call, so an accepted edit shows at the next read. Getters first handle the row
 * headers (column -1) and the header line (row -1), then map the grid row to a stored record.
 * Setters cut the text to its bounds, parse and check it, and write after the checks pass; false
 * means nothing was stored. The stock length and joint tables put a default row before their
 * records, and these two and the custom anchorage table end with a blank entry row that adds a
 * record.
 */
#include "host/project/project_settings_tables.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <regex>
#include <string>

#include "host/project/project_settings_rows.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/ui/widgets/list_box.h"

namespace {

using Range = ui::DataGridView::Range;

// The text a table was given, bounded by its length.
std::wstring TextOf(const wchar_t* text, int length) {
    if (!text || length <= 0) return {};
    // Stops at the first NUL, so a length that counts the terminator does no harm: "C30" handed
    // over with length 4 gives three characters, which the size test of the floor grades relies
    // on.
    return std::wstring(text, std::find(text, text + length, L'\0'));
}

// The column headers of the custom anchorage table and of the floors' grades.
constexpr const wchar_t* kUseLaeHeaders[5] = {L"钢筋", L"抗震", L"砼", L"≤25", L">25"};
constexpr const wchar_t* kTongHeaders[6] = {L"", L"柱", L"墙", L"梁", L"板", L"其它"};
constexpr const wchar_t* kStockLengthHeader = L"原材料长度(mm)";
constexpr const wchar_t* kSpecHeader = L"直径";

// The custom anchorage rows keep their concrete grade in a byte: a number beyond would wrap to
// another grade, and is rejected. Their factors of the bar diameter run from 2 to 99.
constexpr double kMostAnchorageGrade = 255;
constexpr double kLeastFactor = 2, kMostFactor = 99;
// In millimetres. Both limits fit in 16 bits (at most 65535), so the narrowing casts after the
// range check lose nothing.
constexpr std::int64_t kShortestStock = 3000, kLongestStock = 60000;
// The floors' grades are 0 (follow the project) and those of the scale of fives from C25 to C65.
constexpr int kLeastFloorGrade = 25, kMostFloorGrade = 65;
// Together with the bounds this leaves nine grades: 25, 30, 35 and so on up to 65.
constexpr int kFloorGradeStep = 5;

// Grade and diameter must both agree: the same diameter in another steel grade is a different
// specification and may have its own row.
bool SameSpec(sys::GradeDiameter a, sys::GradeDiameter b) { return a.grade == b.grade && a.diameter == b.diameter; }

// A bar specification typed into the 直径 cell of list row `index` (the size of the list for the
// entry row): the first specification in the text, which no row may have already (the row's
// own included).
template <typename Row>
bool TakeSpec(const std::wstring& text, const std::vector<Row>& rows, sys::GradeDiameter* spec) {
    // Parsed into a local, so the caller's spec stays untouched when the text holds no
    // specification or repeats one.
    sys::GradeDiameter parsed;
    if (parsed.Parse(text.c_str()) == nullptr) return false;
    for (const Row& row : rows)
        if (SameSpec(row.spec, parsed)) return false;
    *spec = parsed;
    return true;
}

// Formats into a buffer of the formatter's own capacity, then hands over to PutText, whose result
// is the length a cell getter returns.
int SpecText(sys::GradeDiameter spec, wchar_t* buffer) {
    wchar_t text[sys::GradeDiameter::kFormatCapacity] = {};
    spec.Format(text, true);
    return ui::PropertyGrid::Property::PutText(buffer, text);
}

// The byte of a joint word that member column c (1 to 4) shows: 基础, 柱, 墙, 板.
int JointByte(int column) {
    // Byte 3 is skipped: column 4 (板) lies in byte 4, bits 32 to 39. Column 0 would index before
    // the array, so callers deal with the specification column first.
    static constexpr int kBytes[4] = {0, 1, 2, 4};
    return kBytes[column - 1];
}

std::uint64_t WithJointByte(std::uint64_t word, int byte, int code) {
    // The mask is widened to 64 bits before the shift, because byte 4 needs a shift by 32.
    // Example: word 0x0201, byte 1, code 3 clears 0x0200 and gives 0x0301; the other bytes keep
    // their values. The code must fit in one byte.
    const std::uint64_t mask = std::uint64_t{0xFF} << (8 * byte);
    return (word & ~mask) | (static_cast<std::uint64_t>(code) << (8 * byte));
}

} // namespace

const wchar_t* JoinTypeText(int code) {
    switch (code) {
    case 1: return L"套筒";
    case 2: return L"正反套";
    case 3: return L"对焊";
    case 4: return L"单面焊";
    case 5: return L"双面焊";
    // Code 0 and codes without a text of their own share this branch, so a stored byte outside 1
    // to 5 still gets a label.
    default: return L"搭接";
    }
}

// Inverts JoinTypeText by comparing with its texts, so the two directions cannot drift apart. The
// search starts at 1 because 0 is also the answer for no match; the whole text must match, so 套筒
// with a trailing space gives 0.
int SetJoinTypeByte(const wchar_t* text) {
    if (!text) return 0;
    for (int code = 1; code <= 5; ++code) {
        if (std::wcscmp(text, JoinTypeText(code)) == 0) return code;
    }
    return 0;
}

// ---- shared ----

int SettingsTableBase::GetRowHeight(int) { return 30; }

int SettingsTableBase::GetCellTextFormat(int, int) { return 1 | 4; }

// True means the cell is finished and the caller returns *length at once. Row 0 shows 1. With row
// -1 it returns false and leaves both outputs alone, so the caller's header line branch takes
// over.
bool SettingsTableBase::RowHeaderText(int column, int row, wchar_t* buffer, int* length) {
    if (column != -1 || row < 0) return false;
    *length = Put(buffer, std::to_wstring(row + 1).c_str());
    return true;
}

int SettingsTableBase::Put(wchar_t* buffer, const wchar_t* text) {
    return ui::PropertyGrid::Property::PutText(buffer, text);
}

// ---- standard anchorage ----

int PSetting::SettingForm::MaoGu_Document::GetColumnWidth(int column) {
    if (column < 0) return 30;
    return column == 0 ? 100 : 80;
}

bool PSetting::SettingForm::MaoGu_Document::GetMergedRange(int column, int row, Range* out) {
    // The Range fields are first row, row count, first column, column count. Both cells of a
    // merged block answer with the same range: here rows 0 and 1 of column 0, below columns 1 and
    // 2 of row 0.
    if (column == 0 && (row == 0 || row == 1)) {
        *out = Range{0, 2, 0, 1};
        return true;
    }
    if (row == 0 && (column == 1 || column == 2)) {
        *out = Range{0, 1, 1, 2};
        return true;
    }
    return false;
}

// The family's own concrete grade wins over the project's, and the page's seismic value over the
// project's; 0 in either means that none is set here. The result starts at 0, so a query that
// writes nothing yields 0.
int PSetting::SettingForm::MaoGu_Document::Factor(int steel, bool large) {
    sys::DocumentA* document = form_->Document();
    if (!document) return 0;
    const auto& child = form_->Concrete().Value(form_->SelectedFamily());
    const int concrete = child.ownGrade != 0 ? child.ownGrade : child.projectGrade;
    const int seismic = form_->Earthquake().value != 0 ? form_->Earthquake().value : form_->ProjectSeismicGrade();
    int factor = 0;
    document->Query(4, &factor, concrete, steel, seismic, large ? 1 : 0);
    return factor;
}

int PSetting::SettingForm::MaoGu_Document::GetCellText(int column, int row, wchar_t* buffer) {
    int length = 0;
    if (RowHeaderText(column, row, buffer, &length)) return length;
    if (row == -1) {
        const wchar_t letter[2] = {static_cast<wchar_t>(L'A' + column), 0};
        return Put(buffer, letter);
    }
    wchar_t text[ui::PropertyGrid::kTextCapacity] = {};
    // Both rows of the merged corner give the same text, whichever of its cells the grid asks for.
    if (column == 0 && row <= 1) {
        form_->Earthquake().GetValue(text);
        return Put(buffer, (std::wstring(text) + L"\n抗震LaE").c_str());
    }
    if (row == 0) {
        form_->Concrete().Value(form_->SelectedFamily()).GetValue(text);
        return Put(buffer, text);
    }
    if (row == 1) return Put(buffer, column == 1 ? L"≤25" : L"＞25");
    static constexpr const wchar_t* kSteels[4] = {L"一级钢", L"二级钢", L"三级钢", L"四级钢"};
    // The steel rows start at grid row 2, so row 2 is index 0 and row 5, the last, is index 3.
    if (column == 0) return Put(buffer, kSteels[row - 2]);
    // Factor counts steel grades from 1, hence row - 1 here against row - 2 for the names. Row 4,
    // column 2 asks for grade 3 with the large flag; an answer of 35 shows as "35d".
    return Put(buffer, (std::to_wstring(Factor(row - 1, column == 2)) + L"d").c_str());
}

// ---- custom anchorage ----

int PSetting::SettingForm::UseLae_Document::GetRowCount() {
    // One more than the records: the last row is the blank entry row. There is no default row, so
    // grid row and record index are equal.
    return static_cast<int>(form_->UseLae().rows.size()) + 1;
}

// The first three columns are the ones FillDropDown has choices for; the two factor columns are
// typed.
int PSetting::SettingForm::UseLae_Document::GetCellKind(int column, int) { return column <= 2 ? -4 : 1; }

int PSetting::SettingForm::UseLae_Document::GetCellText(int column, int row, wchar_t* buffer) {
    int length = 0;
    if (RowHeaderText(column, row, buffer, &length)) return length;
    if (row == -1) {
        return Put(buffer, column >= 0 && column < 5 ? kUseLaeHeaders[column] : L"");
    }
    const auto& rows = form_->UseLae().rows;
    // Covers the entry row as well, whose index equals the record count, before the vector is
    // indexed.
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0) return Put(buffer, L"");
    const sys::CustomAnchorage& record = rows[static_cast<std::size_t>(row)];
    switch (column) {
    case 0: {
        const wchar_t letter[2] = {static_cast<wchar_t>(record.steelLetter), 0};
        return Put(buffer, letter);
    }
    case 1:
        // Grades above 4 are shown like 0, so SeismicGradeName is asked for 1 to 4 here.
        if (record.seismicGrade == 0 || record.seismicGrade > 4) return Put(buffer, L"不限");
        return Put(buffer, SeismicGradeName(record.seismicGrade));
    case 2:
        if (record.concreteGrade == 0) return Put(buffer, L"不限");
        return Put(buffer, (L"C" + std::to_wstring(record.concreteGrade)).c_str());
    default: {
        const int factor = column == 3 ? record.factorSmall : record.factorLarge;
        return Put(buffer, factor == 0 ? L"" : std::to_wstring(factor).c_str());
    }
    }
}

bool PSetting::SettingForm::UseLae_Document::SetCellText(int column, int row, const wchar_t* text, int length) {
    auto& rows = form_->UseLae().rows;
    const std::wstring value = TextOf(text, length);
    // A row equal to the record count passes, being the entry row; the vector is indexed only
    // after that row has been dealt with.
    if (row < 0 || row > static_cast<int>(rows.size()) || column < 0 || column > 4) return false;
    // The bars' grade letters are ASCII; the lookup compares them as they are stored.
    const bool letter = !value.empty() && value[0] < 0x80 && std::iswalpha(static_cast<wint_t>(value[0]));
    // Without a letter this converts 0 and the result goes unused. With one, the ASCII test keeps
    // the value within a byte: "a" is stored as "A".
    const auto upper = static_cast<std::uint8_t>(std::towupper(static_cast<wint_t>(letter ? value[0] : 0)));
    // A record begins with its steel letter, so the other columns are refused here. Both grades
    // start at 0, shown as 不限, and both factors at 37.
    if (row == static_cast<int>(rows.size())) {
        if (column != 0 || !letter) return false;
        rows.push_back(sys::CustomAnchorage{upper, 0, 0, 37, 37});
        return true;
    }
    sys::CustomAnchorage& record = rows[static_cast<std::size_t>(row)];
    switch (column) {
    case 0:
        if (!letter) return false;
        record.steelLetter = upper;
        return true;
    case 1:
        // By the first character; 不限 and any other text give 0.
        record.seismicGrade = static_cast<std::uint8_t>(SeismicGradeOfText(value));
        return true;
    case 2: {
        // The number from the first digit on, truncated: C30 gives 30; 不限, without digits, 0.
        const std::size_t digit = value.find_first_of(L"0123456789");
        // Reading starts at a digit, so a sign before it is ignored and the number cannot be
        // negative. The limit is checked while it is still a double, since converting a number
        // beyond the byte's range is undefined.
        const double grade = digit == std::wstring::npos ? 0.0 : std::trunc(sys::ReadTypedDecimal(value.substr(digit)));
        if (grade > kMostAnchorageGrade) return false;
        record.concreteGrade = static_cast<std::uint8_t>(grade);
        return true;
    }
    default: {
        // Truncated first, so 37.9 is stored as 37. The range also keeps out 0, which the getter
        // shows as an empty cell.
        const double factor = std::trunc(sys::ReadTypedDecimal(value));
        if (factor < kLeastFactor || factor > kMostFactor) return false;
        (column == 3 ? record.factorSmall : record.factorLarge) = static_cast<std::uint8_t>(factor);
        return true;
    }
    }
}

void PSetting::SettingForm::UseLae_Document::FillDropDown(int column, int, ui::ListBox* list) {
    if (column == 0) list->AddLines(L"A\nB\nC\nD\nE\nF\nG\nH\nI");
    if (column == 1) list->AddLines(L"不限\n一级\n二级\n三级\n四级");
    if (column == 2) list->AddLines(L"不限\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60");
}

// ---- stock lengths ----

int PSetting::SettingForm::YuanCai_Document::GetRowCount() {
    // Row 0 is the default, then come the records, then the entry row: two records make four rows,
    // with the entry row at 3.
    return static_cast<int>(form_->YuanCai().rows.size()) + 2;
}

int PSetting::SettingForm::YuanCai_Document::GetColumnWidth(int column) {
    if (column < 0) return 30;
    return column == 0 ? 80 : 160;
}

int PSetting::SettingForm::YuanCai_Document::GetCellText(int column, int row, wchar_t* buffer) {
    int length = 0;
    if (RowHeaderText(column, row, buffer, &length)) return length;
    if (row == -1) return Put(buffer, column == 0 ? kSpecHeader : kStockLengthHeader);
    const auto& yuanCai = form_->YuanCai();
    if (row == 0) return Put(buffer, column == 0 ? L"默认" : std::to_wstring(yuanCai.defaultLength).c_str());
    // A row equal to the record count is still a record, because record n sits at index n - 1; the
    // entry row, one further, stays blank.
    if (row < 0 || row > static_cast<int>(yuanCai.rows.size())) return Put(buffer, L"");
    const sys::StockLengthRow& line = yuanCai.rows[static_cast<std::size_t>(row - 1)];
    if (column == 0) return SpecText(line.spec, buffer);
    return Put(buffer, std::to_wstring(line.length).c_str());
}

bool PSetting::SettingForm::YuanCai_Document::SetCellText(int column, int row, const wchar_t* text, int length) {
    auto& yuanCai = form_->YuanCai();
    const std::wstring value = TextOf(text, length);
    const int entry = static_cast<int>(yuanCai.rows.size()) + 1;
    if (row < 0 || row > entry) return false;
    if (column == 1) {
        // A length needs a specification to belong to, so a new row has to begin in column 0.
        if (row == entry) return false;
        // The range is checked on the 64-bit number, before narrowing; 70000 would otherwise be
        // stored as 4464.
        const std::int64_t mm = sys::ReadTypedLeadingInteger(value);
        if (mm < kShortestStock || mm > kLongestStock) return false;
        if (row == 0)
            yuanCai.defaultLength = static_cast<std::uint16_t>(mm);
        else
            yuanCai.rows[static_cast<std::size_t>(row - 1)].length = static_cast<std::uint16_t>(mm);
    } else if (column == 0) {
        sys::GradeDiameter spec;
        // The label of the default row cannot be edited. A specification accepted on the entry row
        // adds a record with a length of 9000; on a record's row it replaces the specification and
        // keeps the length.
        if (row == 0 || !TakeSpec(value, yuanCai.rows, &spec)) return false;
        if (row == entry)
            yuanCai.rows.push_back(sys::StockLengthRow{spec, 9000});
        else
            yuanCai.rows[static_cast<std::size_t>(row - 1)].spec = spec;
    } else {
        return false;
    }
    // Rejected edits have returned by now, so they never set the flag. An accepted value sets it
    // even when it equals the stored one.
    yuanCai.changed = true;
    return true;
}

// ---- joint types ----

int PSetting::SettingForm::JoinType_Document::GetRowCount() {
    // The same layout as the stock lengths: default row, records, entry row.
    return static_cast<int>(form_->JoinType().rows.size()) + 2;
}

int PSetting::SettingForm::JoinType_Document::GetColumnWidth(int column) {
    if (column < 0) return 30;
    return column == 0 ? 60 : 80;
}

int PSetting::SettingForm::JoinType_Document::GetCellText(int column, int row, wchar_t* buffer) {
    int length = 0;
    if (RowHeaderText(column, row, buffer, &length)) return length;
    if (row == -1) {
        static constexpr const wchar_t* kHeaders[5] = {L"直径", L"基础", L"柱", L"墙", L"板"};
        return Put(buffer, column >= 0 && column < 5 ? kHeaders[column] : L"");
    }
    const auto& joinType = form_->JoinType();
    if (row < 0 || row > static_cast<int>(joinType.rows.size()) || column < 0 || column > 4) return Put(buffer, L"");
    const std::uint64_t word = row == 0 ? joinType.defaultWord : joinType.rows[static_cast<std::size_t>(row - 1)].kinds;
    if (column == 0) return row == 0 ? Put(buffer, L"默认") : SpecText(joinType.rows[static_cast<std::size_t>(row - 1)].spec, buffer);
    // Example: the word 0x0300000201 shows 套筒 for 基础 (byte 0 is 1), 正反套 for 柱 (byte 1 is 2), 搭接
    // for 墙 (byte 2 is 0) and 对焊 for 板 (byte 4 is 3).
    return Put(buffer, JoinTypeText(static_cast<int>((word >> (8 * JointByte(column))) & 0xFF)));
}

bool PSetting::SettingForm::JoinType_Document::SetCellText(int column, int row, const wchar_t* text, int length) {
    auto& joinType = form_->JoinType();
    const std::wstring value = TextOf(text, length);
    const int entry = static_cast<int>(joinType.rows.size()) + 1;
    if (row < 0 || row > entry || column < 0 || column > 4) return false;
    if (column >= 1) {
        if (row == entry) return false;
        // Taken by reference, so the assignment below changes the stored default or record itself.
        std::uint64_t& word = row == 0 ? joinType.defaultWord : joinType.rows[static_cast<std::size_t>(row - 1)].kinds;
        // No text is refused in a member column: one that is not a known joint name stores 0 (搭接).
        word = WithJointByte(word, JointByte(column), SetJoinTypeByte(value.c_str()));
    } else {
        sys::GradeDiameter spec;
        if (row == 0 || !TakeSpec(value, joinType.rows, &spec)) return false;
        if (row == entry) {
            // A new row takes over the joints of the last record, not those of the default row;
            // the first record starts with 搭接 for every member. The word is copied before
            // push_back, which may move the records.
            const std::uint64_t word = joinType.rows.empty() ? 0 : joinType.rows.back().kinds;
            joinType.rows.push_back(sys::JointKindRow{spec, word});
            // The table has just grown by one row, so the scroll range has to follow; a table not
            // attached to a grid has no owner to tell.
            if (owner) owner->UpdateScrollBars();
        } else {
            joinType.rows[static_cast<std::size_t>(row - 1)].spec = spec;
        }
    }
    joinType.changed = true;
    return true;
}

void PSetting::SettingForm::JoinType_Document::FillDropDown(int column, int, ui::ListBox* list) {
    // These texts must equal those of JoinTypeText exactly, or the choice would be stored as 0.
    if (column >= 1) list->AddLines(L"搭接\n套筒\n正反套\n对焊\n单面焊\n双面焊");
}

// ---- concrete grades of every floor ----

sys::InBlockTable* PSetting::SettingForm::Tong_Document::FloorAt(int row) {
    sys::DocumentA* document = form_->Document();
    sys::InDatabase* database = document ? document->GetInDatabase() : nullptr;
    // Negative rows are refused here and rows past the last floor below, so callers may pass a
    // selection's rows unchecked and test for null.
    if (!database || row < 0) return nullptr;
    sys::InFloors& building = database->CurrentBuilding();
    const int count = building.FloorCount();
    if (row >= count) return nullptr;
    // Floors are stored bottom up and shown top down: with five floors, row 0 is index 4 and row 4
    // is index 0. An object of another class gives null through the cast.
    return dynamic_cast<sys::InBlockTable*>(database->GetObject(building.FloorIdAt(count - 1 - row)));
}

int PSetting::SettingForm::Tong_Document::GetRowCount() {
    sys::DocumentA* document = form_->Document();
    sys::InDatabase* database = document ? document->GetInDatabase() : nullptr;
    return database ? std::max(database->CurrentBuilding().FloorCount(), 0) : 0;
}

int PSetting::SettingForm::Tong_Document::GetColumnWidth(int column) {
    if (column < 0) return 30;
    return column == 0 ? 100 : 60;
}

int PSetting::SettingForm::Tong_Document::GetCellText(int column, int row, wchar_t* buffer) {
    int length = 0;
    if (RowHeaderText(column, row, buffer, &length)) return length;
    if (row == -1) {
        return Put(buffer, column >= 0 && column < 6 ? kTongHeaders[column] : L"");
    }
    sys::InBlockTable* floor = FloorAt(row);
    if (!floor || column < 0 || column > 5) return Put(buffer, L"");
    if (column == 0) return Put(buffer, floor->Name().c_str());
    // Columns 1 to 5 stand for families 2 to 6; SetCellText uses the same shift, and the two must
    // agree.
    const int family = column + 1;
    const int own = floor->ConcreteGrades()[static_cast<std::size_t>(family)];
    if (own != 0) return Put(buffer, (L"C" + std::to_wstring(own)).c_str());
    // Parentheses mark a grade taken over from the project: own grade 0 with a project grade of 30
    // shows "(C30)".
    return Put(buffer, (L"(C" + std::to_wstring(form_->ProjectConcreteGrade(family)) + L")").c_str());
}

bool PSetting::SettingForm::Tong_Document::SetCellText(int column, int row, const wchar_t* text, int length) {
    if (column < 1 || column > 5) return false;
    const std::wstring value = TextOf(text, length);
    // Longer than 2 characters: the first "C" (or "c") with two digits gives the grade, else
    // only "按工程" (0, follow the project) is taken. A cut cell hands over no text.
    if (value.size() <= 2) return false;
    // Built once and searched for anywhere in the text, so "(C30)" gives 30 and makes an inherited
    // grade the floor's own. Two digits at most are read, which keeps stoi and the byte cast
    // within range.
    static const std::wregex kGrade(L"[cC](\\d{2})", std::regex::ECMAScript);
    std::wsmatch match;
    int grade = 0;
    if (std::regex_search(value, match, kGrade))
        grade = std::stoi(match[1].str());
    else if (value != L"按工程")
        return false;
    // C32 fails on the step and C70 on the upper bound. Grade 0 skips the test, as it means
    // following the project.
    if (grade != 0 && (grade < kLeastFloorGrade || grade > kMostFloorGrade || grade % kFloorGradeStep != 0))
        return false;

    // An edit inside the selection fills the whole selection with the grade; an edit outside it,
    // or without a grid, changes just its own cell.
    Range selection{};
    if (owner) owner->GetSelection(&selection);
    if (!selection.Contains(column, row)) selection = Range{row, 1, column, 1};
    bool pageChanged = false;
    for (int r = selection.firstRow; r <= selection.LastRow(); ++r) {
        sys::InBlockTable* floor = FloorAt(r);
        if (!floor) continue;
        // Clamped to the grade columns, so a selection that takes in the floor names leaves column
        // 0 alone.
        for (int c = std::max(selection.firstColumn, 1); c <= std::min(selection.LastColumn(), 5); ++c) {
            const int family = c + 1;
            floor->SetConcreteGrade(static_cast<std::size_t>(family), static_cast<std::uint8_t>(grade));
            // When the page is showing this very floor, its concrete rows hold a copy of the
            // grade, which must follow the floor record or the page would show the old value.
            if (form_->AtFloorScope() && floor == form_->ScopeFloor()) {
                form_->Concrete().Value(family).ownGrade = static_cast<std::uint8_t>(grade);
                pageChanged = true;
            }
        }
    }
    // Redrawn once after the loops, however many cells were filled.
    if (pageChanged) form_->Grid().Invalidate();
    return true;
}

void PSetting::SettingForm::Tong_Document::FillDropDown(int column, int, ui::ListBox* list) {
    // Each choice has at least three characters, as the setter demands. C25 and C65 are not listed
    // but are accepted when given as text.
    if (column >= 1) list->AddLines(L"C30\nC35\nC40\nC45\nC50\nC55\nC60\n按工程");
}
