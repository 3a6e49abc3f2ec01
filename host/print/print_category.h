#pragma once
// The print filter of the rebar list: the member families (柱, 梁, 板 ...) with their
// sub-kinds, each with a check mark. A member's display name "family:sub-kind" puts it under
// the family with that sub-kind; any other name is a family of its own.

#include <string>
#include <vector>

namespace host::print {

struct PrintSubKind {
    std::wstring name;
    bool checked = true;
};

struct PrintCategory {
    std::vector<PrintSubKind> subKinds;
    std::wstring name;
    bool checked = true;

    // The category of a member of that display name (null reads as "未知"), appended when
    // missing; a sub-kind in the name is added to it.
    static PrintCategory& ForMember(std::vector<PrintCategory>& categories, const wchar_t* displayName);
    // Adds a checked sub-kind unless the text is empty or one of that name (any case) exists.
    static void AddSubKind(PrintCategory& category, const std::wstring& text);
    // The member's category when the member may be printed, else null.
    static const PrintCategory* FindChecked(const std::vector<PrintCategory>& categories,
                                            const wchar_t* displayName);
    // True for an empty text and a text that names no sub-kind; else the sub-kind's mark.
    static bool IsSubKindChecked(const PrintCategory& category, const std::wstring& text);
};

// Compares two texts without regard to case.
bool SameTextNoCase(const std::wstring& a, const std::wstring& b);

} // namespace host::print
