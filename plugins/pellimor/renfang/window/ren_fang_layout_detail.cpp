// PaintLayoutDetail: a door member's picture in the layout drawing, rendered by the door
// detail editor without a window.
#include <string>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "plugins/pellimor/renfang/ren_fang_pai_bu.h"
#include "plugins/pellimor/detail/sill_support_depth.h"
#include "plugins/pellimor/renfang/window/ren_fang_bian_ji.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {
namespace {

constexpr int kCentred = 1;
constexpr float kLabelHeight = 50;
constexpr float kLabelBelow = 100;

// The sill support depth is the painted sill's while its shapes are recorded, and back at
// the default afterwards whatever happens.
class SillDepthWhileRecording {
public:
    explicit SillDepthWhileRecording(int depth) { SetSillSupportDepth(depth); }
    ~SillDepthWhileRecording() { SetSillSupportDepth(kDefaultSillSupportDepth); }
    SillDepthWhileRecording(const SillDepthWhileRecording&) = delete;
    SillDepthWhileRecording& operator=(const SillDepthWhileRecording&) = delete;
};

} // namespace

void PaintLayoutDetail(CRenFangGouJian& member, sys::VectorImage& image) {
    if (!member.HasRebar() || IsFormworkHost()) return;
    RenFang_BianJi editor(member);
    int depth = 0;
    if (member.IsSill()) {
        int elevation = member.fields.elevationOffset;
        member.FindSupport(&elevation, &depth);
        member.fields.elevationOffset = elevation;
    } else {
        member.FindSupport(nullptr, &depth);
    }
    static constexpr int kCovers[4] = {40, 40, 40, 40};
    editor.TakeDetail(member.BuildSizedDetail(depth, kCovers, true));
    {
        const SillDepthWhileRecording sillDepth(depth);
        editor.RecordDrawing(image);
    }
    std::wstring label;
    member.GetLabel(&label);
    float x = 0, y = 0;
    image.GetOrigin(&x, &y);
    image.AddText(x + image.Width() * 0.5f, y - kLabelBelow, label.c_str(), kLabelHeight, 0, kCentred, 1);
}

} // namespace pellimor
