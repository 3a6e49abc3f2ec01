// The rows a member adds to the property pane, each with its texts, for the members' tests.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace durvane::testing {

// Keeps what a member reports to the property list, one row for each Add in call order, so that a
// test can look a row up by name afterwards.
class RowRecorder final : public sys::EntityPropertyList {
public:
    struct Row {
        std::wstring category, name, value, description, choices;
        bool hasDescription, hasChoices;
    };
    std::vector<Row> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* description,
             const wchar_t* choices) override {
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        // A null text is stored as an empty one; for description and choices the two flags keep
        // null and empty apart.
        rows.push_back({category, name, text != nullptr ? text : L"", description != nullptr ? description : L"",
                        choices != nullptr ? choices : L"", description != nullptr, choices != nullptr});
    }
    const Row* Find(const wchar_t* name) const {
        // Gives the first row of that name; the pointer lasts until the next Add, which may move
        // the rows.
        for (const Row& r : rows)
            if (r.name == name) return &r;
        return nullptr;
    }
};

} // namespace durvane::testing
