// The in-situ notation (原位标注) of a beam span: bars over a support (beamyuanwei), the top
// middle with an optional elevation (beamyuanwei_top) and the bottom middle, which may repeat
// any concentrated item that differs for the span (beamyuanwei_bottom).
#pragma once

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plugins/korvath/notation/beam_notation.h"

namespace korvath::notation {

class beamyuanwei {
public:
    static constexpr std::size_t kTextCapacity = 29;

    beamyuanwei() = default;
    beamyuanwei(const beamyuanwei&) = default;
    beamyuanwei& operator=(const beamyuanwei&) = default;
    virtual ~beamyuanwei() = default;

    virtual bool IsEmpty() const { return text_.empty(); }

    const std::wstring& Text() const { return text_; }
    // The text copied into a caller buffer of `capacity` characters (cut to fit, terminated);
    // its length there.
    std::size_t GetText(wchar_t* buffer, std::size_t capacity) const;
    void SetText(std::wstring_view text) { text_ = text.substr(0, kTextCapacity); }
    bool operator!=(const beamyuanwei& other) const { return text_ != other.text_; }

    std::wstring Format(bool glyph) const;
    // Into a caller buffer of `capacity` characters, cut to fit and terminated; the
    // characters written.
    std::size_t Format(wchar_t* buffer, std::size_t capacity, bool glyph) const;
    // The Format text in place of what `out` held, in its storage (see RewrittenText).
    void FormatInto(std::wstring& out, bool glyph) const;
    // The first bar list of the text becomes the item's text; false when there is none.
    bool Parse(std::wstring_view text);

protected:
    // What Format writes; each item kind writes its own parts.
    virtual void WriteText(WideTextWriter& out, bool glyph) const;

    std::wstring text_;
};

class beamyuanwei_top final : public beamyuanwei {
public:
    static constexpr int kNoElevation = INT_MAX;

    bool IsEmpty() const override { return text_.empty() && elevation_ == kNoElevation; }
    int GetElevation() const { return elevation_; }
    void SetElevation(int millimetres) { elevation_ = millimetres; }
    bool operator!=(const beamyuanwei_top& other) const
    {
        return text_ != other.text_ || elevation_ != other.elevation_;
    }

    bool Parse(std::wstring_view text);

private:
    // The elevation ("+" when 0 or more, "+0.0" for 0), a line feed, then the text.
    void WriteText(WideTextWriter& out, bool glyph) const override;

    int elevation_ = kNoElevation;
};

class beamyuanwei_bottom final : public beamyuanwei, public fouces_bottom {
public:
    bool IsEmpty() const override { return text_.empty() && ItemsEmpty(); }
    bool operator!=(const beamyuanwei_bottom& other) const
    {
        return text_ != other.text_ || !(static_cast<const fouces_bottom&>(*this) == other);
    }

    // Items (a haunch may carry "L"/"R" and need no bars), then the first bar list.
    bool Parse(std::wstring_view text);
    void ListItems(std::vector<std::pair<int, std::wstring>>& out) const;

private:
    // Section, stirrups, text, side bars, tie bars, haunch, bent and diagonal bars, one a line.
    void WriteText(WideTextWriter& out, bool glyph) const override;
};

} // namespace korvath::notation
