// A span's place in its beam and its display name (第2跨, 左悬挑).
#include <cstdio>
#include <cwchar>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"

namespace korvath {

int BeamSpanModel::EndKind(const ZrdFoucs* beam) const
{
    if (GetSpanKind() != SpanKind::Unclassified) return 3;
    if (beam == nullptr) return 3;
    int index = -1;
    beam->IndexOfSpan(this, &index);
    if (index == 0) return 1;
    if (index >= 0 && index == beam->SpanCount() - 1) return 2;
    return 3;
}

int BeamSpanModel::SpanName(std::wstring& out, const ZrdFoucs* beam, int index) const
{
    const SpanKind kind = GetSpanKind();
    if (kind == SpanKind::LeftCantilever) {
        out = L"左悬挑";
    } else if (kind == SpanKind::RightCantilever) {
        out = L"右悬挑";
    } else {
        if (index == -1 && beam != nullptr) beam->IndexOfSpan(this, &index);
        // Ordinary spans are numbered from the first one after a left cantilever; spans the
        // calculator has not yet classified keep their plain position.
        if (kind == SpanKind::Ordinary && index > 0 && beam != nullptr) {
            const BeamSpanModel* first = beam->GetSpan(0);
            if (first != nullptr && first->GetSpanKind() == SpanKind::LeftCantilever) --index;
        }
        wchar_t text[16] = {};
        std::swprintf(text, 16, L"第%lld跨", static_cast<long long>(index) + 1);
        out = text;
    }
    if (out.size() > 9) out.resize(9);
    return static_cast<int>(out.size());
}

} // namespace korvath
