// MoldReportRow: one row of the formwork report table, and the kinds of rows.
#pragma once

#include <cstdint>
#include <string>

enum MoldReportRowKind : int {
    kMoldRowDetail = 0,      // a member's entry or a supplementary polyline
    kMoldRowColumnTitle = 2, // "构件", "计算式", ...
    kMoldRowSummary = 3,     // a family, a material, "补充量" or "总计"
    kMoldRowHeading = 4,     // a partition, or the supplement section
};

struct MoldReportRow {
    int kind = kMoldRowDetail;
    std::uint64_t memberId = 0;
    int partition = 0;
    std::wstring material;
    std::wstring name;
    // The stored formula of a member's entry (volume in the concrete report, area in the
    // formwork report); null for every other row. It points into floor data that nothing
    // changes while the modal report is open.
    std::wstring* formula = nullptr;
    std::wstring ownFormula; // a supplementary polyline's formula
    double value = 0;
    // A member formula that cannot be evaluated: shown "错误" and counted 0 (value -1).
    bool failed = false;
    int cachedHeight = 0;
    // Family index 0-5 of a member row or family summary, 5 for supplementary rows, -1 for a
    // floor report's "总计", 0 otherwise.
    int group = 0;

    // What the row adds to a sum.
    double Counted() const { return failed ? 0.0 : value; }
};
