// The Windows face names and their stand-ins, shared by GDI, DirectWrite and GDI+.
#include "platform/gdi/face_aliases.h"

#include <iterator>

namespace platform::gdi {

namespace {

constexpr const char* kZenHei = "WenQuanYi Zen Hei";
constexpr const char* kSans = "DejaVu Sans";
constexpr const char* kSerif = "DejaVu Serif";
constexpr const char* kMono = "DejaVu Sans Mono";

// GDI+ draws "MS Shell Dlg" with a Latin face, where GDI and DirectWrite keep SimSun's cell
// for it (dialogs are laid out in it); some names are known to one side only.
constexpr FaceAlias kAliases[] = {
    {"宋体", FaceGroup::SimSunCell, kZenHei},
    {"SimSun", FaceGroup::SimSunCell, kZenHei},
    {"新宋体", FaceGroup::SimSunCell, kZenHei},
    {"NSimSun", FaceGroup::SimSunCell, kZenHei},
    {"黑体", FaceGroup::SimSunCell, kZenHei},
    {"SimHei", FaceGroup::SimSunCell, kZenHei},
    {"MS Shell Dlg", FaceGroup::SimSunCell, kSans, true},
    {"MS Shell Dlg 2", FaceGroup::SimSunCell, kSans, true},
    {"微软雅黑", FaceGroup::Cjk, kZenHei},
    {"Microsoft YaHei", FaceGroup::Cjk, kZenHei},
    {"Microsoft YaHei UI", FaceGroup::None, kZenHei},
    {"等线", FaceGroup::Cjk, kZenHei},
    {"DengXian", FaceGroup::Cjk, kZenHei},
    {"仿宋", FaceGroup::Cjk, kZenHei},
    {"FangSong", FaceGroup::Cjk, nullptr},
    {"楷体", FaceGroup::Cjk, kZenHei},
    {"KaiTi", FaceGroup::Cjk, nullptr},
    {"Arial", FaceGroup::Latin, kSans},
    {"Tahoma", FaceGroup::Latin, kSans},
    {"Segoe UI", FaceGroup::Latin, kSans},
    {"Microsoft Sans Serif", FaceGroup::Latin, kSans},
    {"MS Sans Serif", FaceGroup::Latin, nullptr},
    {"Verdana", FaceGroup::Latin, nullptr},
    {"Times New Roman", FaceGroup::None, kSerif},
    {"Courier New", FaceGroup::None, kMono},
    {"Consolas", FaceGroup::None, kMono},
};

bool SameAsciiCaseless(const std::string& a, const char* b) {
    const std::size_t n = std::char_traits<char>::length(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace

const FaceAlias* FaceAliases() {
    return kAliases;
}

std::size_t FaceAliasCount() {
    return std::size(kAliases);
}

std::string FontconfigAliasRules() {
    std::string xml;
    const char* cjk = "<string>WenQuanYi Zen Hei</string>";
    const char* latin = "<string>Liberation Sans</string><string>DejaVu Sans</string>"
                        "<string>WenQuanYi Zen Hei</string>";
    // Only the face asked for is replaced: fontconfig's generic families list Windows faces
    // too ("Arial" among the sans-serif ones), and a stand-in bound strongly there would
    // outrank the language's own fonts in every fallback.
    // The rules go in group order (SimSun's cell, other CJK, Latin).
    for (FaceGroup group : {FaceGroup::SimSunCell, FaceGroup::Cjk, FaceGroup::Latin}) {
        for (const FaceAlias& a : kAliases) {
            if (a.group != group) continue;
            xml += "<match target=\"pattern\"><test qual=\"first\" name=\"family\"><string>";
            xml += a.name;
            xml += "</string></test><edit name=\"family\" mode=\"append\" binding=\"strong\">";
            xml += group == FaceGroup::Latin ? latin : cjk;
            xml += "</edit></match>";
        }
    }
    return xml;
}

bool StandsForSimSun(const std::string& face) {
    for (const FaceAlias& a : kAliases)
        if (a.group == FaceGroup::SimSunCell && SameAsciiCaseless(face, a.name)) return true;
    return false;
}

} // namespace platform::gdi
