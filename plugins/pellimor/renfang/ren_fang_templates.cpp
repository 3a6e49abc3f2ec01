/*
 * Turns a table of coordinates into ready-made door details. BuildRenFangTemplates holds the
 * section shapes, and Build makes one detail from a shape, adding the outline, bar dots, tie and
 * stirrup in that order. The returned templates own their details, and a new call builds new ones,
 * so editing one result leaves later calls unaffected.
 */
#include "plugins/pellimor/renfang/ren_fang_templates.h"

#include <initializer_list>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace pellimor {
namespace {

// The same 40 is written out in the bar coordinates below: in the section 200 wide the dots stand
// at x 40 and 160. Changing this constant alone does not move them.
constexpr double kOutlineOffset = 40;
constexpr int kNoHook = 0;
constexpr int kHook135 = 3;

struct Xy {
    double x, y;
};

std::vector<sys::PolyVertex> Path(std::initializer_list<Xy> points) {
    std::vector<sys::PolyVertex> path;
    for (const Xy& p : points) path.emplace_back(sys::Point2d(p.x, p.y));
    return path;
}

// The points of outline, tie and stirrup are joined in the order given, while dots are separate
// positions. stirrupHook serves both ends of the stirrup; the tie does not use it.
struct TemplateShape {
    const wchar_t* name;
    std::uint16_t kind;
    std::vector<sys::PolyVertex> outline, dots, tie, stirrup;
    int stirrupHook;
};

RenFangTemplate Build(const TemplateShape& shape) {
    RenFangTemplate made{shape.name, std::make_unique<RenFangDaYang>()};
    RenFangDaYang& detail = *made.detail;
    detail.kind = shape.kind;
    detail.name = shape.name;
    auto outline = std::make_unique<BianKuang_Base>(shape.outline.data(), static_cast<int>(shape.outline.size()));
    // The edges are offset before the move below, after which this pointer no longer holds the
    // outline.
    outline->OffsetEdges(kOutlineOffset);
    detail.AddItem(std::move(outline));
    // Grade code 3 is the letter C, so this is C16.
    const sys::GradeDiameter c16(3, 16);
    for (const sys::PolyVertex& dot : shape.dots)
        detail.AddItem(std::make_unique<DianJin_Base>(static_cast<float>(dot.point.x), static_cast<float>(dot.point.y),
                                                      false, c16));
    // The constructor of RenFangDaYang sets the same notation as the detail's stirrupSpec. The two
    // are written separately, so change both or the drawn stirrup and the noted one differ.
    const sys::RebarAltDenseSpacingSpec c12 = sys::RebarAltDenseSpacingSpec::FromText(L"C12@150");
    detail.AddItem(std::make_unique<GuJin_Base>(shape.tie.data(), static_cast<int>(shape.tie.size()), c12, kHook135,
                                                kHook135, nullptr));
    detail.AddItem(std::make_unique<GuJin_Base>(shape.stirrup.data(), static_cast<int>(shape.stirrup.size()), c12,
                                                shape.stirrupHook, shape.stirrupHook, nullptr));
    return made;
}

} // namespace

// The lintel paths are the sill's turned upside down: y becomes 400 - y in the rectangular section
// and 500 - y in the stepped one, so the sill tie at 240 lies at 160 and 260. In the stepped sill
// the stirrup starts at (340, 300) and its last leg runs along y 360 to x 460, crossing the first
// leg and closing both parts of the section.
std::vector<RenFangTemplate> BuildRenFangTemplates() {
    // The rectangular stirrups close round the section and run their end legs on 40 past
    // its sides: along the bottom of a sill, along the top of a lintel.
    const TemplateShape shapes[] = {
        {L"矩形_门槛", RenFangDaYang::kSillKind, Path({{0, 0}, {200, 0}, {200, 400}, {0, 400}}),
         Path({{40, 240}, {40, 360}, {160, 240}, {160, 360}}), Path({{40, 240}, {160, 240}}),
         Path({{240, 40}, {40, 40}, {40, 360}, {160, 360}, {160, 40}, {-40, 40}}), kNoHook},
        {L"悬活门_门槛", RenFangDaYang::kSillKind,
         Path({{0, 0}, {500, 0}, {500, 500}, {300, 500}, {300, 400}, {0, 400}}),
         Path({{40, 240}, {40, 360}, {140, 360}, {240, 360}, {340, 360}, {340, 460}, {460, 240}, {460, 360},
               {460, 460}}),
         Path({{40, 240}, {460, 240}}),
         Path({{340, 300}, {340, 460}, {460, 460}, {460, 40}, {40, 40}, {40, 360}, {460, 360}}), kHook135},
        {L"矩形_门梁", RenFangDaYang::kLintelKind, Path({{0, 0}, {200, 0}, {200, 400}, {0, 400}}),
         Path({{40, 40}, {40, 160}, {40, 360}, {160, 40}, {160, 160}, {160, 360}}), Path({{40, 160}, {160, 160}}),
         Path({{240, 360}, {40, 360}, {40, 40}, {160, 40}, {160, 360}, {-40, 360}}), kNoHook},
        {L"悬活门_门梁", RenFangDaYang::kLintelKind,
         Path({{500, 500}, {0, 500}, {0, 100}, {300, 100}, {300, 0}, {500, 0}}),
         Path({{40, 140}, {40, 260}, {40, 460}, {140, 140}, {140, 460}, {240, 140}, {240, 460}, {340, 40},
               {340, 140}, {340, 460}, {460, 40}, {460, 140}, {460, 260}, {460, 460}}),
         Path({{40, 260}, {460, 260}}),
         Path({{340, 200}, {340, 40}, {460, 40}, {460, 460}, {40, 460}, {40, 140}, {460, 140}}), kHook135},
    };
    std::vector<RenFangTemplate> templates;
    // The table's order becomes the result's order, which the header promises. The built template
    // is moved in, since its unique_ptr cannot be copied.
    for (const TemplateShape& shape : shapes) templates.push_back(Build(shape));
    return templates;
}

} // namespace pellimor
