// The value texts of the project column settings' schematics and what an edit of one stores.
#include <cfloat>
#include <climits>
#include <cwchar>
#include <string>

#include "platform/windows.h"
#include "plugins/pellimor/forms/zhu_setting.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace pellimor {

namespace {

// Texts and numbers of a schematic, in the page's buffer and in 8-bit bytes.
constexpr std::size_t kValueCharacters = 19;
// Counts the text without its terminating zero.
constexpr int kValueBytes = 19;

// The field behind (kind, id): a text or a number, null for none.
struct Field {
    std::wstring* text = nullptr;
    std::int32_t* number = nullptr;
};

// The key's two digits are kind and id, so an id has to stay below 10: kind 4 with id 3 gives 43,
// the columnTopCover number. Kind 5 reaches into c, the other kinds into r. The pointers refer to
// the caller's objects, so a write through them changes the settings directly.
Field FieldOf(ColumnProjectSettings& r, RenFangSettings& c, int kind, int id) {
    switch (kind * 10 + id) {
    case 11:
        return {&r.columnHook, nullptr};
    case 12:
        return {&r.hiddenColumnHook, nullptr};
    case 13:
        return {&r.hiddenNonCornerAnchor, nullptr};
    case 14:
        return {nullptr, &r.foundationBottomCover};
    case 21:
        return {&r.beamColumnHook, nullptr};
    case 22:
        return {nullptr, &r.beamColumnCover};
    case 31:
        return {&r.sectionChangeHook, nullptr};
    case 32:
        return {&r.hiddenSectionChangeHook, nullptr};
    case 33:
        return {&r.sectionChangeDowel, nullptr};
    case 34:
        return {&r.hiddenSectionChangeDowel, nullptr};
    case 35:
        return {&r.throughLength, nullptr};
    case 41:
        return {&r.columnTopHook, nullptr};
    case 42:
        return {&r.hiddenColumnTopHook, nullptr};
    case 43:
        return {nullptr, &r.columnTopCover};
    case 51:
        return {nullptr, &c.protectedInner};
    case 52:
        return {nullptr, &c.protectedOuter};
    case 53:
        return {nullptr, &c.lintelBottom};
    case 54:
        return {nullptr, &c.sillTop};
    case 55:
        return {nullptr, &c.sillBottom};
    case 56:
        return {nullptr, &c.lintelTop};
    case 57:
        return {nullptr, &c.ends};
    default:
        return {};
    }
}

// A length formula: at most 19 bytes in the 8-bit code page, evaluating with every
// variable 1.
bool IsLengthFormula(const wchar_t* text) {
    // With a length of -1 the count includes the terminating zero, and the null target only asks
    // for the size: 19 bytes of text come back as 20 and pass, 21 fails. A character that takes
    // two bytes in the code page counts twice. A result of 0 means the conversion failed.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0 || bytes - 1 > kValueBytes) return false;
    sys::ExpressionVariables variables;
    for (const char* name : {"H", "d", "LaE"})
        sys::SetExpressionVariable(variables, name, 1.0);
    // What counts is whether the text evaluates; the value is dropped, and DBL_MAX stands for
    // failure.
    return sys::EvaluateExpression(variables, text, &sys::ExpressionBuiltinFunction) != DBL_MAX;
}

} // namespace

// The buffer needs room for 20 wide characters, 19 plus the terminating zero. An unknown (kind,
// id) pair gives an empty text and 0.
int ZhuSetting::SettingForm::GetSchematicValue(int id, int kind, wchar_t* buffer) {
    if (buffer == nullptr) return 0;
    buffer[0] = 0;
    const Field field = FieldOf(working, covers, kind, id);
    std::wstring text;
    if (field.text != nullptr)
        text = *field.text;
    else if (field.number != nullptr)
        text = std::to_wstring(*field.number);
    text = text.substr(0, kValueCharacters);
    // wstring::copy writes no terminating zero, hence the line after it.
    text.copy(buffer, text.size());
    buffer[text.size()] = 0;
    return static_cast<int>(text.size());
}

// A text field keeps the formula itself, not its value. On false no field has changed.
bool ZhuSetting::SettingForm::SetSchematicValue(int id, const wchar_t* text, int kind) {
    const Field field = FieldOf(working, covers, kind, id);
    if (text == nullptr || (field.text == nullptr && field.number == nullptr) || !IsLengthFormula(text))
        return false;
    if (field.text != nullptr) {
        *field.text = text;
    } else {
        // Where long has 32 bits, as on Windows, wcstol already stops at the limits; the clamp
        // matters for a wider long.
        const long value = std::wcstol(text, nullptr, 10);
        *field.number = static_cast<std::int32_t>(value < INT32_MIN   ? INT32_MIN
                                                  : value > INT32_MAX ? INT32_MAX
                                                                      : value);
    }
    return true;
}

} // namespace pellimor
