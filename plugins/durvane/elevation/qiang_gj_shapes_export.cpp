// STUB: each group goes into the layout drawing as its representative bar's line on the
// group's layer; the joint, hook, stub, grade and length texts on their layers ("立筋_接头",
// "水平筋_长度" and their kin) and the staggered lapped pieces of the horizontal bars come with
// the elevation's group drawing work.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/elevation/qiang_gj_shapes.h"
#include "tolvek/sys/quick/vector_image.h"

namespace durvane {

namespace {

// The median of the sorted places, or the next one at least 100 from every occupied place;
// past the last, steps of 200.
double FreePlace(std::vector<double> places, std::vector<double>& occupied) {
    if (places.empty()) return 0.0;
    std::sort(places.begin(), places.end());
    auto taken = [&](double x) {
        return std::any_of(occupied.begin(), occupied.end(), [&](double o) { return std::fabs(o - x) < 100; });
    };
    std::size_t m = places.size() / 2;
    double candidate = places[m];
    while (taken(candidate)) {
        if (m + 1 < places.size()) candidate = places[++m];
        else candidate += 200;
    }
    occupied.push_back(candidate);
    return candidate;
}

void ExportBars(const std::vector<LiJinGroupItem>& items, sys::VectorImage& image, std::vector<double>& occupied,
                const wchar_t* layer, int colour) {
    if (items.empty()) return;
    std::vector<double> places;
    for (const LiJinGroupItem& item : items) places.push_back(item.hasUpper ? item.upper.position : item.lower.position);
    const double x = FreePlace(places, occupied);
    image.SetLayer(layer);
    image.SetColor(colour);
    image.SetLineWidth(1);
    const LiJinGroupItem& item = items[items.size() / 2];
    for (const LiJinGroupItem::Part* part : {&item.lower, &item.upper}) {
        if (part->bar == nullptr) continue;
        double foot = 0, top = 0;
        if (const auto* li = dynamic_cast<const CQiang_LiJin*>(part->bar); li != nullptr && !li->points.empty()) {
            foot = li->points[0].bottom.z;
            top = li->TopElevation(0);
        } else if (const auto* zq = dynamic_cast<const CQiang_ZQJin*>(part->bar); zq != nullptr && !zq->points.empty()) {
            foot = zq->points[0].bottom.z;
            top = zq->TopElevation(0);
        } else {
            continue;
        }
        image.AddLine(static_cast<float>(x), static_cast<float>(foot), static_cast<float>(x), static_cast<float>(top));
    }
}

} // namespace

void Qiang_LiJin_Zu_Shape::ExportGroup(sys::VectorImage& image, std::vector<double>& occupied) {
    ExportBars(items, image, occupied, L"立筋", 0xFF7402);
}

void Qiang_ZQJin_Zu_Shape::ExportGroup(sys::VectorImage& image, std::vector<double>& occupied) {
    ExportBars(items, image, occupied, L"加强筋", 0x7C7A41);
}

void Qiang_SpJin_Zu_Shape::ExportGroup(sys::VectorImage& image, std::vector<double>& occupied) {
    if (items.empty() || canvas == nullptr) return;
    std::vector<double> levels;
    for (const auto& item : items)
        if (item != nullptr && item->bar != nullptr && item->bar->RunCount() > 0 && !item->bar->RunIndices(0).empty())
            levels.push_back(item->bar->RunIndices(0).front());
    if (levels.empty()) return;
    const double level = FreePlace(levels, occupied);
    const SpJinGroupItem& item = *items.front();
    if (item.bar == nullptr || item.bar->RunCount() == 0) return;
    QiangBarPath& path = item.bar->RunPath(0);
    const auto e = static_cast<std::size_t>(std::max(0, item.edge));
    if (e + 1 >= path.size()) return;
    image.SetLayer(L"水平筋");
    image.SetColor(0x00C000);
    image.SetLineWidth(1);
    image.AddLine(static_cast<float>(canvas->PositionAlongRow(path[e].point)), static_cast<float>(level),
                  static_cast<float>(canvas->PositionAlongRow(path[e + 1].point)), static_cast<float>(level));
}

} // namespace durvane
