// A settings row that holds a text: a buffer of 60 characters, of which entries keep at most
// 39 (the anchorage words of row 87 up to 59). Longer entries are cut, never written past.
#pragma once

#include "plugins/korvath/settings/common_node.h"

namespace korvath {

class CommonTextNode : public CommonNode {
public:
    static constexpr int kCapacity = 60;
    static constexpr int kEntryLimit = 39;

    CommonTextNode(const wchar_t* text, int id);

    void SetText(const wchar_t* text);
    const wchar_t* text() const { return text_; }

    int FormatValue(wchar_t* buffer) override;
    bool ParseValue(const wchar_t* text) override;

    // The width condition of row 10 ("W<=350 C6,W>350 C8") in its stored form; empty when
    // the entry holds no clause that reads.
    static std::wstring ParseTableCondition(const wchar_t* entry);
    // The anchorage words of row 87: three words joined by single blanks, else the first.
    static std::wstring ParseAnchorWords(const wchar_t* entry);

private:
    void Store(const std::wstring& text, int limit);

    wchar_t text_[kCapacity] = {};
};

} // namespace korvath
