// The three shapes of a pile cap's section picture: the rectangular, stepped and sloped cap
// (the footing picture's block with top and bottom bars), the cage-type cap and the
// beam-type cap. Each holds a copy of its record, draws it in fixed proportions and takes the
// edits of its tagged texts; an edit marks the list changed.
#pragma once

#include "plugins/korvath/foundation/pile_beam_settings.h"
#include "plugins/korvath/foundation/pile_cage_settings.h"
#include "plugins/korvath/foundation/pile_cap_params.h"
#include "tolvek/ui/shape/shape.h"

namespace korvath {

class PileShapeIO;

class PileShapeUntilIO : public ui::ShapeControl::Shape {
public:
    static constexpr int kCapKind = 0;
    static constexpr int kCageKind = 1;
    static constexpr int kBeamKind = 2;

    PileShapeUntilIO() = default;
    explicit PileShapeUntilIO(PileShapeIO* list) : list(list) {}

    Shape* Clone() override { return nullptr; }
    void Draw(ui::ShapeControl::Monitor*) override {}
    // The canvas's edited text of a tag.
    void SetText(int tag, const wchar_t* text, int length) override { OnValueEdited(tag, text, length); }
    virtual void OnValueEdited(int, const wchar_t*, int) {}
    virtual int Kind() const { return kCapKind; }

    PileShapeIO* list = nullptr;

protected:
    bool BarsHidden() const;
    void MarkChanged();
};

class PileSettingShape final : public PileShapeUntilIO {
public:
    static constexpr int kTopBarsX = 5;
    static constexpr int kTopBarsY = 6;
    static constexpr int kBottomBarsX = 7;
    static constexpr int kBottomBarsY = 8;
    static constexpr int kTopHook = 9;
    static constexpr int kBottomHook = 10;

    PileSettingShape() = default;
    PileSettingShape(PileShapeIO* owner, const PileCapParams& record) : PileShapeUntilIO(owner), settings(record) {}
    Shape* Clone() override { return new PileSettingShape(*this); }
    void Draw(ui::ShapeControl::Monitor* monitor) override;
    void OnValueEdited(int tag, const wchar_t* text, int length) override;
    int Kind() const override { return kCapKind; }
    void GetParams(PileCapParams* out) const { *out = settings; }

    PileCapParams settings;
};

class CagePileSettingShape final : public PileShapeUntilIO {
public:
    static constexpr int kHeight = 1;
    static constexpr int kLength = 2;
    static constexpr int kWidth = 3;
    static constexpr int kBarsX = 4;
    static constexpr int kBarsY = 5;
    static constexpr int kBarsH = 6;

    CagePileSettingShape() = default;
    CagePileSettingShape(PileShapeIO* owner, const PileCageSettings& record)
        : PileShapeUntilIO(owner), settings(record) {}
    Shape* Clone() override { return new CagePileSettingShape(*this); }
    void Draw(ui::ShapeControl::Monitor* monitor) override;
    void OnValueEdited(int tag, const wchar_t* text, int length) override;
    int Kind() const override { return kCageKind; }
    void GetParams(PileCageSettings* out) const { *out = settings; }

    PileCageSettings settings;
};

class BeamPileSettingShape final : public PileShapeUntilIO {
public:
    static constexpr int kSectionWidth = 1;
    static constexpr int kSectionHeight = 2;
    static constexpr int kFirstBarText = 3; // 3 top, 4 bottom, 5 side bars, 6 stirrups, 7 ties
    static constexpr int kTopHook = 8;
    static constexpr int kBottomHook = 9;

    BeamPileSettingShape() = default;
    BeamPileSettingShape(PileShapeIO* owner, const PileBeamSettings& record)
        : PileShapeUntilIO(owner), settings(record) {}
    Shape* Clone() override { return new BeamPileSettingShape(*this); }
    void Draw(ui::ShapeControl::Monitor* monitor) override;
    void OnValueEdited(int tag, const wchar_t* text, int length) override;
    int Kind() const override { return kBeamKind; }
    void GetParams(PileBeamSettings* out) const { *out = settings; }

    PileBeamSettings settings;
};

} // namespace korvath
