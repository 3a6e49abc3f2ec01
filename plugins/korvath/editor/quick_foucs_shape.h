// QuickFoucsShape: the beam's concentrated annotation (集中标注) on the editor canvas (kind 6),
// drawn left of the spans above the beam band and edited by typing over it. It points at the
// editor's working copy, which 确定保存 writes into the stored beam.
#pragma once

#include <string>

#include "plugins/korvath/editor/quick_edit_shape.h"

namespace korvath {

class ZrdFoucs;

class QuickFoucsShape final : public QuickEditShape {
public:
    QuickFoucsShape() = default;
    explicit QuickFoucsShape(ZrdFoucs* b) : beam(b) {}

    IShape* Clone(IShape* target) override;
    // A yellow leader line at x 270 and at x 300 above the band's top the beam's lead text
    // (its number, text tag 2) and the notation's lines below it (tag 1).
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // Text tag 2 becomes the beam's lead text. Any other typed text is read as the beam's
    // notation; a changed section width outlines every span of that width again. Not an undo
    // step: the beam's model changes directly.
    void SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    int Kind() override { return kAnnotation; }
    void Describe(std::wstring& title, std::wstring& prompt) override;
    // Layer "集中标注": the line, the lead text and the notation one text per line.
    bool ExportImage(sys::VectorImage& image) override;

    ZrdFoucs* beam = nullptr; // not owned

private:
    std::wstring Notation() const;
    std::wstring LeadText() const;
};

} // namespace korvath
