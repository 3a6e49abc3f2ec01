/*
 * Turns each row spec into one run of bars: LayRows walks the rows and passes their index on as
 * the depth, and LayRowBars places the bars. A run holds plain pointers to bars that the store
 * owns, so the store must outlive their use through the list.
 */
#include "plugins/korvath/beamcalc/lay_row_bars.h"

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

void LayRowBars(BarRunList& list, BeamRebarCalculator* calculator, const RowSpec* row,
                const sys::Point3d& axis, int width, int cover, int height, int rowIndex,
                std::uint32_t startKind, std::uint32_t endKind, int category,
                BeamRebarCalculator* endCalculator, std::vector<std::unique_ptr<BeamBar>>& store) {
    if (row == nullptr) {
        return;
    }
    const bool bottom = category == 2;
    const sys::Point3d step{0.0, 0.0, bottom ? 50.0 : -50.0};
    // The bars' centres lie 6 mm inside the cover: half a typical bar and the stirrup.
    const int inset = static_cast<int>(cover + 6.0);
    const std::size_t n = row->bars.size();
    // With width 300 and cover 25 the inset is 31, so three bars sit 119 apart, at 31, 150 and
    // 269. The guard on n avoids a division by zero for a single bar, which stays at the inset.
    const double spacing = (width - 2.0 * inset) / (n > 1 ? static_cast<double>(n - 1) : 1.0);
    const double k = bottom ? 1.0 : -1.5;
    sys::Point3d position{0.0, static_cast<double>(inset),
                          static_cast<double>(static_cast<int>(height + k * 4))};
    position = position.Add(step.Multiply(rowIndex));

    list.runs.emplace_back(row->rowNumber, axis);
    // This reference stays valid only while no further run is added to the list.
    BarRun& run = list.runs.back();
    for (const KindSpec& spec : row->bars) {
        store.push_back(NewRowBar(spec, startKind, endKind, calculator, position, spacing, endCalculator));
        run.bars.push_back(store.back().get());
        position.y += spacing;
    }
}

void LayRows(BarRunList& list, const std::vector<RowSpec>& rows, const sys::Point3d& axis,
             std::uint32_t startKind, std::uint32_t endKind, BeamRebarCalculator* calculator, int height,
             int width, int cover, BeamRebarCalculator* endCalculator,
             std::vector<std::unique_ptr<BeamBar>>& store) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LayRowBars(list, calculator, &rows[i], axis, width, cover, height, static_cast<int>(i), startKind,
                   endKind, list.kind, endCalculator, store);
    }
}

} // namespace korvath
