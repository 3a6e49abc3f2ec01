/*
 * Runs the batch export from the pick to the written sheet. BCAD opens the transaction and hands
 * the picked ids to ExportPicked, which keeps the computed beams, asks for settings and a path,
 * draws each beam to its own image and copies the images onto one sheet. The beam pointers come
 * from that transaction, so all drawing happens before BCAD commits. Nothing is drawn until both
 * dialogs have been accepted.
 */
#include "plugins/korvath/editor/layout_batch_export.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/shell/shell_execute.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/editor/batch_beam_layout.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/layout_drawing_path.h"
#include "plugins/korvath/editor/layout_drawing_write.h"
#include "plugins/korvath/editor/layout_sheet.h"
#include "plugins/korvath/editor/option_dialog_values.h"
#include "plugins/korvath/editor/to_cad_form.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {

LayoutPathResult DefaultLayoutPath(const std::wstring& name); // beam_edit_form_export.cpp

namespace {

// The name is read once and kept beside the beam, so sorting compares stored strings.
struct PickedBeam {
    std::wstring name;
    ZrdFoucs* beam = nullptr;
};

// Owns one beam's drawing; the size is stored with it so that sorting by width moves both
// together.
struct LayoutImage {
    std::unique_ptr<sys::VectorImage> image;
    LayoutImageSize size;
};

// Steps 3 to 7 inside the open transaction.
void ExportPicked(sys::Transaction& transaction, const std::vector<std::uint64_t>& ids) {
    std::vector<PickedBeam> beams;
    for (std::uint64_t id : ids) {
        auto* beam = dynamic_cast<ZrdFoucs*>(transaction.GetObject(id, true));
        if (beam == nullptr || beam->rebarIds.empty()) continue; // only computed beams
        std::wstring name;
        beam->GetFullName(&name);
        beams.push_back({name, beam});
    }
    // With no computed beam in the selection the command ends before any dialog appears.
    if (beams.empty()) return;
    LoadBarLengthModulus();
    PrepareLayoutFloor(*beams.front().beam);
    const LayoutPathResult proposed = DefaultLayoutPath(L"梁排布图");
    sys::Application* app = sys::AppInstance();
    HWND main = app != nullptr ? app->GetMainWindow() : nullptr;
    ToCadForm settings;
    if (settings.ShowDialog(main) != ToCadForm::kOk) return;
    const LayoutExportOptions options = ExportOptions();
    // Name order is applied before drawing, because the images made later carry no name. The sort
    // is stable, so beams with equal names stay in selection order, as do all beams when the order
    // is none of 0, 1 and 2.
    if (options.order == 0)
        std::stable_sort(beams.begin(), beams.end(), [](const auto& a, const auto& b) { return BeamNameLess(a.name, b.name); });
    // The status decides, not the strings: LayoutDrawingPath, for one, leaves folder and path
    // filled when it reports PathTooLong. Without an Ok proposal the path dialog starts from empty
    // strings.
    std::wstring path = proposed.status == LayoutPathStatus::Ok ? proposed.path : std::wstring();
    const std::wstring folder =
        AskDwgPath(main, proposed.status == LayoutPathStatus::Ok ? proposed.folder : std::wstring(), path);
    // An empty folder ends the export before anything is drawn or remembered.
    if (folder.empty()) return;

    std::vector<LayoutImage> images;
    {
        // One form, never shown here, serves every beam, and the partitions and their edges are
        // fetched once for the whole loop.
        BeamEditForm offScreen;
        const sys::PartitionObj* partitions = CurrentFloorPartitions();
        std::vector<sys::PartitionEdge> edges;
        if (sys::Document* document = sys::OpenDocument()) document->GetPartitionEdges(0, &edges);
        for (const PickedBeam& picked : beams) {
            LayoutImage made{DrawBeamLayout(offScreen, *picked.beam, transaction, partitions, edges), {}};
            // A beam that yields no image is left out and takes no room on the sheet.
            if (made.image == nullptr) continue;
            made.size = {made.image->Width(), made.image->Height()};
            images.push_back(std::move(made));
        }
    }
    // The width orders have to wait until here, since a width is known only once its image exists.
    if (options.order == 1)
        std::stable_sort(images.begin(), images.end(), [](const auto& a, const auto& b) { return LayoutWiderFirst(a.size, b.size); });
    if (options.order == 2)
        std::stable_sort(images.begin(), images.end(),
                         [](const auto& a, const auto& b) { return LayoutNarrowerFirst(a.size, b.size); });
    std::vector<LayoutImageSize> sizes;
    for (const LayoutImage& made : images) sizes.push_back(made.size);
    // Sizes are collected after the last sort, so places[i] belongs to images[i].
    const std::vector<LayoutPlacement> places = ArrangeLayoutSheet(sizes, options.maxWidth);
    sys::VectorImage sheet;
    for (std::size_t i = 0; i < images.size() && i < places.size(); ++i)
        sheet.AppendImage(*images[i].image, static_cast<float>(places[i].x), static_cast<float>(places[i].y), 1.0f);
    // Remembered before the write, so the chosen folder is kept even if the write fails.
    EditorState().lastDwgFolder = folder;
    // A sheet the host could not write is told and its folder not opened; the beams' new
    // colours are still committed by the caller.
    if (!WriteLayoutDrawing(sheet, path, main)) return;
    ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace

void BCAD() {
    sys::ShowHostPrompt(L"①框选梁构件；②右键确认导出");
    sys::Editor* editor = sys::OpenEditor();
    sys::Database* database = sys::OpenDatabase();
    if (editor != nullptr && database != nullptr) {
        sys::PromptEntitysResult selection;
        editor->GetEntities(selection, L"框选梁构件", kBeamFilter);
        if (selection.Status() == 1) {
            if (sys::Transaction* transaction = database->BeginTransaction()) {
                // ExportPicked returns nothing, so the commit follows every normal return, a
                // cancelled dialog included.
                ExportPicked(*transaction, selection.Ids());
                transaction->Commit(); // the exported beams keep their new colour
            }
        }
    }
    // Clears the prompt on the paths that exported nothing as well.
    sys::ShowHostPrompt(L"");
}

} // namespace korvath
