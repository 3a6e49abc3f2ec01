// EnumFontFamiliesExW: the families and styles of the installed fonts, with the
// Windows face names the layer knows, by character set.
#include "platform/gdi/font.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/gdi/dc_object.h"
#include "platform/gdi/face_aliases.h"
#include "platform/gdi/font_map.h"
#include "platform/gdi/font_object.h"
#include "platform/gdi/text_engine.h"
#include "platform/kernel/error.h"
#include "platform/kernel/unicode_text.h"

using namespace platform::gdi;

namespace {

// One installed face as fontconfig describes it.
struct Face {
    std::vector<std::string> families; // the first is the family's usual name
    std::string style, fullName;
    int weight = FW_NORMAL;
    bool italic = false, mono = false, outline = true;
    // Holds at least one entry once charsetsOf has filled it, so addEntries has at least one
    // character set to consider for a listed face.
    std::vector<BYTE> charsets;
};

// Copies the string out, because the pattern owns it. A missing property or an index past the last
// value gives an empty string, which is what ends the family loop in listFaces.
std::string stringOf(FcPattern* p, const char* object, int index = 0) {
    FcChar8* s = nullptr;
    return FcPatternGetString(p, object, index, &s) == FcResultMatch && s ? reinterpret_cast<const char*>(s)
                                                                          : std::string();
}

// Only FcLangEqual counts as covering a language. Fontconfig gives a different answer when just
// the territory differs, so a font for zh-cn alone is not offered as CHINESEBIG5_CHARSET as well.
std::vector<BYTE> charsetsOf(FcPattern* p) {
    std::vector<BYTE> out;
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(p, FC_LANG, 0, &langs) == FcResultMatch && langs) {
        auto has = [&](const char* lang) {
            return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) == FcLangEqual;
        };
        if (has("en")) out.push_back(ANSI_CHARSET);
        if (has("zh-cn")) out.push_back(GB2312_CHARSET);
        if (has("zh-tw")) out.push_back(CHINESEBIG5_CHARSET);
    }
    if (out.empty()) out.push_back(SYMBOL_CHARSET);
    return out;
}

// The installed faces, those of one family when `family` is given; never the fonts this
// process added.
std::vector<Face> listFaces(const std::string* family) {
    std::vector<Face> faces;
    FcPattern* pat = FcPatternCreate();
    if (family) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family->c_str()));
    // The listed patterns carry only the properties named here. One left out would read as missing
    // below, and the face would silently get the default.
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FULLNAME, FC_FILE, FC_LANG, FC_SPACING,
                                       FC_WEIGHT, FC_SLANT, FC_OUTLINE, nullptr);
    FcFontSet* fs = ListInstalledFonts(pat, os);
    for (int i = 0; fs && i < fs->nfont; ++i) {
        FcPattern* p = fs->fonts[i];
        Face f;
        for (int k = 0;; ++k) {
            std::string name = stringOf(p, FC_FAMILY, k);
            if (name.empty()) break;
            f.families.push_back(name);
        }
        // collect groups faces by families.front(), so a face without a name must not get through.
        if (f.families.empty()) continue;
        f.style = stringOf(p, FC_STYLE);
        f.fullName = stringOf(p, FC_FULLNAME);
        // These defaults stand when the pattern lacks the property, since the getters write only
        // on a match.
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, spacing = FC_PROPORTIONAL;
        FcBool outline = FcTrue;
        FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(p, FC_SLANT, 0, &slant);
        FcPatternGetInteger(p, FC_SPACING, 0, &spacing);
        FcPatternGetBool(p, FC_OUTLINE, 0, &outline);
        // Fontconfig has its own weight scale, on which regular is 80 and bold 200; these become
        // 400 and 700. The clamp keeps the result between FW_THIN and FW_HEAVY.
        f.weight = std::clamp(FcWeightToOpenType(weight), 100, 900);
        // Oblique faces count as italic too.
        f.italic = slant != FC_SLANT_ROMAN;
        f.mono = spacing == FC_MONO;
        f.outline = outline != FcFalse;
        f.charsets = charsetsOf(p);
        faces.push_back(std::move(f));
    }
    if (fs) FcFontSetDestroy(fs);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return faces;
}

// The family fontconfig draws a Windows face name with, when it is one the alias rules accept.
std::string standIn(FcConfig* config, const FaceAlias& alias) {
    if (alias.substitute || alias.group == FaceGroup::None) return std::string();
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(alias.name));
    // FcFontMatch expects both substitutions to have run: the first applies the alias rules to the
    // name, the second fills in what the pattern leaves open.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pat, &result);
    std::string family = match ? stringOf(match, FC_FAMILY) : std::string();
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    const char* accepted[] = {"WenQuanYi Zen Hei", "Liberation Sans", "DejaVu Sans"};
    bool cjk = alias.group != FaceGroup::Latin;
    for (const char* a : accepted)
        if (family == a && (!cjk || family == accepted[0])) return family;
    return std::string();
}

bool sameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    return true;
}

std::wstring wide(const std::string& utf8) {
    return platform::FromUtf8(utf8);
}

// Cuts the name to size - 1 characters and always terminates it, so a 40-character name keeps 31
// in a field of LF_FACESIZE. size must be at least 1, or size - 1 wraps round.
void copyName(WCHAR* out, std::size_t size, const std::wstring& name) {
    std::size_t n = std::min(name.size(), size - 1);
    std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n), out);
    out[n] = 0;
}

const wchar_t* scriptName(BYTE charset) {
    switch (charset) {
    case ANSI_CHARSET:
        return L"Western";
    case GB2312_CHARSET:
        return L"CHINESE_GB2312";
    case CHINESEBIG5_CHARSET:
        return L"CHINESE_BIG5";
    default:
        return L"Symbol";
    }
}

DWORD codePageBit(BYTE charset) {
    switch (charset) {
    case ANSI_CHARSET:
        return 1u << 0;
    case GB2312_CHARSET:
        return 1u << 18;
    case CHINESEBIG5_CHARSET:
        return 1u << 20;
    default:
        return 1u << 31;
    }
}

// A self-contained copy of what one callback receives, so that it can be handed out after the GDI
// lock is released.
struct Entry {
    ENUMLOGFONTEXW elf{};
    NEWTEXTMETRICEXW ntm{};
    DWORD type = TRUETYPE_FONTTYPE;
};

// The metrics of a face name at a 16-pixel cell, realised once per name and style.
class MetricsCache {
public:
    const FontMetrics& Of(const LOGFONTW& lf) {
        // The character set is not part of the key, so a face listed under three character sets is
        // realised once. Height is missing too, which holds only while each caller asks for the
        // same one; addEntries uses 16.
        std::wstring key(lf.lfFaceName);
        key += L'/' + std::to_wstring(lf.lfWeight) + L'/' + std::to_wstring(lf.lfItalic);
        auto it = cache_.find(key);
        if (it == cache_.end()) it = cache_.emplace(key, RealizeFont(lf)->metrics).first;
        // The reference stays valid while more names are added, as std::map does not move its
        // elements.
        return it->second;
    }

private:
    std::map<std::wstring, FontMetrics> cache_;
};

void addEntries(const std::wstring& name, const Face& f, BYTE wanted, MetricsCache& metrics,
                std::vector<Entry>& out) {
    // The signature names every character set of the face, even those the filter leaves out:
    // English with simplified Chinese gives bits 0 and 18, 0x00040001.
    DWORD codePages = 0;
    for (BYTE cs : f.charsets)
        codePages |= codePageBit(cs);
    for (BYTE cs : f.charsets) {
        if (wanted != DEFAULT_CHARSET && cs != wanted) continue;
        Entry e;
        LOGFONTW& lf = e.elf.elfLogFont;
        lf.lfHeight = 16;
        lf.lfWeight = f.weight;
        lf.lfItalic = f.italic ? 1 : 0;
        lf.lfCharSet = cs;
        lf.lfOutPrecision = OUT_STROKE_PRECIS;
        lf.lfClipPrecision = CLIP_STROKE_PRECIS;
        lf.lfQuality = DRAFT_QUALITY;
        lf.lfPitchAndFamily =
            static_cast<BYTE>(f.mono ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_DONTCARE);
        copyName(lf.lfFaceName, LF_FACESIZE, name);
        // Name, height, weight and italic must be set by now, because the font is realised from
        // lf. The width can only follow, being read from the result.
        const FontMetrics& m = metrics.Of(lf);
        lf.lfWidth = m.aveCharWidth;
        copyName(e.elf.elfFullName, LF_FULLFACESIZE, f.fullName.empty() ? name : wide(f.fullName));
        copyName(e.elf.elfStyle, LF_FACESIZE, wide(f.style));
        copyName(e.elf.elfScript, LF_FACESIZE, scriptName(cs));

        TEXTMETRICW tm = TextMetricsOf(lf, m);
        // Despite its name, the Windows flag TMPF_FIXED_PITCH is set for variable-pitch fonts, so
        // a fixed-pitch face has to have it clear.
        if (f.mono) tm.tmPitchAndFamily &= static_cast<BYTE>(~TMPF_FIXED_PITCH);
        NEWTEXTMETRICW& n = e.ntm.ntmTm;
        static_assert(offsetof(NEWTEXTMETRICW, tmCharSet) == offsetof(TEXTMETRICW, tmCharSet));
        // Copies the shared leading fields up to and including tmCharSet, a single byte, hence the
        // + 1. The assertion above guards the matching layout this relies on.
        std::memcpy(&n, &tm, offsetof(TEXTMETRICW, tmCharSet) + 1);
        // Bold starts at 700, so an upright 600 face is reported as NTM_REGULAR, and a bold italic
        // one carries two flags.
        n.ntmFlags = (f.italic ? NTM_ITALIC : 0) | (f.weight >= FW_BOLD ? NTM_BOLD : 0) |
                     (!f.italic && f.weight < FW_BOLD ? NTM_REGULAR : 0);
        n.ntmSizeEM = static_cast<UINT>(m.unitsPerEm);
        n.ntmCellHeight = static_cast<UINT>(m.cellUnits);
        // Scales pixels back to design units: an average of 7 pixels at an em of 14 with 1000
        // units per em gives 500. An em of zero would divide by zero, so it answers 0.
        n.ntmAvgWidth = static_cast<UINT>(m.emSize > 0 ? m.aveCharWidth * m.unitsPerEm / m.emSize : 0);
        e.ntm.ntmFontSig.fsCsb[0] = codePages;
        e.type = f.outline ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
        out.push_back(e);
    }
}

// The regular face of a family, else its first.
const Face& regularOf(const std::vector<const Face*>& faces) {
    for (const Face* f : faces)
        if (!f->italic && f->weight == FW_NORMAL) return *f;
    // Needs a non-empty list; collect creates a family only when it has a face to put in it.
    return *faces.front();
}

std::vector<Entry> collect(const LOGFONTW& want) {
    std::vector<Entry> out;
    FcConfig* config = SharedFontConfig();
    if (!config) return out;
    MetricsCache metrics;
    // A face name may fill all 32 characters without a terminator, so the length is bounded by the
    // array.
    std::size_t n = 0;
    while (n < LF_FACESIZE && want.lfFaceName[n] != 0)
        ++n;
    std::wstring asked(want.lfFaceName, n);
    BYTE charset = want.lfCharSet;

    if (!asked.empty()) {
        std::string utf8 = platform::ToUtf8(asked);
        std::vector<Face> faces = listFaces(&utf8);
        std::wstring name = asked;
        if (faces.empty()) {
            // A Windows face name: the styles of its stand-in, under the name asked.
            for (std::size_t i = 0; i < FaceAliasCount() && faces.empty(); ++i) {
                const FaceAlias& a = FaceAliases()[i];
                if (!sameName(asked, wide(a.name))) continue;
                std::string family = standIn(config, a);
                if (family.empty()) break;
                faces = listFaces(&family);
                name = wide(a.name);
            }
        } else {
            // Reports the font's own spelling: "liberation sans" is listed as "Liberation Sans".
            // If no family name of the first face compares equal, the name stays as asked.
            for (const std::string& fam : faces.front().families)
                if (sameName(asked, wide(fam))) name = wide(fam);
        }
        for (const Face& f : faces)
            addEntries(name, f, charset, metrics, out);
        return out;
    }

    // The map points into `faces`, which must not grow or be reordered once the pointers are
    // taken.
    std::map<std::string, std::vector<const Face*>> families;
    std::vector<Face> faces = listFaces(nullptr);
    for (const Face& f : faces)
        families[f.families.front()].push_back(&f);
    // One face speaks for the whole family, so the family is listed under the character sets of
    // that face only.
    for (const auto& [family, members] : families)
        addEntries(wide(family), regularOf(members), charset, metrics, out);
    for (std::size_t i = 0; i < FaceAliasCount(); ++i) {
        const FaceAlias& a = FaceAliases()[i];
        if (families.count(a.name)) continue; // a real font of that name is listed already
        std::string family = standIn(config, a);
        // An empty answer from standIn finds nothing here, since no family is stored under an
        // empty name.
        auto it = families.find(family);
        if (it != families.end()) addEntries(wide(a.name), regularOf(it->second), charset, metrics, out);
    }
    return out;
}

} // namespace

extern "C" {

PLATFORM_API int WINAPI EnumFontFamiliesExW(HDC hdc, LPLOGFONTW lpLogfont, FONTENUMPROCW lpProc,
                                            LPARAM lParam, DWORD dwFlags) {
    std::vector<Entry> entries;
    {
        // The lock covers the DC lookup and all fontconfig and pango work, and ends with this
        // block, before the first callback.
        GdiGuard guard(GdiLock());
        if (!LookupDc(hdc) || lpLogfont == nullptr || lpProc == nullptr || dwFlags != 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        entries = collect(*lpLogfont);
    }
    int last = 1;
    for (const Entry& e : entries) {
        // Both pointers address the first member of a larger structure, so the callback can cast
        // them back to ENUMLOGFONTEXW and NEWTEXTMETRICEXW. They point into `entries` and are good
        // only during the enumeration.
        last = lpProc(&e.elf.elfLogFont, reinterpret_cast<const TEXTMETRICW*>(&e.ntm), e.type, lParam);
        if (last == 0) break;
    }
    return last;
}

} // extern "C"
