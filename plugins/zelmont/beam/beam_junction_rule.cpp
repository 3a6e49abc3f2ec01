#include "plugins/zelmont/beam/beam_junction_rule.h"

#include <cwctype>

namespace zelmont {

bool SectionIsSmaller(const BeamFormSection& a, const BeamFormSection& b) {
    if (a.MaxHeight() != b.MaxHeight()) return a.MaxHeight() < b.MaxHeight();
    return a.width < b.width;
}

bool IsFrameBeamName(const std::wstring& name) {
    std::wstring letters;
    for (wchar_t c : name) {
        const bool letter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
        if (!letter) break;
        letters.push_back(static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))));
    }
    return letters == L"KL" || letters == L"WKL" || letters == L"KZL";
}

bool YieldsAtJunction(const JunctionParty& self, const JunctionParty& other) {
    if (SectionIsSmaller(self.section, other.section)) return true;
    if (SectionIsSmaller(other.section, self.section)) return false;
    if (self.frameBeam != other.frameBeam) return other.frameBeam;
    if (self.endsInOther != other.endsInOther) return self.endsInOther;
    // Both end there: a corner, where each beam keeps its own end.
    if (self.endsInOther) return false;
    return other.handle < self.handle;
}

} // namespace zelmont
