// The host doubles of the raft calculation's tests: an open project with a current floor
// (storey height 3000), the covers of the foundation faces, and rafts made from their outline,
// thickness and bars.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/entity/variant.h"

namespace nostrel::testing {

inline std::vector<sys::Point2d> Rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline std::unique_ptr<ZrdRaft> MakeRaft(const std::vector<sys::Point2d>& outline, int thickness,
                                         const wchar_t* bars = L"C12@200") {
    auto raft = std::make_unique<ZrdRaft>();
    raft->SetOutline(outline);
    raft->thickness = static_cast<std::uint16_t>(thickness);
    raft->topBarsX.AssignText(bars);
    raft->topBarsY.AssignText(bars);
    raft->bottomBarsX.AssignText(bars);
    raft->bottomBarsY.AssignText(bars);
    return raft;
}

// The project with both foundation covers at cover (top face entry 1, bottom face entry 0).
class CalcHost : public korvath::testing::HostFixture {
public:
    explicit CalcHost(int topCover = 40, int bottomCover = 40) {
        document.covers[0] = static_cast<std::uint8_t>(bottomCover);
        document.covers[1] = static_cast<std::uint8_t>(topCover);
        ReadKorvathVariables(&app);
    }
    ~CalcHost() { ForgetKorvathVariables(); }
    // Publishes a beam-module variable (as Korvath does when a project opens).
    void Publish(const char* key, const wchar_t* text) {
        variants.push_back(std::make_unique<sys::Variant>(sys::Variant::FromString(text)));
        app.data[key] = variants.back().get();
        ReadKorvathVariables(&app);
    }
    std::vector<std::unique_ptr<sys::Variant>> variants;
};

} // namespace nostrel::testing
