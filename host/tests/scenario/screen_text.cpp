// scenario_screen_text: finds a text on a screenshot, the way a person reads the screen.
//
//   scenario_screen_text <screenshot.ppm> <text> [options]    one question
//   scenario_screen_text --serve                               questions on standard input
//
// options: --size px[,px...]  --cell  --bold  --face name  --region x,y,w,h  --threshold t  --all  --picture
//
// With --picture the "text" names a binary PPM of a picture (a button's image from the
// program's resources), looked for as it is, its magenta pixels (the transparent colour of
// the resource strips) left out of the comparison.
//
// The text is drawn with the program's own text drawing (the platform layer's GDI, on a
// memory DC, with the face the program asks for: "宋体" unless --face names another) at each
// pixel size given (11 to 16 when none is; with --cell the sizes are cell heights, as a program
// asks for a font with a positive height), and looked for on the screenshot (a binary PPM, as
// ImageMagick's "convert x.png ppm:" writes it) by normalised cross-correlation of the glyphs'
// coverage with the screen's brightness: the same glyphs in any colour on any plain background
// score near 1, dark on light or light on dark alike. Answers one line per match, best first,
// "x y width height score size" (the box of the text's ink on the screen); nothing scores
// the threshold (0.82 unless given): no line.
//
// One question exits 0 with a match, 1 without, 2 on bad arguments. Serving, each line of
// standard input is a question, its words separated by tabs (the screenshot, the text, then
// the options), and each answer ends with an empty line ("error" for a bad question); the
// last screenshot read is kept while its file stays the same. A line "--shot<TAB><path>"
// takes a screenshot of the display's root window into the path (a binary PPM) instead.
// Starting the layer's text drawing takes a while, so the step library (steps.py) keeps one
// server running. It reads no window of the program, only the screen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "host/tests/scenario/changed_squares.h"
#include "host/tests/scenario/root_shot.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"

namespace {

struct Gray {
    int width = 0;
    int height = 0;
    std::vector<float> pixels; // brightness 0..255, rows top first
    float At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct Match {
    int x, y, width, height;
    double score;
    int size;
};

void ToGray(const std::vector<unsigned char>& rgb, int w, int h, Gray* out) {
    out->width = w;
    out->height = h;
    out->pixels.resize(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < out->pixels.size(); ++i)
        out->pixels[i] = 0.299f * rgb[3 * i] + 0.587f * rgb[3 * i + 1] + 0.114f * rgb[3 * i + 2];
}

// A binary PPM (P6, maxval 255); false when the file is not one.
// `buffer` holds the file's pixels; kept by the caller, so that a poll's screenshots, all of one
// size, reuse one buffer.
bool ReadPpm(const char* path, std::vector<unsigned char>* buffer, int* width, int* height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string magic;
    in >> magic;
    auto next = [&](int* value) {
        in >> std::ws;
        while (in.peek() == '#') {
            std::string comment;
            std::getline(in, comment);
            in >> std::ws;
        }
        return static_cast<bool>(in >> *value);
    };
    int w = 0, h = 0, maxval = 0;
    if (magic != "P6" || !next(&w) || !next(&h) || !next(&maxval) || maxval != 255) return false;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    in.get();
    std::vector<unsigned char>& rgb = *buffer;
    rgb.resize(static_cast<std::size_t>(w) * h * 3);
    if (!in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()))) return false;
    *width = w;
    *height = h;
    return true;
}

// The coverage (0 paper .. 1 ink) of the text drawn black on white, cut to its ink.
struct Glyphs {
    int width = 0;
    int height = 0;
    std::vector<float> ink;
    std::vector<bool> used; // empty: every pixel counts
    int size = 0;
};

// A picture as it is drawn: its brightness as the "ink", its magenta pixels left out.
Glyphs LoadPicture(const std::string& path) {
    Glyphs g;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, maxval = 0;
    if (!(in >> magic >> w >> h >> maxval) || magic != "P6" || maxval != 255 || w <= 0 || h <= 0 || w > 512 ||
        h > 512)
        return g;
    in.get();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
    if (!in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()))) return g;
    g.width = w;
    g.height = h;
    g.size = h;
    g.ink.resize(static_cast<std::size_t>(w) * h);
    g.used.resize(g.ink.size());
    for (std::size_t i = 0; i < g.ink.size(); ++i) {
        const unsigned char r = rgb[3 * i], gr = rgb[3 * i + 1], b = rgb[3 * i + 2];
        g.used[i] = !(r == 255 && gr == 0 && b == 255);
        g.ink[i] = 0.299f * r + 0.587f * gr + 0.114f * b;
    }
    return g;
}

Glyphs Render(const std::wstring& text, int pixels, bool cell, bool bold, const std::wstring& face) {
    Glyphs g;
    g.size = pixels;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return g;
    HFONT font =
        CreateFontW(cell ? pixels : -pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
    HGDIOBJ oldFont = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const int w = extent.cx + 8;
    const int h = extent.cy + 8;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits && w > 8 && h > 8) {
        HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        PatBlt(dc, 0, 0, w, h, WHITENESS);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        TextOutW(dc, 4, 4, text.c_str(), static_cast<int>(text.size()));
        GdiFlush();
        const auto* px = static_cast<const std::uint32_t*>(bits);
        int left = w, top = h, right = -1, bottom = -1;
        std::vector<float> ink(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = px[static_cast<std::size_t>(y) * w + x];
                const float lum =
                    0.299f * ((p >> 16) & 0xFF) + 0.587f * ((p >> 8) & 0xFF) + 0.114f * (p & 0xFF);
                const float a = 1.0f - lum / 255.0f;
                ink[static_cast<std::size_t>(y) * w + x] = a;
                if (a > 0.1f) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        if (right >= left && bottom >= top) {
            g.width = right - left + 1;
            g.height = bottom - top + 1;
            g.ink.resize(static_cast<std::size_t>(g.width) * g.height);
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    g.ink[static_cast<std::size_t>(y) * g.width + x] =
                        ink[static_cast<std::size_t>(top + y) * w + left + x];
        }
        SelectObject(dc, oldBitmap);
    }
    if (bitmap) DeleteObject(bitmap);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    DeleteDC(dc);
    return g;
}

// Pictures are few pixels on a small region: each window is compared in full, over the
// picture's own pixels only.
void SearchPicture(const Gray& screen, const Glyphs& g, const RECT& region, double threshold,
                   std::vector<Match>* found) {
    std::vector<int> pixels;
    for (int i = 0; i < g.width * g.height; ++i)
        if (g.used[static_cast<std::size_t>(i)]) pixels.push_back(i);
    if (pixels.size() < 8) return;
    double mean = 0;
    for (int i : pixels)
        mean += g.ink[static_cast<std::size_t>(i)];
    mean /= static_cast<double>(pixels.size());
    double norm = 0;
    for (int i : pixels)
        norm += (g.ink[static_cast<std::size_t>(i)] - mean) * (g.ink[static_cast<std::size_t>(i)] - mean);
    if (norm <= 0) return;
    const int x0 = std::max<int>(0, region.left), y0 = std::max<int>(0, region.top);
    const int x1 = std::min<int>(screen.width, region.right) - g.width;
    const int y1 = std::min<int>(screen.height, region.bottom) - g.height;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double s = 0, q = 0, dot = 0;
            for (int i : pixels) {
                const double v = screen.At(x + i % g.width, y + i / g.width);
                s += v;
                q += v * v;
                dot += (g.ink[static_cast<std::size_t>(i)] - mean) * v;
            }
            const double n = static_cast<double>(pixels.size());
            const double variance = q - s * s / n;
            if (variance <= 1e-6) continue;
            // Drawn as it is: the same picture correlates positively, never inverted.
            const double score = dot / std::sqrt(norm * variance);
            if (score >= threshold) found->push_back({x, y, g.width, g.height, score, g.size});
        }
}

// Sums of the brightness and of its square over rectangles, each in constant time. Built
// anew in the same storage for each screenshot. The sums are exact: a brightness is a float
// of at least 2^-4 or zero, so a whole multiple of 2^-27, and its square one of 2^-54; they add
// up as integers of those units. A window's sums then depend on its own pixels alone, not on
// the rounding of everything above and left of it, and a window whose pixels stayed the same
// scores the same on the next screenshot (see KeptAnswer).
struct Integral {
    static constexpr double kUnit = 0x1p-27;
    int width = 0;
    std::vector<std::int64_t> sum; // (w + 1) x (h + 1), in units of 2^-27
    std::vector<__int128> squares; // in units of 2^-54
    void Build(const Gray& g) {
        width = g.width + 1;
        // Only the first row and column need their zeros: every other sum is written below.
        sum.resize(static_cast<std::size_t>(g.width + 1) * (g.height + 1));
        squares.resize(sum.size());
        std::fill(sum.begin(), sum.begin() + width, 0);
        std::fill(squares.begin(), squares.begin() + width, 0);
        for (int y = 1; y <= g.height; ++y) {
            sum[static_cast<std::size_t>(y) * width] = 0;
            squares[static_cast<std::size_t>(y) * width] = 0;
        }
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const auto v = static_cast<std::int64_t>(static_cast<double>(g.At(x, y)) * 0x1p27);
                const std::size_t i = static_cast<std::size_t>(y + 1) * width + x + 1;
                sum[i] = v + sum[i - 1] + sum[i - width] - sum[i - width - 1];
                squares[i] = static_cast<__int128>(v) * v + squares[i - 1] + squares[i - width] -
                             squares[i - width - 1];
            }
    }
    template <typename T> T Box(const std::vector<T>& t, int x, int y, int w, int h) const {
        const auto at = [&](int xx, int yy) { return t[static_cast<std::size_t>(yy) * width + xx]; };
        return at(x + w, y + h) - at(x, y + h) - at(x + w, y) + at(x, y);
    }
    double Sum(int x, int y, int w, int h) const { return static_cast<double>(Box(sum, x, y, w, h)) * kUnit; }
    // In two halves: the library's conversion of a 128-bit integer costs more than the box.
    double Squares(int x, int y, int w, int h) const {
        const __int128 q = Box(squares, x, y, w, h);
        const double whole = static_cast<double>(static_cast<std::int64_t>(q >> 64)) * 0x1p64 +
                             static_cast<double>(static_cast<std::uint64_t>(q));
        return whole * (kUnit * kUnit);
    }
};

// The windows of a row that go through the probe together (see Search): two vector registers
// of two lanes each, which SSE2, the least an x86-64 has, holds without spilling.
constexpr int kPairs = 2;
constexpr int kWindows = 2 * kPairs;
using WindowLanes = double __attribute__((vector_size(2 * sizeof(double))));
using WindowMask = long long __attribute__((vector_size(2 * sizeof(long long))));

// The windows whose corner lies in one of `corners` (inclusive bounds; all of them when there is
// none) and that lie inside the region.
void Search(const Gray& screen, const Integral& integral, const Glyphs& g, const RECT& region,
            double threshold, std::vector<Match>* found, const std::vector<RECT>& corners = {}) {
    if (g.ink.empty()) return;
    const int n = g.width * g.height;
    double mean = 0;
    for (float a : g.ink)
        mean += a;
    mean /= n;
    std::vector<float> centred(g.ink.size());
    double norm = 0;
    for (std::size_t i = 0; i < g.ink.size(); ++i) {
        centred[i] = static_cast<float>(g.ink[i] - mean);
        norm += static_cast<double>(centred[i]) * centred[i];
    }
    if (norm <= 0) return;
    // The strongest strokes first: a window that disagrees there is left after a few.
    std::vector<int> order(g.ink.size());
    for (int i = 0; i < n; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return std::fabs(centred[a]) > std::fabs(centred[b]); });
    const int probe = std::min(n, std::max(16, n / 6));
    // Where each glyph pixel lies from a window's corner on the screen, strongest first, and
    // how much of the glyphs' weight is left after each: worked out once, as the search visits
    // every window of the region, most of them on a poll that finds nothing.
    std::vector<float> weight(g.ink.size());
    std::vector<std::size_t> offset(g.ink.size());
    std::vector<double> left(g.ink.size() + 1, 0.0); // the weight after the first k pixels
    for (int k = 0; k < n; ++k) {
        weight[k] = centred[order[k]];
        offset[k] = static_cast<std::size_t>(order[k] / g.width) * screen.width + order[k] % g.width;
    }
    for (int k = n - 1; k >= 0; --k)
        left[k] = left[k + 1] + static_cast<double>(weight[k]) * weight[k];
    const double probeNorm = left[0] - left[probe];
    const double probeCut = threshold - 0.15;
    // A window is left as soon as it cannot reach the mark, whatever the pixels not yet
    // looked at hold (Cauchy-Schwarz: the rest of the sum is at most the root of the rest's
    // weight times the rest's squares). The bounds are taken a hair wide so that no window
    // that the whole sum would keep is left by rounding.
    constexpr int kChunk = 12;
    constexpr double kWide = 1.0 + 1e-9;

    const int left0 = std::max<int>(0, region.left), top0 = std::max<int>(0, region.top);
    const int right0 = std::min<int>(screen.width, region.right) - g.width;
    const int bottom0 = std::min<int>(screen.height, region.bottom) - g.height;
    const double plain = 200.0 * n / 16; // a window's squares below it: no text on a plain patch
    const std::vector<RECT> whole{RECT{left0, top0, right0, bottom0}};
    for (const RECT& part : corners.empty() ? whole : corners) {
        const int x0 = std::max<int>(left0, part.left), y0 = std::max<int>(top0, part.top);
        const int x1 = std::min<int>(right0, part.right), y1 = std::min<int>(bottom0, part.bottom);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; x += kWindows) {
                // Four windows of the row go through the probe side by side, each in a lane of its
                // own: one window's sum is a chain of additions, each waiting for the last, and the
                // lanes' chains run at once. A lane adds in the order one window alone would, so each
                // window gets the same sums to the last bit; the lane of a window that is left goes on
                // unused until the others are left too.
                const float* corner[kWindows];
                double variance[kWindows];
                WindowLanes windowMean[kPairs]{}, partial[kPairs]{}, partialSquares[kPairs]{};
                WindowMask alive[kPairs]{};
                bool any = false;
                for (int l = 0; l < kWindows; ++l) {
                    const int xl = std::min(x + l, x1); // past the row's last window: a copy of it, unused
                    corner[l] = screen.pixels.data() + static_cast<std::size_t>(y) * screen.width + xl;
                    const double s = integral.Sum(xl, y, g.width, g.height);
                    const double q = integral.Squares(xl, y, g.width, g.height);
                    variance[l] = q - s * s / n;
                    windowMean[l / 2][l % 2] = s / n;
                    const bool looked = x + l <= x1 && variance[l] >= plain;
                    alive[l / 2][l % 2] = looked ? -1 : 0;
                    any = any || looked;
                }
                if (!any) continue;
                for (int k = 0; k < probe;) {
                    const int end = std::min(probe, k + kChunk);
                    for (; k < end; ++k) {
                        const std::size_t at = offset[k];
                        const double w = weight[k];
                        for (int p = 0; p < kPairs; ++p) {
                            const WindowLanes v =
                                WindowLanes{corner[2 * p][at], corner[2 * p + 1][at]} - windowMean[p];
                            partial[p] += w * v;
                            partialSquares[p] += v * v;
                        }
                    }
                    if (k < probe && probeCut > 0) {
                        // At best the probe's pixels still to come line up with the window as the
                        // ones seen so far could: (P² / S + rest) / whole bounds its score squared,
                        // here times S, as a lane's division would cost more than its chunk.
                        WindowMask anyAlive{};
                        for (int p = 0; p < kPairs; ++p) {
                            const WindowLanes bound =
                                (partial[p] * partial[p] + (left[k] - left[probe]) * partialSquares[p]) *
                                kWide;
                            alive[p] &= ~(bound < probeCut * probeCut * probeNorm * partialSquares[p]);
                            anyAlive |= alive[p];
                        }
                        if (!(anyAlive[0] | anyAlive[1])) break;
                    }
                }
                for (int l = 0; l < kWindows; ++l) {
                    const double windowP = partial[l / 2][l % 2], windowS = partialSquares[l / 2][l % 2];
                    if (!alive[l / 2][l % 2] || windowS <= 0 ||
                        std::fabs(windowP) / std::sqrt(probeNorm * windowS) < probeCut)
                        continue;
                    // The whole sum goes on from the probe's, in the same order; the window's squares
                    // are known, so what the pixels not yet seen can add is bounded as above.
                    double dot = windowP, squares = windowS;
                    const double mark = threshold * std::sqrt(norm * variance[l]);
                    const double laneMean = windowMean[l / 2][l % 2];
                    bool hopeless = false;
                    for (int k = probe; k < n;) {
                        const int end = std::min(n, k + kChunk);
                        for (; k < end; ++k) {
                            const double v = corner[l][offset[k]] - laneMean;
                            dot += weight[k] * v;
                            squares += v * v;
                        }
                        if (k < n && (std::fabs(dot) +
                                      std::sqrt(left[k] * std::max(0.0, variance[l] - squares) * kWide)) *
                                             kWide <
                                         mark) {
                            hopeless = true;
                            break;
                        }
                    }
                    if (hopeless) continue;
                    const double score = std::fabs(dot) / std::sqrt(norm * variance[l]);
                    if (score >= threshold) found->push_back({x + l, y, g.width, g.height, score, g.size});
                }
            }
        }
    }
}

// Keeps the best of overlapping matches. The same text drawn twice scores the same to the last
// bit (Integral): of equal scores the first found, by size and then row by row, comes first.
std::vector<Match> Distinct(std::vector<Match> all) {
    std::stable_sort(all.begin(), all.end(),
                     [](const Match& a, const Match& b) { return a.score > b.score; });
    std::vector<Match> kept;
    for (const Match& m : all) {
        bool overlaps = false;
        for (const Match& k : kept)
            if (m.x < k.x + k.width && k.x < m.x + m.width && m.y < k.y + k.height && k.y < m.y + m.height) {
                overlaps = true;
                break;
            }
        if (!overlaps) kept.push_back(m);
    }
    return kept;
}

std::vector<int> ParseInts(const char* text) {
    std::vector<int> out;
    const char* p = text;
    while (*p) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p) return {};
        out.push_back(static_cast<int>(v));
        p = *end == ',' ? end + 1 : end;
        if (*end != ',' && *end != '\0') return {};
    }
    return out;
}

struct Question {
    std::string screenshot;
    std::wstring text;
    std::vector<int> sizes{11, 12, 13, 14, 15, 16};
    bool cell = false;
    bool bold = false;
    std::wstring face = L"宋体";
    bool all = false;
    bool picture = false;
    std::string picturePath;
    double threshold = 0.82;
    RECT region{0, 0, 1 << 20, 1 << 20};
    std::string words; // all but the screenshot, as asked: the same question on another screenshot
};

// The words of a question: screenshot, text, options. False when they make none.
bool ParseQuestion(const std::vector<std::string>& words, Question* q) {
    if (words.size() < 2 || words[0].empty() || words[1].empty()) return false;
    q->screenshot = words[0];
    q->picturePath = words[1];
    std::wstring text(words[1].size() + 1, L'\0');
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, words[1].c_str(), -1, text.data(), static_cast<int>(text.size()));
    if (length <= 1) return false;
    text.resize(static_cast<std::size_t>(length - 1));
    q->text = text;
    for (std::size_t i = 1; i < words.size(); ++i)
        q->words += (i > 1 ? "\t" : "") + words[i];
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string& arg = words[i];
        const bool hasValue = i + 1 < words.size();
        if (arg == "--bold") {
            q->bold = true;
        } else if (arg == "--cell") {
            q->cell = true;
        } else if (arg == "--all") {
            q->all = true;
        } else if (arg == "--picture") {
            q->picture = true;
        } else if (arg == "--face" && hasValue) {
            const std::string& name = words[++i];
            std::wstring wide(name.size() + 1, L'\0');
            const int n = MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
            if (n <= 1) return false;
            wide.resize(static_cast<std::size_t>(n - 1));
            q->face = wide;
        } else if (arg == "--size" && hasValue) {
            q->sizes = ParseInts(words[++i].c_str());
            if (q->sizes.empty()) return false;
        } else if (arg == "--region" && hasValue) {
            const std::vector<int> r = ParseInts(words[++i].c_str());
            if (r.size() != 4) return false;
            q->region = RECT{r[0], r[1], r[0] + r[2], r[1] + r[3]};
        } else if (arg == "--threshold" && hasValue) {
            q->threshold = std::atof(words[++i].c_str());
        } else {
            return false;
        }
    }
    return true;
}

// The screen in squares of this many pixels, for what changed between two screenshots.
constexpr int kTile = 32;

// A text question's answer, kept to answer it again on a later screenshot: only the windows
// that touch a square whose pixels changed since are looked at again. A window's score depends
// on its pixels alone (Integral), so the answer is the one the whole search would give. A road
// asks the same few questions over and over while it waits, on screens that differ in a
// prompt, a label beside the pointer or a caret.
struct KeptAnswer {
    std::string words;
    std::vector<unsigned char> changed;    // the squares changed since it was worked out
    std::vector<Glyphs> glyphs;            // the text at each size asked for
    std::vector<std::vector<Match>> found; // each size's windows over the mark, row by row
    unsigned long long used = 0;
};
constexpr std::size_t kKeptAnswers = 32;

// The last screenshot read, kept while its file is the same.
struct Screen {
    std::string path;
    long long stamp = -1;
    std::vector<unsigned char> rgb;
    int width = 0;
    int height = 0;
    bool ready = false;
    // Brightness and its sums, made on the first question: a third of a road's screenshots,
    // kept after a step or read by the road itself, get none.
    Gray gray;
    Integral integral;
    bool searchable = false;
    // The pixels before the last screenshot, to tell which squares it changed.
    std::vector<unsigned char> before;
    int beforeWidth = 0;
    int beforeHeight = 0;
    int tilesX = 0;
    int tilesY = 0;
    std::vector<KeptAnswer> kept;
    unsigned long long clock = 0;
};

// Before new pixels come into `rgb`: the ones there now are kept to compare with.
void KeepBefore(Screen* screen) {
    if (screen->ready) {
        std::swap(screen->rgb, screen->before);
        screen->beforeWidth = screen->width;
        screen->beforeHeight = screen->height;
    } else {
        screen->beforeWidth = screen->beforeHeight = 0;
    }
    screen->ready = false;
}

// New pixels are in `rgb`: each kept answer learns which squares changed. The brightness and
// its sums stay while nothing did.
void NoteChanges(Screen* screen) {
    const int w = screen->width, h = screen->height;
    const int tilesX = (w + kTile - 1) / kTile, tilesY = (h + kTile - 1) / kTile;
    if (screen->beforeWidth != w || screen->beforeHeight != h || tilesX != screen->tilesX ||
        tilesY != screen->tilesY) {
        screen->kept.clear();
        screen->tilesX = tilesX;
        screen->tilesY = tilesY;
        screen->searchable = false;
        return;
    }
    std::vector<unsigned char> changed(static_cast<std::size_t>(tilesX) * tilesY, 0);
    bool any = false;
    const std::size_t stride = static_cast<std::size_t>(w) * 3;
    for (int y = 0; y < h; ++y) {
        const unsigned char* now = screen->rgb.data() + y * stride;
        const unsigned char* then = screen->before.data() + y * stride;
        if (std::memcmp(now, then, stride) == 0) continue;
        unsigned char* row = changed.data() + static_cast<std::size_t>(y / kTile) * tilesX;
        for (int t = 0; t < tilesX; ++t) {
            const std::size_t from = static_cast<std::size_t>(t) * kTile * 3;
            const std::size_t bytes = std::min<std::size_t>(kTile * 3, stride - from);
            if (!row[t] && std::memcmp(now + from, then + from, bytes) != 0) row[t] = 1;
        }
        any = true;
    }
    if (!any) return;
    screen->searchable = false;
    for (KeptAnswer& k : screen->kept)
        for (std::size_t i = 0; i < changed.size(); ++i)
            k.changed[i] |= changed[i];
}

// The squares of window corners whose window, `gw` x `gh`, touches a changed square.
std::vector<unsigned char> CornersTouching(const Screen& screen, const std::vector<unsigned char>& changed,
                                           int gw, int gh) {
    return scenario::CornersTouchingChange(changed, screen.tilesX, screen.tilesY, kTile, gw, gh);
}

// A kept answer brought up to the screen now: its windows that touch a changed square looked
// at again, in the order the whole search finds them.
void Refresh(const Screen& screen, const Question& q, KeptAnswer* k) {
    for (std::size_t s = 0; s < k->glyphs.size(); ++s) {
        const Glyphs& g = k->glyphs[s];
        if (g.ink.empty()) continue;
        const std::vector<unsigned char> touching = CornersTouching(screen, k->changed, g.width, g.height);
        std::vector<RECT> corners;
        for (int y = 0; y < screen.tilesY; ++y)
            for (int x = 0; x < screen.tilesX;) {
                if (!touching[static_cast<std::size_t>(y) * screen.tilesX + x]) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end + 1 < screen.tilesX &&
                       touching[static_cast<std::size_t>(y) * screen.tilesX + end + 1])
                    ++end;
                corners.push_back(RECT{x * kTile, y * kTile, end * kTile + kTile - 1, y * kTile + kTile - 1});
                x = end + 1;
            }
        if (corners.empty()) continue;
        std::vector<Match>& found = k->found[s];
        found.erase(
            std::remove_if(
                found.begin(), found.end(),
                [&](const Match& m) {
                    return touching[static_cast<std::size_t>(m.y / kTile) * screen.tilesX + m.x / kTile] != 0;
                }),
            found.end());
        Search(screen.gray, screen.integral, g, q.region, q.threshold, &found, corners);
        std::sort(found.begin(), found.end(),
                  [](const Match& a, const Match& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    }
    std::fill(k->changed.begin(), k->changed.end(), 0);
}

// The kept answer to the question, worked out in full when there is none.
const KeptAnswer& KeptAnswerTo(Screen* screen, const Question& q) {
    ++screen->clock;
    for (KeptAnswer& k : screen->kept)
        if (k.words == q.words) {
            Refresh(*screen, q, &k);
            k.used = screen->clock;
            return k;
        }
    if (screen->kept.size() >= kKeptAnswers)
        screen->kept.erase(
            std::min_element(screen->kept.begin(), screen->kept.end(),
                             [](const KeptAnswer& a, const KeptAnswer& b) { return a.used < b.used; }));
    KeptAnswer k;
    k.words = q.words;
    k.changed.assign(static_cast<std::size_t>(screen->tilesX) * screen->tilesY, 0);
    k.used = screen->clock;
    for (int size : q.sizes) {
        k.glyphs.push_back(Render(q.text, size, q.cell, q.bold, q.face));
        k.found.emplace_back();
        Search(screen->gray, screen->integral, k.glyphs.back(), q.region, q.threshold, &k.found.back());
    }
    screen->kept.push_back(std::move(k));
    return screen->kept.back();
}

long long FileStamp(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec + st.st_size;
}

// The matches, best first; false when the screenshot cannot be read.
bool Answer(const Question& q, Screen* screen, std::vector<Match>* out) {
    const long long stamp = FileStamp(q.screenshot);
    if (screen->path != q.screenshot || screen->stamp != stamp || !screen->ready) {
        KeepBefore(screen);
        if (!ReadPpm(q.screenshot.c_str(), &screen->rgb, &screen->width, &screen->height)) return false;
        screen->path = q.screenshot;
        screen->stamp = stamp;
        screen->ready = true;
        NoteChanges(screen);
    }
    if (!screen->searchable) {
        ToGray(screen->rgb, screen->width, screen->height, &screen->gray);
        screen->integral.Build(screen->gray);
        screen->searchable = true;
    }
    std::vector<Match> found;
    if (q.picture) {
        const Glyphs picture = LoadPicture(q.picturePath);
        if (picture.ink.empty()) return false;
        SearchPicture(screen->gray, picture, q.region, q.threshold, &found);
    } else {
        for (const std::vector<Match>& size : KeptAnswerTo(screen, q).found)
            found.insert(found.end(), size.begin(), size.end());
    }
    *out = Distinct(std::move(found));
    if (!q.all && out->size() > 1) out->erase(out->begin() + 1, out->end());
    return true;
}

// "--shot <path>": a screenshot of the display's root window written to the path as a binary
// PPM, and kept as the last screenshot read, so that the questions on it that follow need not
// read it back. Answers "error <what>" when none is taken.
void Shoot(const std::string& path, Screen* screen) {
    int width = 0, height = 0;
    std::string error;
    KeepBefore(screen);
    if (!scenario::TakeRootShot(&screen->rgb, &width, &height, &error)) {
        std::printf("error %s\n", error.c_str());
        return;
    }
    if (!scenario::WritePpm(path, screen->rgb, width, height)) {
        std::printf("error cannot write %s\n", path.c_str());
        return;
    }
    screen->width = width;
    screen->height = height;
    screen->path = path;
    screen->stamp = FileStamp(path);
    screen->ready = true;
    NoteChanges(screen);
}

void Print(const std::vector<Match>& matches) {
    for (const Match& m : matches)
        std::printf("%d %d %d %d %.3f %d\n", m.x, m.y, m.width, m.height, m.score, m.size);
}

int Serve() {
    Screen screen;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::vector<std::string> words;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            words.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        Question q;
        std::vector<Match> matches;
        if (words.size() == 2 && words[0] == "--shot")
            Shoot(words[1], &screen);
        else if (!ParseQuestion(words, &q) || !Answer(q, &screen, &matches))
            std::printf("error\n");
        else
            Print(matches);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Nothing of the display is needed: the text is drawn in memory.
    PlatformUseNullDriver();
    if (argc == 2 && std::string(argv[1]) == "--serve") return Serve();
    std::vector<std::string> words(argv + 1, argv + argc);
    Question q;
    if (!ParseQuestion(words, &q)) {
        std::fprintf(stderr,
                     "usage: scenario_screen_text <screenshot.ppm> <text> [--size px[,px...]] [--cell] [--bold] [--face name] "
                     "[--region x,y,w,h] [--threshold t] [--all] [--picture]\n"
                     "       scenario_screen_text --serve\n");
        return 2;
    }
    Screen screen;
    std::vector<Match> matches;
    if (!Answer(q, &screen, &matches)) {
        std::fprintf(stderr, "scenario_screen_text: %s is no binary PPM\n", q.screenshot.c_str());
        return 2;
    }
    Print(matches);
    return matches.empty() ? 1 : 0;
}
