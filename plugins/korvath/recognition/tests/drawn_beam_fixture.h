// Small synthetic plans for the drawn-beam tests: beams of the model (the member double of
// the support tests does not answer a beam's section or kind), columns and footings, and
// text records placed by hand.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/notation/beam_notation.h"
#include "plugins/korvath/notation/cad_text_pick.h"
#include "plugins/korvath/recognition/drawn_beam_context.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath::testing {

inline notation::BeamSection Section(int width, int height) {
    notation::BeamSection s;
    s.width = static_cast<std::uint16_t>(width);
    s.height = static_cast<std::uint16_t>(height);
    return s;
}

// A one-span beam of the model over a rectangle, top at `top`.
class BeamMemberDouble final : public sys::Entity {
public:
    BeamMemberDouble(double x0, double y0, double x1, double y1, int top, int height, BeamKind kind)
        : outline_(Rectangle(x0, y0, x1, y1)), top_(top), height_(height), kind_(kind) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }

    bool answersSection = true;

    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case kMemberPlanBox:
            static_cast<sys::Bound2d*>(out)->ExtendBox(BoxOf(outline_));
            return true;
        case kMemberOutlines:
            *static_cast<MemberOutlineList*>(out) = {outline_};
            return true;
        case kMemberSpanCount:
            *static_cast<std::int32_t*>(out) = 1;
            return true;
        case kMemberSpanLevels: {
            auto* query = static_cast<BeamSpanLevels*>(out);
            if (query->index != 0) return false;
            query->levels[0] = top_;
            query->levels[1] = top_ - height_;
            return true;
        }
        case kSpanSection:
            if (!answersSection) return false;
            *static_cast<notation::BeamSection*>(out) = Section(200, height_);
            return true;
        case 100:
            static_cast<notation::BeamNotation*>(out)->SetKind(kind_);
            return true;
        default:
            return false;
        }
    }

private:
    MemberOutline outline_;
    int top_;
    int height_;
    BeamKind kind_;
    sys::ClassDescriptor descriptor_{"ZrdFoucs", &sys::Entity::ClassDesc, nullptr};
};

// A column double as the support tests build it: answers its outline at any level.
inline SupportMemberDouble& AddColumn(SupportScene& scene, double x0, double y0, double x1, double y1,
                                      int bottom, int top) {
    SupportMemberDouble& m = scene.Add("CZhuGouJian");
    m.outlines = MemberOutlineList{Rectangle(x0, y0, x1, y1)};
    m.solid = sys::Bound3d(sys::Point3d(x0, y0, bottom), sys::Point3d(x1, y1, top));
    m.flags[kColumnIsFrame] = true;
    return m;
}

// A text laid along +x (rotation 0) with its lower-left corner at (x, y).
inline CadTextPick TextAt(const std::wstring& text, double x, double y, double height, double width) {
    CadTextPick pick;
    pick.text = text;
    pick.Place(sys::Point2d(x, y), 0.0, height, width);
    pick.band = 7 * height;
    pick.ignored = HasBeamNameLetter(text);
    return pick;
}

inline std::vector<sys::Segment2d> Path(double x0, double y0, double x1, double y1) {
    return {sys::Segment2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1))};
}

inline sys::Segment2d Line(double x0, double y0, double x1, double y1) {
    return sys::Segment2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
}

} // namespace korvath::testing
