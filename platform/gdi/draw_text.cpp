// DrawTextW and DrawTextExW: lines, word wrapping, tabs, margins, alignment in a rectangle,
// prefixes and the three kinds of ellipsis.
//
// Lines end at CR, LF or CR LF (a break at the very end starts no further line) unless
// DT_SINGLELINE; DT_WORDBREAK wraps where the Unicode line-breaking rules allow (between
// words, and between CJK characters), drops the spaces at a wrap, and lets a word wider than
// the rectangle stand alone on its line (DT_CALCRECT then widens the rectangle). The line
// pitch is the font's cell height (plus its external leading with DT_EXTERNALLEADING).
// With DT_EXPANDTABS a tab moves to the next multiple of the tab length (8 average character
// widths unless DT_TABSTOP or DRAWTEXTPARAMS say otherwise), counted from the line's start;
// without it a tab takes no room.
#include "platform/gdi/text.h"

#include <algorithm>
#include <string>

#include "platform/gdi/raster.h"
#include "platform/gdi/text_draw.h"
#include "platform/gdi/text_engine.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

constexpr UINT kTabStopBits = 0xFF00; // with DT_TABSTOP: the tab length, not flags

struct Line {
    std::wstring text;
    std::vector<std::size_t> marks; // code points underlined as prefixes
    std::size_t sourceEnd = 0;      // source characters up to the start of the next line
    int width = 0;
};

// Measures and places text with tabs expanded (or not).
struct Measure {
    RealizedFont& font;
    long long tab = 0; // pixels between tab stops; 0: tabs take no room

    // x[i]: where code point i starts, x[n]: the width.
    std::vector<long long> Positions(const std::wstring& text) const {
        std::vector<long long> x(text.size() + 1, 0);
        long long at = 0;
        std::size_t begin = 0;
        while (begin <= text.size()) {
            std::size_t end = tab > 0 ? text.find(L'\t', begin) : std::wstring::npos;
            if (end == std::wstring::npos) end = text.size();
            TextLine segment(font, std::wstring_view(text).substr(begin, end - begin));
            const std::vector<int> starts = segment.Starts();
            for (std::size_t i = begin; i <= end; ++i)
                x[i] = at + starts[i - begin];
            if (end == text.size()) break;
            at = (x[end] / tab + 1) * tab; // the tab itself reaches the next stop
            x[end + 1] = at;
            begin = end + 1;
        }
        return x;
    }
    int Width(const std::wstring& text) const {
        return static_cast<int>(std::min<long long>(Positions(text).back(), kCoordLimit));
    }
};

// '&' marks the next character; "&&" is one '&'. source[i] is where shown character i came from.
void stripPrefixes(std::wstring_view in, std::wstring& out, std::vector<std::size_t>& marks,
                   std::vector<std::size_t>& source) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == L'&' && i + 1 < in.size()) {
            ++i;
            if (in[i] != L'&') marks.push_back(out.size());
        } else if (in[i] == L'&') {
            continue; // a lone '&' at the end shows nothing
        }
        out.push_back(in[i]);
        source.push_back(i);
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

// Splits a paragraph into lines no wider than `limit`; answers where each line's successor
// begins (index into para), for counting the characters drawn.
void wrap(const Measure& measure, const std::wstring& para, const std::vector<std::size_t>& marks,
          long long limit, std::vector<Line>& lines, std::vector<std::size_t>& nexts) {
    std::size_t n = para.size();
    std::vector<bool> breaks = BreakOpportunities(para);
    std::vector<long long> x = measure.Positions(para);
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
        nexts.push_back(start);
    }
}

const std::wstring kDots = L"...";

// The longest start of the line that fits `limit` with "..." after it; `atWords` keeps whole
// words (when at least one fits).
void cutEnd(const Measure& measure, Line& line, long long limit, bool atWords) {
    std::vector<long long> x = measure.Positions(line.text);
    if (x.back() <= limit) return;
    long long dots = measure.Width(kDots);
    std::size_t keep = line.text.size();
    while (keep > 0 && x[keep] + dots > limit)
        --keep;
    if (atWords) {
        std::vector<bool> breaks = BreakOpportunities(line.text);
        // A word ends where a line may break or a space follows.
        std::size_t word = keep;
        while (word > 0 && !breaks[word] && !isSpace(line.text[word]))
            --word;
        while (word > 0 && isSpace(line.text[word - 1]))
            --word;
        if (word > 0) keep = word;
    }
    line.text = line.text.substr(0, keep) + kDots;
    std::erase_if(line.marks, [keep](std::size_t m) { return m >= keep; });
}

// Keeps the last part of a path whole: characters go from the end of what lies before its last
// separator, and "..." takes their place.
void cutPath(const Measure& measure, Line& line, long long limit) {
    if (measure.Width(line.text) <= limit) return;
    std::size_t sep = line.text.find_last_of(L"\\/");
    if (sep == std::wstring::npos || sep == 0) {
        cutEnd(measure, line, limit, false);
        return;
    }
    std::wstring head = line.text.substr(0, sep), tail = line.text.substr(sep);
    std::size_t keep = head.size();
    while (keep > 0 && measure.Width(head.substr(0, keep) + kDots + tail) > limit)
        --keep;
    line.text = head.substr(0, keep) + kDots + tail;
    line.marks.clear();
    if (keep == 0) cutEnd(measure, line, limit, false);
}

// Draws a line at logical (x, y), tab by tab when tabs are expanded.
void drawLine(DeviceContext& dc, const Measure& measure, const Line& line, long long x, long long y,
              TextLineStyle style) {
    if (measure.tab <= 0 || line.text.find(L'\t') == std::wstring::npos) {
        style.marked = line.marks.empty() ? nullptr : &line.marks;
        DrawTextLineAt(dc, line.text, ClampCoord(x), ClampCoord(y), style);
        return;
    }
    std::vector<long long> pos = measure.Positions(line.text);
    std::size_t begin = 0;
    while (begin <= line.text.size()) {
        std::size_t end = line.text.find(L'\t', begin);
        if (end == std::wstring::npos) end = line.text.size();
        std::vector<std::size_t> marks = marksIn(line.marks, begin, end);
        style.marked = marks.empty() ? nullptr : &marks;
        DrawTextLineAt(dc, std::wstring_view(line.text).substr(begin, end - begin),
                       ClampCoord(x + pos[begin]), ClampCoord(y), style);
        begin = end + 1;
    }
}

int drawText(HDC hdc, LPWSTR writable, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format,
             DRAWTEXTPARAMS* params) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || !dc->state.font || lprc == nullptr || (lpchText == nullptr && cchText != 0) ||
        (params && params->cbSize != sizeof(DRAWTEXTPARAMS))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::wstring_view text = TextOf(lpchText, cchText);
    RealizedFont& rf = dc->state.font->Realized();
    const FontMetrics& m = rf.metrics;

    long long tabChars = 8;
    if (format & DT_TABSTOP) {
        if (!params && ((format & kTabStopBits) >> 8) > 0) tabChars = (format & kTabStopBits) >> 8;
        format &= ~kTabStopBits;
    }
    if (params && params->iTabLength > 0) tabChars = params->iTabLength;
    Measure measure{rf, (format & DT_EXPANDTABS) ? tabChars * std::max(1, m.aveCharWidth) : 0};

    int pitch = m.height + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);
    long long leftMargin = params ? params->iLeftMargin : 0, rightMargin = params ? params->iRightMargin : 0;
    long long left = static_cast<long long>(lprc->left) + leftMargin;
    long long right = static_cast<long long>(lprc->right) - rightMargin;
    long long rectW = right - left;
    long long rectH = static_cast<long long>(lprc->bottom) - lprc->top;

    std::wstring shown;
    std::vector<std::size_t> marks, source;
    if (format & DT_NOPREFIX) {
        shown.assign(text);
        for (std::size_t i = 0; i < text.size(); ++i)
            source.push_back(i);
    } else {
        stripPrefixes(text, shown, marks, source);
    }
    if (format & DT_HIDEPREFIX) marks.clear();
    auto sourceOf = [&](std::size_t shownIndex) {
        return shownIndex < source.size() ? source[shownIndex] : text.size();
    };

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
        std::size_t next = end;
        if (next < shown.size() && shown[next] == L'\r' && next + 1 < shown.size() &&
            shown[next + 1] == L'\n')
            ++next;
        ++next;
        if ((format & DT_WORDBREAK) && !single && !para.empty()) {
            std::vector<std::size_t> nexts;
            std::size_t first = lines.size();
            wrap(measure, para, paraMarks, rectW, lines, nexts);
            for (std::size_t k = 0; k < nexts.size(); ++k)
                lines[first + k].sourceEnd = sourceOf(nexts[k] >= para.size() ? next : start + nexts[k]);
        } else {
            Line line;
            line.text = std::move(para);
            line.marks = std::move(paraMarks);
            line.sourceEnd = sourceOf(next);
            lines.push_back(std::move(line));
        }
        start = next;
    }

    bool cut = false;
    int widest = 0;
    for (Line& line : lines) {
        std::wstring before = line.text;
        if (format & DT_PATH_ELLIPSIS)
            cutPath(measure, line, rectW);
        else if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS))
            cutEnd(measure, line, rectW, !(format & DT_END_ELLIPSIS));
        cut = cut || line.text != before;
        line.width = measure.Width(line.text);
        widest = std::max(widest, line.width);
    }
    int height = static_cast<int>(lines.size()) * pitch;

    // The text as shown goes back to the caller's buffer, which has room for 4 more characters.
    if (writable && (format & DT_MODIFYSTRING) && (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) && cut &&
        lines.size() == 1 && lines[0].text.size() <= text.size() + 3) {
        std::copy(lines[0].text.begin(), lines[0].text.end(), writable);
        writable[lines[0].text.size()] = 0;
    }

    if (format & DT_CALCRECT) {
        lprc->right = ClampCoord(left + widest + rightMargin);
        lprc->bottom = ClampCoord(static_cast<long long>(lprc->top) + height);
        if (params) params->uiLengthDrawn = static_cast<UINT>(text.size());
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
    std::size_t drawn = 0; // source characters of the lines that begin inside the rectangle
    for (const Line& line : lines) {
        long long x = left;
        if (format & DT_CENTER)
            x = left + (rectW - line.width) / 2;
        else if (format & DT_RIGHT)
            x = right - line.width;
        drawLine(*dc, measure, line, x, lineY, style);
        if ((format & DT_NOCLIP) || lineY < lprc->bottom) drawn = line.sourceEnd;
        lineY += pitch;
    }
    if (params) params->uiLengthDrawn = static_cast<UINT>(std::min(drawn, text.size()));
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) return static_cast<int>(y - lprc->top + pitch);
    return height;
}

} // namespace

extern "C" {

PLATFORM_API int WINAPI DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format) {
    return drawText(hdc, nullptr, lpchText, cchText, lprc, format, nullptr);
}

PLATFORM_API int WINAPI DrawTextExW(HDC hdc, LPWSTR lpchText, int cchText, LPRECT lprc, UINT format,
                                    LPDRAWTEXTPARAMS lpdtp) {
    return drawText(hdc, lpchText, lpchText, cchText, lprc, format, lpdtp);
}

} // extern "C"
