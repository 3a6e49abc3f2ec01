// The layout drawing (排布图) of the editor's beam: drawn into a vector image and handed to
// the host, which writes it as DWG (sys::VectorImage::ToCadEntities, message 0x416).
#include <string>

#include "platform/shell/shell_execute.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_announcements.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/layout_drawing_path.h"
#include "plugins/korvath/editor/layout_drawing_write.h"
#include "plugins/korvath/editor/layout_image_render.h"
#include "plugins/korvath/editor/quick_edit_shape.h"
#include "plugins/korvath/rules/document_rule_host.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/ui/plugin/dwg_save_dialog.h"

namespace korvath {

namespace {

// The annotation, the spans and supports, the bar rows, the stirrups and the free rulers
// write their own layers into the layout drawing.
bool WritesItself(QuickEditShape& shape) {
    return shape.Kind() == QuickEditShape::kAnnotation || shape.Kind() == QuickEditShape::kSpan ||
           shape.Kind() == QuickEditShape::kSupport || shape.Kind() == QuickEditShape::kBarRow ||
           shape.Kind() == QuickEditShape::kStirrups || shape.Kind() == QuickEditShape::kRuler;
}

} // namespace

void BeamEditForm::DrawLayoutDrawing(sys::VectorImage& image) {
    LayoutImageRender render(image);
    for (const auto& entry : helpDraw.shapes) {
        if (entry == nullptr || (entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        QuickEditShape* shape = AsEditShape(entry->shape);
        if (shape == nullptr || shape->Kind() == QuickEditShape::kPlanView) continue;
        if (!WritesItself(*shape)) shape->Draw(&render, false);
    }
    // The shapes that write themselves, each onto its own layer, after those drawn on the
    // image's current one.
    for (const auto& entry : helpDraw.shapes) {
        if (entry == nullptr || (entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        QuickEditShape* shape = AsEditShape(entry->shape);
        if (shape != nullptr && WritesItself(*shape) && !shape->ExportImage(image))
            shape->Draw(&render, false);
    }
    const BeamEditorState& state = EditorState();
    if (!helpDraw.partitionMarkers.empty()) {
        image.SetColor(0xFFFFFF);
        image.SetLayer(L"分区线");
        image.SetLineWidth(1.0f);
        for (const BeamEditCanvas::PartitionMarker& m : helpDraw.partitionMarkers) {
            const float marker[] = {static_cast<float>(m[0].x), static_cast<float>(m[0].y), static_cast<float>(m[1].x),
                                    static_cast<float>(m[1].y), static_cast<float>(m[2].x), static_cast<float>(m[2].y)};
            image.AddPolyline(marker, 3, true);
            const float line[] = {static_cast<float>(m[0].x), static_cast<float>(state.bandBottom),
                                  static_cast<float>(m[0].x), static_cast<float>(state.rowsTop)};
            image.AddPolyline(line, 2, false);
        }
    }
    image.SetColor(0xCFCFCF);
    image.SetLayer(L"Tip");
    for (const BeamEditCanvas::RowTip& tip : helpDraw.RowTips())
        image.AddText(static_cast<float>(state.labelX), static_cast<float>(tip.y), tip.title.c_str(), 200.0f, 0.0f, 6,
                      0.7f);
    float x0 = 0.0f;
    float y0 = 0.0f;
    image.GetOrigin(&x0, &y0);
    const float w = image.Width();
    const float h = image.Height();
    image.SetColor(0xFFFFFF);
    image.SetLineWidth(1.0f);
    image.SetLayer(L"边框线");
    const float frame[] = {x0 - 100, y0 - 100, x0 + w + 100, y0 - 100, x0 + w + 100, y0 + h + 100, x0 - 100, y0 + h + 100};
    image.AddPolyline(frame, 4, true);
}

std::wstring AskDwgPath(HWND owner, const std::wstring& folder, std::wstring& path) {
    const std::wstring chosen = ui::AskDwgSavePathIn(owner, folder, path, L"*.dwg | Cad文件");
    if (chosen.empty()) return {};
    path = chosen;
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

LayoutPathResult DefaultLayoutPath(const std::wstring& name) {
    DocumentRuleHost host;
    std::wstring project;
    std::wstring floor;
    host.ProjectFolder(&project);
    sys::Database* database = sys::OpenDatabase();
    if (database != nullptr) host.FloorName(database->CurrentFloorId(), &floor);
    return LayoutDrawingPath(project, EditorState().lastDwgFolder, floor, name);
}

void BeamEditForm::OnExportLayout(ui::Control*, void*) {
    ZrdFoucs* beam = helpDraw.beam;
    if (beam == nullptr) return;
    std::wstring name;
    beam->GetName(&name);
    // A network project proposes nothing; nor does a path too long to hold or a folder that
    // could not be made, which is never cut or proposed: the user still chooses where.
    const LayoutPathResult proposed = DefaultLayoutPath(name);
    const bool ok = proposed.status == LayoutPathStatus::Ok;
    std::wstring path = ok ? proposed.path : std::wstring();
    const std::wstring folder = AskDwgPath(Hwnd(), ok ? proposed.folder : std::wstring(), path);
    if (folder.empty()) return;
    sys::VectorImage image;
    DrawLayoutDrawing(image);
    // A file the host could not write (open in another program, say) ends the export: the
    // folder is not remembered, the beam keeps its colour and nothing is opened.
    if (!WriteLayoutDrawing(image, path, Hwnd())) return;
    EditorState().lastDwgFolder = folder;
    AnnounceEditorOperation(16); // the status text, and the host's prompt when announcements are on
    beam->ApplyDisplayDefaults(kBeamColourExported);
    ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace korvath
