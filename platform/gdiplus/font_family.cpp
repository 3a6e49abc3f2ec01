// Font families and collections on fontconfig.
#include "platform/gdiplus/font_family.h"

#include <cmath>
#include <cwctype>

#include "platform/gdi/gdi_object_table.h"
#include "platform/gdiplus/font_engine.h"

namespace Gdiplus {

namespace {

// Keeps the family names of installed and private collections and turns a name into a family the
// text engine can draw. Collection queries call Refresh before reading families_: the installed
// collection reloads its list there, while a private one keeps what was added. A FontFamily pairs
// a name with the face ResolveFamily finds; an empty face marks it unavailable and makes its
// ascent, descent and line spacing zero. Failures stay in lastStatus_ until GetLastStatus reads
// and resets it.
bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    return true;
}

UINT16 Design(double perEm) {
    // An ascent of 0.905 gives 1853.44, rounded to 1853. The clamp comes before the cast because
    // converting a double outside the range of UINT16 is undefined.
    double v = std::round(perEm * 2048.0);
    return static_cast<UINT16>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

} // namespace

// ---- collections ------------------------------------------------------------------------

FontCollection::FontCollection() = default;
FontCollection::~FontCollection() = default;

Status FontCollection::SetStatus(Status s) const {
    // Success is not recorded, so an earlier failure stays readable after later calls that work.
    if (s != Ok)
        lastStatus_ = s;
    return s;
}

Status FontCollection::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

INT FontCollection::GetFamilyCount() const {
    Refresh();
    return static_cast<INT>(families_.size());
}

Status FontCollection::GetFamilies(INT numSought, FontFamily* gpfamilies, INT* numFound) const {
    if (!gpfamilies || !numFound || numSought <= 0)
        return SetStatus(InvalidParameter);
    Refresh();
    INT n = 0;
    for (const std::wstring& name : families_) {
        if (n >= numSought)
            break;
        FontFamily f;
        f.name_ = name;
        // A name that resolves to no face still fills a slot, as a family whose IsAvailable is
        // false, so the result agrees with the names listed.
        auto face = platform::gdiplus::ResolveFamily(name);
        f.face_ = face ? *face : std::string();
        gpfamilies[n++] = f;
    }
    *numFound = n;
    return Ok;
}

bool FontCollection::Holds(const std::wstring& name, std::wstring* spelled) const {
    Refresh();
    for (const std::wstring& f : families_)
        if (SameIgnoringCase(f, name)) {
            // Written only on a match; on false the caller's string is unchanged.
            if (spelled)
                *spelled = f;
            return true;
        }
    return false;
}

InstalledFontCollection::InstalledFontCollection() = default;
InstalledFontCollection::~InstalledFontCollection() = default;

// Replaces the whole list on each query, so newly listed fonts show up, but references into
// families_ do not survive a call to Holds or GetFamilyCount.
void InstalledFontCollection::Refresh() const { families_ = platform::gdiplus::InstalledFamilies(); }

PrivateFontCollection::PrivateFontCollection() = default;
PrivateFontCollection::~PrivateFontCollection() = default;

Status PrivateFontCollection::AddFontFile(const WCHAR* filename) {
    if (!filename)
        return SetStatus(InvalidParameter);
    std::vector<std::wstring> added;
    Status s = platform::gdiplus::AddPrivateFontFile(filename, &added);
    if (s != Ok)
        return SetStatus(s);
    // Adding the same font again succeeds without a second entry, since Holds compares names
    // ignoring case.
    for (const std::wstring& f : added)
        if (!Holds(f, nullptr))
            families_.push_back(f);
    return Ok;
}

Status PrivateFontCollection::AddMemoryFont(const void* memory, INT length) {
    // The sign is checked before the cast to size_t, which would turn -1 into a huge length.
    if (!memory || length <= 0)
        return SetStatus(InvalidParameter);
    std::vector<std::wstring> added;
    Status s = platform::gdiplus::AddPrivateFontData(memory, static_cast<std::size_t>(length), &added);
    if (s != Ok)
        return SetStatus(s);
    for (const std::wstring& f : added)
        if (!Holds(f, nullptr))
            families_.push_back(f);
    return Ok;
}

// ---- families ---------------------------------------------------------------------------

FontFamily::FontFamily() = default;

FontFamily::FontFamily(const WCHAR* name, const FontCollection* fontCollection) {
    if (!name || !*name) {
        lastStatus_ = InvalidParameter;
        return;
    }
    name_ = name;
    if (fontCollection) {
        std::wstring spelled;
        // A collection restricts the search to its own names. Without one, ResolveFamily also
        // finds private fonts added anywhere in the process.
        if (!fontCollection->Holds(name_, &spelled)) {
            lastStatus_ = FontFamilyNotFound;
            return;
        }
        name_ = spelled;
    }
    auto face = platform::gdiplus::ResolveFamily(name_);
    if (!face) {
        lastStatus_ = FontFamilyNotFound;
        return;
    }
    // Assigned last, so each early return leaves the family unavailable, even where name_ is
    // already set.
    face_ = *face;
}

FontFamily::~FontFamily() = default;

Status FontFamily::SetStatus(Status s) const {
    if (s != Ok)
        lastStatus_ = s;
    return s;
}

Status FontFamily::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

const FontFamily* FontFamily::GenericSansSerif() {
    // Resolved once, on first use, and shared from then on. The pointer is borrowed: callers copy
    // the family and must not delete it.
    static const FontFamily f(platform::gdiplus::GenericFamilyName(0).c_str());
    return &f;
}

const FontFamily* FontFamily::GenericSerif() {
    static const FontFamily f(platform::gdiplus::GenericFamilyName(1).c_str());
    return &f;
}

const FontFamily* FontFamily::GenericMonospace() {
    static const FontFamily f(platform::gdiplus::GenericFamilyName(2).c_str());
    return &f;
}

FontFamily* FontFamily::Clone() const { return new FontFamily(*this); }

Status FontFamily::GetFamilyName(WCHAR name[LF_FACESIZE], LANGID) const {
    if (!name)
        return SetStatus(InvalidParameter);
    // Keeps room for the terminator: a name of 40 characters is cut to 31. The caller's array must
    // hold LF_FACESIZE elements.
    size_t n = std::min<size_t>(name_.size(), LF_FACESIZE - 1);
    for (size_t i = 0; i < n; ++i)
        name[i] = name_[i];
    name[n] = 0;
    return Ok;
}

// The style is ignored: an available family reports every style as available.
BOOL FontFamily::IsStyleAvailable(INT) const { return IsAvailable(); }

// Must equal the factor in Design, or the ratio of ascent, descent and spacing to the em would be
// wrong.
UINT16 FontFamily::GetEmHeight(INT) const { return 2048; }

UINT16 FontFamily::GetCellAscent(INT style) const {
    return IsAvailable() ? Design(platform::gdiplus::MetricsOf(face_, style).ascent) : 0;
}

UINT16 FontFamily::GetCellDescent(INT style) const {
    return IsAvailable() ? Design(platform::gdiplus::MetricsOf(face_, style).descent) : 0;
}

UINT16 FontFamily::GetLineSpacing(INT style) const {
    // With the default spacing of 1.15, used when a face cannot be loaded, this gives 2355.
    return IsAvailable() ? Design(platform::gdiplus::MetricsOf(face_, style).lineSpacing) : 0;
}

} // namespace Gdiplus
