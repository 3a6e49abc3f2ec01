#include "host/print/drawing_print_layout.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace host::print {

JobCopies DrawingJobCopies(const wchar_t* copiesText) {
    constexpr std::int64_t kMostCopies = 100;
    const std::int64_t typed = sys::ReadTypedLeadingInteger(copiesText != nullptr ? copiesText : L"");
    if (typed <= 0) return JobCopies{0, L"份数不能为0"};
    if (typed > kMostCopies) return JobCopies{0, L"份数不能大于100"};
    return JobCopies{static_cast<int>(typed), L""};
}

JoinedPage PageSizeMm(int paper, int orientation, int joining) {
    JoinedPage page;
    int w = paper == 1 ? 297 : 210;
    int h = paper == 1 ? 420 : 297;
    if (orientation == 0) std::swap(w, h);
    static const int kColumns[6] = {1, 2, 1, 3, 1, 2};
    static const int kRows[6] = {1, 1, 2, 1, 3, 2};
    const int j = joining >= 0 && joining < 6 ? joining : 0;
    page.columns = kColumns[j];
    page.rows = kRows[j];
    page.width = w * page.columns;
    page.height = h * page.rows;
    return page;
}

std::vector<int> PreviewColumnSeparators(const JoinedPage& page) {
    std::vector<int> at;
    for (int i = 1; i < page.columns; ++i)
        at.push_back(page.width / page.columns * i);
    return at;
}

std::vector<int> PreviewRowSeparators(const JoinedPage& page) {
    std::vector<int> at;
    for (int i = 1; i < page.rows; ++i)
        at.push_back(page.height / page.rows * i);
    return at;
}

std::vector<PrintTile> BuildPrintTiles(int a, int b, int d, int joining, double x0, double y0, double x1, double y1,
                                       double* scale) {
    const int o = static_cast<int>(d * 0.19685039370078738);
    int D = a, H = b, columns = 1, rows = 1;
    switch (joining) {
    case 1: D = 2 * a - 2 * o; columns = 2; break;
    case 2: H = 2 * b - 2 * o; rows = 2; break;
    case 3: D = 3 * a - 4 * o; columns = 3; break;
    case 4: H = 3 * b - 4 * o; rows = 3; break;
    case 5: D = 2 * a - 2 * o; H = 2 * b - 2 * o; columns = 2; rows = 2; break;
    default: break;
    }
    const double W = x1 - x0, T = y1 - y0;
    std::vector<PrintTile> tiles;
    if (!(W > 0) || !(T > 0)) {
        if (scale) *scale = 0;
        return tiles;
    }
    const double s = std::min(D / W, H / T);
    if (scale) *scale = s;
    const int J = static_cast<int>(W * s), K = static_cast<int>(T * s);
    const int N = (D - J) / 2, R = (H - K) / 2;
    const double q = o / s;
    const double L = W / columns, M = T / rows;
    auto tile = [&](int x, int y, int w, int h, double px0, double py0, double px1, double py1) {
        tiles.push_back(PrintTile{x, y, w, h, px0, py0, px1, py1});
    };
    auto single = [&] { tile(0, 0, a, b, x0, y0, x1, y1); };
    switch (columns * 10 + rows) {
    case 21:
        tile(N, R, o + J / 2, K, x0, y0, x0 + L + q, y1);
        tile(0, R, o + J / 2, K, x0 + L - q, y0, x1, y1);
        break;
    case 12:
        tile(N, 0, J, o + K / 2, x0, y0, x1, y0 + M + q);
        tile(N, R, J, o + K / 2, x0, y1 - M - q, x1, y1);
        break;
    case 31: {
        if (N >= a - o) {
            single();
            break;
        }
        const int u = (J - a) / 2;
        const double V = W * u / J;
        tile(N, R, o + u, K, x0, y0, x0 + V + q, y1);
        tile(0, R, a, K, x0 + V, y0, x1 - V, y1);
        tile(0, R, o + u, K, x1 - V - q, y0, x1, y1);
        break;
    }
    case 13: {
        if (R >= b - o) {
            single();
            break;
        }
        const int u = (K - b) / 2;
        const double V = T * u / K;
        tile(N, 0, J, o + u, x0, y0, x1, y0 + V + q);
        tile(N, 0, J, b, x0, y0 + V, x1, y1 - V);
        tile(N, R, J, o + u, x0, y1 - V - q, x1, y1);
        break;
    }
    case 22:
        tile(N, 0, o + J / 2, o + K / 2, x0, y0, x0 + L + q, y0 + M + q);
        tile(0, 0, o + J / 2, o + K / 2, x0 + L - q, y0, x1, y0 + M + q);
        tile(N, R, o + J / 2, o + K / 2, x0, y0 + M - q, x0 + L + q, y1);
        tile(0, R, o + J / 2, o + K / 2, x0 + L - q, y0 + M - q, x1, y1);
        break;
    default:
        single();
        break;
    }
    return tiles;
}

} // namespace host::print
