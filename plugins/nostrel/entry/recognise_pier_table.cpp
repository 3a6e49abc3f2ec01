/*
 * Turns table texts picked from a drawing into pier rows and hands them to the raft form.
 * ReadPierTable converts each picked text into a positioned, measured cell, lets RecognisePierRows
 * group the cells, and passes on any rows through a callback; RecognisePierTable supplies a
 * callback that sends them to the form's window. ApplyPierTableRow is the separate later step that
 * writes one row into a pier.
 */
#include "plugins/nostrel/entry/recognise_pier_table.h"

#include "plugins/nostrel/common/command_context.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/entry/outline_pick.h"
#include "plugins/nostrel/entry/raft_form.h"
#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace nostrel {

namespace {

constexpr int kAccepted = 1;
// The pier's bar list codes of a row's three notations.
constexpr std::uint8_t kRowBarCodes[3] = {1, 2, 192};

// Clamps instead of wrapping: -5 becomes 0 and 70000 becomes 65535.
std::uint16_t Size(int v) { return static_cast<std::uint16_t>(v < 0 ? 0 : v > 65535 ? 65535 : v); }

} // namespace

int ReadPierTable(sys::Editor& editor, const std::function<void(const std::vector<PierTableRow>&)>& deliver) {
    sys::PromptCadEntitysResult picked;
    editor.GetCadEntities(picked, L"选择文字", TextEntityFilter);
    // -1 means no selection was made, while 0 means texts were picked but no row was recognised;
    // RecognisePierTable relies on the difference.
    if (picked.Status() != kAccepted) return -1;
    std::vector<TextCell> cells;
    for (int i = 0; i < picked.Count(); ++i) {
        sys::CadEntity* item = picked.At(i);
        // The static_cast below checks nothing, so the filter is applied again to every item
        // first.
        if (!TextEntityFilter(item)) continue;
        const auto* text = static_cast<const sys::CadText*>(item);
        const sys::Point3d at =
            picked.Matrix().TransformPoint3d(sys::Point3d(text->Position().x, text->Position().y, 0));
        const double width = editor.MeasureText(text->Text().c_str(), static_cast<float>(text->Height()),
                                                static_cast<float>(text->WidthFactor()));
        cells.emplace_back(text->Text(), sys::Point2d(at.x, at.y), text->Angle(), text->Height(), width,
                           text->Alignment());
    }
    const std::vector<PierTableRow> rows = RecognisePierRows(cells);
    if (!rows.empty() && deliver) deliver(rows);
    return static_cast<int>(rows.size());
}

void ApplyPierTableRow(const PierTableRow& row, ZrdZD& pier) {
    pier.width = Size(row.numbers[0]);
    pier.length = Size(row.numbers[1]);
    pier.depth = Size(row.numbers[2]);
    pier.number = row.name;
    pier.slopeWidth = {0, 0, 0, 0};
    pier.rebarLayers.clear();
    // The code follows the column, not the place in the list: if only the first and third
    // notations are valid, the layers get codes 1 and 192. row.specs must not hold more entries
    // than kRowBarCodes.
    for (std::size_t i = 0; i < row.specs.size(); ++i)
        if (IsValidAltSpec(row.specs[i])) pier.rebarLayers.push_back(RebarLayerSpec{kRowBarCodes[i], row.specs[i]});
    pier.planOutline.clear();
}

void RecognisePierTable() {
    if (!RaftFormVisible()) return;
    ShowCommandStatus(L"?点取矩形的对角点");
    ShowCommandStatus(L"①点取矩形的对角点");
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    // A selection not made leaves the prompt as it is.
    if (ReadPierTable(*editor, [](const std::vector<PierTableRow>& rows) {
            // SendMessageW returns only after the window has handled the message, so the pointer
            // to rows is valid during handling. The rows are gone once ReadPierTable returns, so
            // the receiver must copy what it keeps.
            if (const HWND window = ModuleRaftFormWindow())
                SendMessageW(window, RaftForm::kRecognisedRows, 2, reinterpret_cast<LPARAM>(&rows));
        }) < 0)
        return;
    ShowCommandStatus(L"");
}

} // namespace nostrel
