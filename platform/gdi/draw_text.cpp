// DrawTextW: lines, word wrapping, alignment in a rectangle, prefixes and ellipsis.
//
// Lines end at CR, LF or CR LF (a break at the very end starts no further line) unless
// DT_SINGLELINE; DT_WORDBREAK wraps where the Unicode line-breaking rules allow (between
// words, and between CJK characters), drops the spaces at a wrap, and lets a word wider than
// the rectangle stand alone on its line (DT_CALCRECT then widens the rectangle). The line
// pitch is the font's cell height (plus its external leading with DT_EXTERNALLEADING).
#include "platform/gdi/text.h"

#include <algorithm>
#include <string>

#include "platform/gdi/raster.h"
#include "platform/gdi/text_draw.h"
#include "platform/gdi/text_engine.h"

using namespace platform::gdi;

namespace {

struct Line {
    std::wstring text;
    std::vector<std::size_t> marks; // code points underlined as prefixes
    int width = 0;
};

// '&' marks the next character; "&&" is one '&'.
void stripPrefixes(std::wstring_view in, std::wstring& out, std::vector<std::size_t>& marks) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == L'&' && i + 1 < in.size()) {
            ++i;
            if (in[i] != L'&') marks.push_back(out.size());
        } else if (in[i] == L'&') {
            continue; // a lone '&' at the end shows nothing
        }
        out.push_back(in[i]);
    }
}

bool isSpace(wchar_t c) {
    return c == L' ' || c == 0x3000;
}

std::vector<std::size_t> marksIn(const std::vector<std::size_t>& marks, std::size_t from, std::size_t to) {
    std::vector<std::size_t> out;
    for (std::size_t m : marks)
        if (m >= from && m < to) out.push_back(m - from);
    return out;
}

void wrap(RealizedFont& rf, const std::wstring& para, const std::vector<std::size_t>& marks, long long limit,
          std::vector<Line>& lines) {
    std::size_t n = para.size();
    std::vector<bool> breaks = BreakOpportunities(para);
    std::vector<int> x(n + 1);
    {
        TextLine whole(rf, para);
        for (std::size_t i = 0; i <= n; ++i)
            x[i] = whole.XAt(i);
    }
    std::size_t start = 0;
    while (start < n) {
        std::size_t best = 0, bestEnd = 0;
        for (std::size_t e = start + 1; e <= n; ++e) {
            if (e < n && !breaks[e]) continue;
            std::size_t te = e;
            while (te > start && isSpace(para[te - 1]))
                --te;
            bool fits = x[te] - x[start] <= limit;
            if (fits || best == 0) {
                best = e;
                bestEnd = te;
            }
            if (!fits) break;
        }
        Line line;
        line.text = para.substr(start, bestEnd - start);
        line.marks = marksIn(marks, start, bestEnd);
        lines.push_back(std::move(line));
        start = best;
        while (start < n && isSpace(para[start]))
            ++start;
    }
}

// Cuts a line to fit `limit` with "..." after what is kept.
void ellipsize(RealizedFont& rf, Line& line, long long limit) {
    TextLine whole(rf, line.text);
    if (whole.Width() <= limit) return;
    const std::wstring dots = L"...";
    int dotsWidth = TextLine(rf, dots).Width();
    std::size_t keep = line.text.size();
    while (keep > 0 && whole.XAt(keep) + dotsWidth > limit)
        --keep;
    line.text = line.text.substr(0, keep) + dots;
    std::erase_if(line.marks, [keep](std::size_t m) { return m >= keep; });
}

} // namespace

extern "C" {

PLATFORM_API int WINAPI DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || !dc->state.font || lprc == nullptr || (lpchText == nullptr && cchText != 0)) return 0;
    std::wstring_view text = TextOf(lpchText, cchText);
    RealizedFont& rf = dc->state.font->Realized();
    const FontMetrics& m = rf.metrics;
    int pitch = m.height + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);
    long long rectW = static_cast<long long>(lprc->right) - lprc->left;
    long long rectH = static_cast<long long>(lprc->bottom) - lprc->top;

    std::wstring shown;
    std::vector<std::size_t> marks;
    if (format & DT_NOPREFIX)
        shown.assign(text);
    else
        stripPrefixes(text, shown, marks);
    if (format & DT_HIDEPREFIX) marks.clear();

    // Paragraphs, then lines.
    std::vector<Line> lines;
    bool single = (format & DT_SINGLELINE) != 0;
    std::size_t start = 0;
    while (start < shown.size()) {
        std::size_t end = start;
        if (!single)
            while (end < shown.size() && shown[end] != L'\r' && shown[end] != L'\n')
                ++end;
        else
            end = shown.size();
        std::wstring para = shown.substr(start, end - start);
        std::vector<std::size_t> paraMarks = marksIn(marks, start, end);
        if ((format & DT_WORDBREAK) && !single && !para.empty()) {
            wrap(rf, para, paraMarks, rectW, lines);
        } else {
            Line line;
            line.text = std::move(para);
            line.marks = std::move(paraMarks);
            lines.push_back(std::move(line));
        }
        if (end < shown.size() && shown[end] == L'\r' && end + 1 < shown.size() && shown[end + 1] == L'\n')
            ++end;
        start = end + 1;
    }

    int widest = 0;
    for (Line& line : lines) {
        if (format & DT_END_ELLIPSIS) ellipsize(rf, line, rectW);
        line.width = TextLine(rf, line.text).Width();
        widest = std::max(widest, line.width);
    }
    int height = static_cast<int>(lines.size()) * pitch;

    if (format & DT_CALCRECT) {
        lprc->right = ClampCoord(static_cast<long long>(lprc->left) + widest);
        lprc->bottom = ClampCoord(static_cast<long long>(lprc->top) + height);
        return height;
    }

    long long y = lprc->top;
    if (single && (format & DT_VCENTER))
        y = lprc->top + (rectH - pitch) / 2;
    else if (single && (format & DT_BOTTOM))
        y = static_cast<long long>(lprc->bottom) - pitch;

    RECT clip = SurfaceRect(*dc, lprc->left, lprc->top, lprc->right, lprc->bottom);
    TextLineStyle style;
    style.opaqueCell = dc->state.bkMode == OPAQUE && !(format & DT_PREFIXONLY);
    style.clip = (format & DT_NOCLIP) ? nullptr : &clip;
    style.textVisible = !(format & DT_PREFIXONLY);
    long long lineY = y;
    for (const Line& line : lines) {
        long long x = lprc->left;
        if (format & DT_CENTER)
            x = lprc->left + (rectW - line.width) / 2;
        else if (format & DT_RIGHT)
            x = static_cast<long long>(lprc->right) - line.width;
        style.marked = line.marks.empty() ? nullptr : &line.marks;
        DrawTextLineAt(*dc, line.text, ClampCoord(x), ClampCoord(lineY), style);
        lineY += pitch;
    }
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) return static_cast<int>(y - lprc->top + pitch);
    return height;
}

} // extern "C"
