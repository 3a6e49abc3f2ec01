// NamedBar: what the cap bars and the door sill bars keep alike: no property queries and no
// edit events, layer 0 and kind 0, and their name as the bar list's description.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/rebar/zr_rebar.h"

namespace pellimor {

class NamedBar : public sys::ZrRebar {
public:
    bool GetProperty(int, void*) const override { return false; }
    int Layer() const override { return 0; }
    bool OnEditEvent(int, std::uint32_t) override { return false; }
    // Appends the name.
    void AppendDescription(std::wstring* text) const override;
    int Kind() const override { return 0; }

    std::wstring name;

protected:
    explicit NamedBar(std::uint64_t owner = 0, std::wstring initialName = {});
};

} // namespace pellimor
