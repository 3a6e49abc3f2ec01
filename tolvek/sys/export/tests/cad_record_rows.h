// The CAD records of an export as comparable rows: kind, colour, layer, numbers, text.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/export/cad_context.h"

namespace export_test {

// values by kind: "line" start x, y, end x, y; "cile" centre x, y, radius; "arc " centre
// x, y, radius, start, end; "poly" closed, width, then x, y, bulge of each vertex; "text"
// x, y, height, rotation, width factor.
struct Row {
    std::string tag;
    std::int32_t color = 0;
    std::wstring layer;
    std::vector<double> values;
    std::wstring text;
};

inline Row Describe(const sys::CadEntity& e) {
    Row row{e.TypeTag(), e.Color(), e.LayerName(), {}, {}};
    if (e.HasTag("line")) {
        const auto& l = static_cast<const sys::CadLine&>(e);
        row.values = {l.StartPoint().x, l.StartPoint().y, l.EndPoint().x, l.EndPoint().y};
    } else if (e.HasTag("cile")) {
        const auto& c = static_cast<const sys::CadCircle&>(e);
        row.values = {c.Center().x, c.Center().y, c.Radius()};
    } else if (e.HasTag("arc ")) {
        const auto& a = static_cast<const sys::CadArc&>(e);
        row.values = {a.Center().x, a.Center().y, a.Radius(), a.StartAngle(), a.EndAngle()};
    } else if (e.HasTag("poly")) {
        const auto& p = static_cast<const sys::CadPolyline&>(e);
        row.values = {p.IsClosed() ? 1.0 : 0.0, p.Width()};
        for (int i = 0; i < p.VertexCount(); ++i) {
            const sys::PolyVertex v = p.GetVertex(i);
            row.values.insert(row.values.end(), {v.point.x, v.point.y, v.bulge});
        }
    } else if (e.HasTag("text")) {
        const auto& t = static_cast<const sys::CadText&>(e);
        row.values = {t.Position().x, t.Position().y, t.Height(), t.Rotation(), t.WidthFactor()};
        row.text = t.Text();
        EXPECT_EQ(t.Alignment(), 0) << "export texts carry 0 in their last field";
    }
    return row;
}

inline std::vector<Row> Rows(const sys::CadContext& context) {
    std::vector<Row> rows;
    const sys::CadRecordList& records = context; // as the DWG writer walks them
    for (const auto& record : records)
        rows.push_back(Describe(*record));
    return rows;
}

inline void ExpectRows(const sys::CadContext& context, const std::vector<Row>& expected) {
    const std::vector<Row> rows = Rows(context);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        EXPECT_EQ(rows[i].tag, expected[i].tag);
        EXPECT_EQ(rows[i].color, expected[i].color);
        EXPECT_EQ(rows[i].layer, expected[i].layer);
        EXPECT_EQ(rows[i].text, expected[i].text);
        ASSERT_EQ(rows[i].values.size(), expected[i].values.size());
        for (std::size_t k = 0; k < rows[i].values.size(); ++k)
            EXPECT_NEAR(rows[i].values[k], expected[i].values[k], 1e-9) << "value " << k;
    }
}

} // namespace export_test
