// A storey on a grid of columns, as an office floor is laid out: 500 × 500 columns at 6000 along
// x and 4500 along y, a KL 300×600 beam between every two neighbouring columns (drawn centre to
// centre and cut at the column faces by the module), and a 120 mm slab in every bay between the
// beams' inner faces. A grid of n × n columns holds 2·n·(n − 1) beams: 23 gives 1 012, 72 gives
// 10 224. Shared by the quantity tests and the formwork benchmark.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/neighbour_plan_index.h"
#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "plugins/zelmont/beam/tests/storey_members.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_result_row.h"
#include "tolvek/ui/text/text_string.h"

namespace zelmont::testing {

class GridStorey {
public:
    static constexpr double kPitchX = 6000;
    static constexpr double kPitchY = 4500;

    FloorFixture floor;
    // Columns, then beams along x, beams along y, then slabs: the order "计算模板" is given.
    std::vector<sys::Entity*> members;
    std::vector<ZrdMBFouces*> beams;

    explicit GridStorey(int columnsPerSide) {
        const int n = columnsPerSide;
        auto centre = [](int i, int j) { return sys::Point2d(i * kPitchX, j * kPitchY); };
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                members.push_back(floor.Add(std::make_unique<StoreyColumn>(centre(i, j), 500)));
        int number = 0;
        auto beam = [&](sys::Point2d a, sys::Point2d b) {
            const std::wstring notation = L"KL" + std::to_wstring(++number) + L" 300x600";
            beams.push_back(floor.Beam(a, b, notation.c_str()));
            members.push_back(beams.back());
        };
        for (int j = 0; j < n; ++j)
            for (int i = 0; i + 1 < n; ++i)
                beam(centre(i, j), centre(i + 1, j));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j + 1 < n; ++j)
                beam(centre(i, j), centre(i, j + 1));
        for (int j = 0; j + 1 < n; ++j)
            for (int i = 0; i + 1 < n; ++i)
                members.push_back(
                    floor.Add(std::make_unique<StoreySlab>(BayOutline(centre(i, j)), 2880, 3000)));
        // Each beam finds its columns and neighbours and is cut at them, as a batch of drawn
        // beams is.
        ScopedNeighbourPlanIndex index(floor.host.database, floor.host.floor.Handle());
        for (ZrdMBFouces* b : beams)
            b->Rebuild(true);
        ClearBeamFormNeighbours();
    }

    // The formwork calculation of every member, the beams' cut pass first, as "计算模板"
    // runs it: per row its handle, area formula and volume formula, one line each.
    std::string Report(int mode = 0) {
        sys::MoldCollector collector(mode);
        collector.AddEntities(members, &floor.host.database);
        std::vector<sys::MoldResultRow> rows;
        collector.Compute(nullptr, rows);
        std::string out;
        for (const sys::MoldResultRow& row : rows) {
            ui::String area, volume;
            sys::MoldResultRow::AreaFormula(row, area);
            sys::MoldResultRow::VolumeFormula(row, volume);
            out += std::to_string(row.entity ? row.entity->Handle() : 0) + ' ' +
                   std::to_string(row.regionIndex) + ' ' + formworktest::Utf8(area.c_str()) + ' ' +
                   formworktest::Utf8(volume.c_str()) + '\n';
        }
        return out;
    }

private:
    // The bay whose lower left column stands at c, between the beams' inner faces, notched
    // where the four columns reach into it; counter-clockwise.
    static std::vector<sys::Point2d> BayOutline(sys::Point2d c) {
        const double x0 = c.x, y0 = c.y, x1 = c.x + kPitchX, y1 = c.y + kPitchY;
        return {{x0 + 250, y0 + 150}, {x1 - 250, y0 + 150}, {x1 - 250, y0 + 250}, {x1 - 150, y0 + 250},
                {x1 - 150, y1 - 250}, {x1 - 250, y1 - 250}, {x1 - 250, y1 - 150}, {x0 + 250, y1 - 150},
                {x0 + 250, y1 - 250}, {x0 + 150, y1 - 250}, {x0 + 150, y0 + 250}, {x0 + 250, y0 + 250}};
    }
};

} // namespace zelmont::testing
