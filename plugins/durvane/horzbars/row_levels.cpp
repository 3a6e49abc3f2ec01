#include "plugins/durvane/horzbars/row_levels.h"

#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/settings/qiang_setting.h"

namespace durvane {

void RowHeightsByStep(int low, int high, int spacing, std::vector<int>& levels) {
    if (spacing <= 0) return;
    const std::size_t before = levels.size();
    int last = 0;
    for (long long level = low + 50LL; level <= high - 50LL; level += spacing) {
        levels.push_back(static_cast<int>(level));
        last = static_cast<int>(level);
    }
    if (levels.size() == before) return;
    const double remainder = static_cast<double>(high - 50 - last) / spacing;
    if (remainder > CountRoundingThreshold() * 0.09999) levels.push_back(high - 70);
}

void FoundationBarHeights(int depth, int z, bool withPositioning, std::vector<int>& levels) {
    const QiangSetting& settings = ModuleWallSettings();
    const int bottom = z - depth;
    const int a = depth - settings.FoundationTopOffset;
    double step = 500.0;
    int count = 0;
    if (a >= 0) {
        int k = a / 500;
        if ((a - 500.0 * k) / 500.0 > CountRoundingThreshold() * 0.0999) ++k;
        if (k < 2) k = 2;
        step = static_cast<double>(a) / k;
        count = k + 1;
        if (step > 500.0) {
            step = static_cast<double>(a) / (k + 1);
            count = k + 2;
        }
    }
    if (withPositioning)
        for (int p = 0; p < settings.PositioningBarCount; ++p)
            levels.push_back(z + 2 + 10 * p);
    for (int j = 0; j < count - 1; ++j) {
        const double level = z - settings.FoundationTopOffset - j * step;
        if (level < settings.FoundationBottomCover + bottom) break;
        levels.push_back(static_cast<int>(level));
    }
}

} // namespace durvane
