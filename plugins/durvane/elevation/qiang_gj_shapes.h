// The shapes of the wall elevation canvas: groups of like vertical bars (with their dowels),
// of horizontal bars and of strengthening bars, each one shape that the editing commands pick,
// and the free auxiliary line. The vertical and strengthening groups point at the form's bar
// copies; the horizontal groups own theirs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/quick_shape.h"

namespace sys {
class VectorImage;
}

namespace durvane {

class CQiangGouJian_CS_Zu;

class QiangGj_LiSp_Shape : public sys::QuickDraw::IShape {
public:
    explicit QiangGj_LiSp_Shape(CQiangGouJian_CS_Zu* owner = nullptr) : canvas(owner) {}
    // 0 vertical, 1 horizontal, 2 strengthening group, 3 line; -1 here.
    virtual int Kind() { return -1; }
    // Records the group into the layout drawing by one representative bar, away from the
    // places the other groups of the segment image took (noted in `occupied`). Lines record
    // nothing.
    virtual void ExportGroup(sys::VectorImage& /*image*/, std::vector<double>& /*occupied*/) {}
    CQiangGouJian_CS_Zu* canvas;
};

// One bar position of a vertical or strengthening group: the storey's bar running up from the
// joint and the dowel coming up to it from below the wall's bottom.
struct LiJinGroupItem {
    struct Part {
        float position = 0.0f; // along the elevation (its x), mm
        WallBar* bar = nullptr;
        std::int32_t value = 0;
        CQiangGouJian_CS_Zu* canvas = nullptr;
        // In an undo snapshot: the bar as it was, put back into `bar` (which the form's list
        // or its released bars keep alive) when the snapshot is restored.
        std::shared_ptr<const WallBar> saved;
    };
    Part upper;
    Part lower;
    bool hasUpper = false;
    bool hasLower = false;

    WallBar* MainBar() const;
    // The snapshot of both parts' bars, and putting it back.
    void SaveBars();
    void RestoreBars();
    // The upper bar starts where the lower bar ends, so that the two stay joined.
    void JoinParts();
};

// One horizontal bar of a group: the index of its path edge on the shown segment and the bar.
struct SpJinGroupItem {
    std::int32_t edge = 0;
    std::unique_ptr<CQiang_SPGangJin> bar;
    CQiangGouJian_CS_Zu* canvas = nullptr;

    std::unique_ptr<SpJinGroupItem> Clone() const;
};

class Qiang_LiJin_Zu_Shape final : public QiangGj_LiSp_Shape {
public:
    using QiangGj_LiSp_Shape::QiangGj_LiSp_Shape;
    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // The text drawn under the key, typed anew: the change goes to every bar of the group, as
    // one undo record of the canvas when one is given.
    void SetText(std::uint64_t key, const wchar_t* text, unsigned length, sys::QuickDraw* quick) override;
    void ExportGroup(sys::VectorImage& image, std::vector<double>& occupied) override;
    int Kind() override { return 0; }
    std::vector<LiJinGroupItem> items;
};

class Qiang_SpJin_Zu_Shape final : public QiangGj_LiSp_Shape {
public:
    using QiangGj_LiSp_Shape::QiangGj_LiSp_Shape;
    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // The text drawn under the key, typed anew: the change goes to every bar of the group, as
    // one undo record of the canvas when one is given.
    void SetText(std::uint64_t key, const wchar_t* text, unsigned length, sys::QuickDraw* quick) override;
    void ExportGroup(sys::VectorImage& image, std::vector<double>& occupied) override;
    int Kind() override { return 1; }
    std::vector<std::unique_ptr<SpJinGroupItem>> items;
};

class Qiang_ZQJin_Zu_Shape final : public QiangGj_LiSp_Shape {
public:
    using QiangGj_LiSp_Shape::QiangGj_LiSp_Shape;
    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // The text drawn under the key, typed anew: the change goes to every bar of the group, as
    // one undo record of the canvas when one is given.
    void SetText(std::uint64_t key, const wchar_t* text, unsigned length, sys::QuickDraw* quick) override;
    void ExportGroup(sys::VectorImage& image, std::vector<double>& occupied) override;
    int Kind() override { return 2; }
    std::vector<LiJinGroupItem> items;
};

class Line_TuY final : public QiangGj_LiSp_Shape {
public:
    using QiangGj_LiSp_Shape::QiangGj_LiSp_Shape;
    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    void MoveGrip(void* gripData, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* quick) override;
    int Kind() override { return 3; }
    sys::Point3d start;
    sys::Point3d end;
};

// A horizontal bar's run on edge `edge` in the layout drawing at height y: its lapped pieces
// staggered by 22, the joints on the pieces they fall on, each piece's length and spec, and the
// bends' lengths, on the "水平筋" layers.
void ExportHorizontalRun(const CQiang_SPGangJin& bar, int edge, double y, const CQiangGouJian_CS_Zu& canvas,
                         sys::VectorImage& image);

} // namespace durvane
