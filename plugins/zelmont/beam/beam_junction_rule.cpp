#include "plugins/zelmont/beam/beam_junction_rule.h"

#include <cmath>
#include <cwctype>

namespace zelmont {

namespace {

// Axes closer than this (mm) count as one place: drawing the same beam twice differs by less.
constexpr double kSamePlace = 1.0;

// -1 when a comes first, 1 when b does, 0 when they are within the tolerance.
int Compare(double a, double b, double tolerance) {
    if (a < b - tolerance) return -1;
    if (b < a - tolerance) return 1;
    return 0;
}

} // namespace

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

bool KeepsJunctionBefore(const JunctionParty& a, const JunctionParty& b) {
    const sys::Point2d ma = sys::Point2d::MidPoint(a.start, a.end);
    const sys::Point2d mb = sys::Point2d::MidPoint(b.start, b.end);
    if (const int c = Compare(ma.x, mb.x, kSamePlace)) return c < 0;
    if (const int c = Compare(ma.y, mb.y, kSamePlace)) return c < 0;
    // Crossing at their middles: the one nearer the x direction runs through.
    const sys::Point2d da = a.end - a.start;
    const sys::Point2d db = b.end - b.start;
    const double la = da.Length(), lb = db.Length();
    if (la > 0 && lb > 0) {
        if (const int c = Compare(std::fabs(db.x) / lb, std::fabs(da.x) / la, 1e-9)) return c < 0;
    }
    // One beam drawn on top of another: no geometry tells them apart.
    return a.handle < b.handle;
}

bool YieldsAtJunction(const JunctionParty& self, const JunctionParty& other) {
    if (SectionIsSmaller(self.section, other.section)) return true;
    if (SectionIsSmaller(other.section, self.section)) return false;
    if (self.frameBeam != other.frameBeam) return other.frameBeam;
    if (self.endsInOther != other.endsInOther) return self.endsInOther;
    return KeepsJunctionBefore(other, self);
}

} // namespace zelmont
