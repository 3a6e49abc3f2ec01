// The foundation page "基础" of the project-settings dialog: the project block of the
// foundation settings in a property grid beside a canvas, built from a working copy when the
// page loads; the start distances are edited on a sketch and the fill types shown as
// pictures. Applying writes the rows back and saves the foundation settings file, and a
// failed save is told to the user.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/settings/grid_sketch_page.h"

namespace korvath {

class FoundationPageForm : public GridSketchPage {
public:
    FoundationPageForm();
    ~FoundationPageForm() override;

    void LoadPage();
    // False when the file could not be saved (the user has been told).
    bool ApplyPage();

    // The start distances of the sketch (document 134), text ids 1 to 5.
    std::wstring GetStartDistanceText(int id) const;
    void SetStartDistanceText(int id, const std::wstring& text);

    // The canvas for the selected row: the start-distance sketch for "起步距", the fill
    // picture for a "线条填充" row, nothing for the other rows.
    void ShowRowDetail(CommonNode* row);
    // The picture on the canvas now; 0 when none is.
    int shownPicture() const { return shownPicture_; }

    FoundationOptions& working() { return working_; }

    // The file the page saves into; empty: the open project's 基础设置.xml.
    std::wstring filePath;

private:
    sys::Variant* StartDistance(int id);
    static const wchar_t* StartDistanceName(int id);
    void OnSelectedRowChanged(ui::Control* grid, void* row);
    void OnRowValueChanged(ui::Control* grid, void* row);
    static int GetSketchValue(std::uint16_t id, void* page, wchar_t* buffer);
    static void SetSketchValue(std::uint16_t id, const wchar_t* text, void* page,
                               ui::ShapeControl::ManageShape* document);

    int shownPicture_ = 0;
    FoundationOptions working_;
};

} // namespace korvath
