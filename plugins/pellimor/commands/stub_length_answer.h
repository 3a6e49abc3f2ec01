// pellimor::StubLengthAnswer: what the stub-length command makes of its prompt text: two fixed
// stub lengths (low, high) typed as "1000,500", or an expression in b (the column bottom's
// elevation in metres) and H (the bar's current stub length) that gives a change.
#pragma once

#include <optional>
#include <string>

namespace pellimor {

// The module-wide stub lengths in mm, remembered between runs while the module is loaded.
struct StubLengths {
    int low = 750;
    int high = 1500;
    // "选择钢筋%d,%d" with the low and high values.
    std::wstring Prompt() const;
};

class StubLengthAnswer {
public:
    // Fixed mode when text holds two digit runs joined by a comma (the first occurrence):
    // they become lengths.low and lengths.high. Otherwise the text must evaluate with b = 100
    // and H = 100; nullopt (lengths unchanged) when it does not.
    static std::optional<StubLengthAnswer> Interpret(const std::wstring& text, StubLengths& lengths);

    bool IsFixed() const { return fixed_; }
    // The length along the column for a bar: the fixed low or high value, or the expression's
    // change for b and H; nullopt when the expression does not evaluate for them.
    std::optional<double> Length(bool highStub, double bottomElevationMetres, double stub) const;
    // The bar's new bottom level from the vertical part of Length: a fixed length counts from
    // the column bottom, an expression's change from the bar's current bottom.
    double NewBottom(double bottom, double bottomOffset, double vertical) const;

private:
    StubLengthAnswer(bool fixed, std::wstring text, StubLengths lengths)
        : fixed_(fixed), text_(std::move(text)), lengths_(lengths) {}

    bool fixed_;
    std::wstring text_;
    StubLengths lengths_;
};

} // namespace pellimor
