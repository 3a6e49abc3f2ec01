// StirrupDescription: the stirrup counts of one span (or of several spans with the same
// spacings) as the rebar list shows them: "@100/200 1跨,2跨4+10+4".
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/bars/stirrup_set.h"

namespace korvath {

class StirrupDescription {
public:
    struct CountText {
        std::wstring counts; // "4+10+4"
        int locations = 1;
    };

    void Build(const std::wstring& label, const std::vector<StirrupCount>& entries, int locationCount);
    // Takes the other's label and counts when the spacing texts are equal.
    bool TryMerge(const StirrupDescription& other);
    void AppendText(std::wstring& out, bool first) const;

    const std::wstring& SpacingText() const { return spacing_; }

private:
    std::vector<std::wstring> labels_;
    std::wstring spacing_;
    std::vector<CountText> counts_;
};

} // namespace korvath
