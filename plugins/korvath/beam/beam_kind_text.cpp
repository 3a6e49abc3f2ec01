#include "plugins/korvath/beam/beam_kind_text.h"

namespace korvath {

namespace {

// The kind texts fit the 30-character fields older callers hold them in.
constexpr std::size_t kKindTextCapacity = 29;

} // namespace

int BeamKindText(BeamKind kind, std::wstring* out)
{
    out->clear();
    if (const wchar_t* text = BeamKindDisplayText(kind)) out->assign(std::wstring_view(text).substr(0, kKindTextCapacity));
    return static_cast<int>(out->size());
}

int BeamKindChoices(std::wstring* out, BeamKind automatic)
{
    std::wstring text;
    BeamKindText(automatic, &text);
    *out = L"自动识别【" + text + L"】\n";
    for (BeamKind kind = kBeamKindJL; kind <= kBeamKindQL; ++kind) {
        BeamKindText(kind, &text);
        *out += text;
        *out += L'\n';
    }
    return static_cast<int>(out->size());
}

} // namespace korvath
