// The module's small shared operations: the DWG dialog's folder, the drawing
// offset, the dimension jig, column types, stirrup covers and stirrup notations with a
// suffix letter.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/dialogs/common_dialogs.h"
#include "platform/kernel/file.h"
#include "plugins/pellimor/common/column_type.h"
#include "plugins/pellimor/common/dimension_jig.h"
#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/common/file_utilities.h"
#include "plugins/pellimor/common/stirrup_spec_suffix.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/testing/imported_drawing.h"
#include "tolvek/sys/db/cad_entity_table.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace pellimor {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running side by side apart, and the counter keeps calls
// within one process apart. Leftovers under the same name are deleted first, so the folder starts
// out empty. The caller removes it when done.
fs::path FreshFolder(const char* name) {
    static std::atomic<int> counter{0};
    const fs::path folder = fs::temp_directory_path() / (std::string(name) + std::to_string(::getpid()) +
                                                         "_" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The inner block closes the project before the last check, which needs that no project is open,
// while the folder on disk outlives it.
TEST(DwgSaveDialog, StartsInTheProjectSubfolderMadeWhenMissing) {
    const fs::path folder = FreshFolder("pellimor_dwg_");
    {
        testing::OpenProject project(folder.wstring());
        EXPECT_EQ(DwgSaveInitialFolder(L"/柱"), folder.wstring() + L"/柱");
        EXPECT_TRUE(fs::is_directory(folder / "柱"));
        project.document.folder = L"IP:\\192.168.0.2:5000\\工程";
        EXPECT_EQ(DwgSaveInitialFolder(L"/人防"), L"") << "a network project: no initial folder";
        // This folder is never created. Its 300 letters alone are longer than the 259 characters
        // that the dialog's name buffer is shown to hold in the next test.
        project.document.folder = folder.wstring() + L"/" + std::wstring(300, L'a');
        EXPECT_EQ(DwgSaveInitialFolder(L"/柱"), L"") << "longer than the dialog takes";
    }
    EXPECT_EQ(DwgSaveInitialFolder(L"/柱"), L"") << "no project";
    fs::remove_all(folder);
}

// Serves the dialog hook in both directions: the test sets answer and chosen beforehand, and the
// hook fills in the rest. The texts are copies, since the dialog record belongs to the caller and
// need not outlive the call.
struct SeenDialog {
    int calls = 0;
    UINT kind = 0;
    std::wstring initialFolder, defaultName, defaultExtension, filter;
    DWORD flags = 0;
    DWORD filterIndex = 0;
    int answer = 1; // 1 accept with the path below, 0 cancel
    std::wstring chosen;
};

// Stands in for the save dialog, so that no window opens. It notes what the caller asked for and
// then accepts or cancels as the test has scripted.
int CALLBACK AnswerDialog(void* context, UINT kind, void* record) {
    auto* seen = static_cast<SeenDialog*>(context);
    auto* dialog = static_cast<OPENFILENAMEW*>(record);
    ++seen->calls;
    seen->kind = kind;
    // The marker keeps a null folder pointer apart from an empty string; the network project check
    // relies on that difference.
    seen->initialFolder = dialog->lpstrInitialDir != nullptr ? dialog->lpstrInitialDir : L"(none)";
    // Has to be read before the answer is written, because lpstrFile is both the default name
    // going in and the chosen path coming out.
    seen->defaultName = dialog->lpstrFile;
    seen->defaultExtension = dialog->lpstrDefExt != nullptr ? dialog->lpstrDefExt : L"";
    // The filter holds embedded terminators, so its length is given outright: "*.dwg" and its
    // terminator make 6 characters, twice over 12. Built from the pointer alone, the string would
    // end after the first 5.
    seen->filter = std::wstring(dialog->lpstrFilter, 12);
    seen->flags = dialog->Flags;
    seen->filterIndex = dialog->nFilterIndex;
    if (seen->answer == 1) {
        // copy writes no terminator, so the next line adds one. Both are held to nMaxFile - 1:
        // with a buffer of 260, at most 259 characters are written and the terminator lands at
        // index 259 at the latest.
        seen->chosen.copy(dialog->lpstrFile, dialog->nMaxFile - 1);
        dialog->lpstrFile[std::min<std::size_t>(seen->chosen.size(), dialog->nMaxFile - 1)] = L'\0';
    }
    return seen->answer;
}

TEST(DwgSaveDialog, AsksForADwgPathInTheSubfolder) {
    const fs::path folder = FreshFolder("pellimor_dwg_ask_");
    testing::OpenProject project(folder.wstring());
    SeenDialog seen;
    seen.chosen = folder.wstring() + L"/柱/一层柱.dwg";
    // The hook keeps a pointer to the local record, so it has to be taken out again before this
    // test returns.
    PlatformSetCommonDialogHook(&AnswerDialog, &seen);
    EXPECT_EQ(AskDwgSavePath(L"/柱", nullptr, L"一层柱"), seen.chosen);
    EXPECT_EQ(seen.kind, static_cast<UINT>(PLATFORM_CDLG_SAVE));
    EXPECT_EQ(seen.initialFolder, folder.wstring() + L"/柱");
    EXPECT_EQ(seen.defaultName, L"一层柱");
    EXPECT_EQ(seen.defaultExtension, L"dwg");
    EXPECT_EQ(seen.filter, std::wstring(L"*.dwg\0*.dwg\0", 12));
    EXPECT_EQ(seen.filterIndex, 1u);
    EXPECT_EQ(seen.flags & (OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST), static_cast<DWORD>(OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST));
    // A default name longer than the dialog's buffer is cut, not written past it.
    seen.answer = 0;
    EXPECT_EQ(AskDwgSavePath(L"/柱", nullptr, std::wstring(400, L'名')), L"") << "cancelled";
    // Of the 400 characters, 259 remain, which leaves one place in a buffer of 260 for the
    // terminator.
    EXPECT_EQ(seen.defaultName.size(), 259u);
    project.document.folder = L"IP:/10.0.0.1:7000/工程";
    // The empty answer comes from the cancel still in force. The folder marker checked next shows
    // that the dialog was in fact opened, without a starting folder.
    EXPECT_EQ(AskDwgSavePath(L"/人防", nullptr, L"x"), L"");
    EXPECT_EQ(seen.initialFolder, L"(none)");
    PlatformSetCommonDialogHook(nullptr, nullptr);
    fs::remove_all(folder);
}

// An empty drawing inserted at 1000, 2000.
struct OffsetTable : plugintest::ImportedDrawing {
    // The offset undoes the insertion: the drawing's point 1000, 2000 maps to 0, 0.
    OffsetTable() { offset = sys::Matrix44::Translation(-1000, -2000, 0); }
};

// Only floor 7 has a drawing here, so by changing the floor number a test chooses between no floor
// (0), a floor with a drawing (7) and one without (8).
class DrawingDatabase final : public sys::Database {
public:
    OffsetTable table;
    std::uint64_t floor = 0;
    sys::Transaction* BeginTransaction() override { return nullptr; }
    std::uint64_t CurrentFloorId() override { return floor; }
    sys::HandledObject* GetObject(std::uint64_t) override { return nullptr; }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t f) override { return f == 7 ? &table : nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
};

class DrawingDocument final : public korvath::testing::NullDocument {
public:
    DrawingDatabase database;
    sys::Database* GetDatabase() override { return &database; }
};

// Goes from no floor, to a floor with a drawing, to a floor without one. The order matters, since
// the last step checks that the offset taken in the second is still in force.
TEST(DrawingOffset, TakenFromTheCurrentFloorsDrawing) {
    testing::ProjectApplication app;
    korvath::testing::ScopedAppInstance scope(&app);
    // The pointer leads to a matrix that outlives the call: later calls are expected to change it
    // in place, which is why its first state is copied here and why the test ends by setting it
    // back to identity for the tests that follow.
    sys::Matrix44* offset = CurrentDrawingOffset();
    const sys::Matrix44 before = *offset;
    DrawingDocument document;
    app.document = &document;
    EXPECT_EQ(CurrentDrawingOffset()->TransformPoint2d({0, 0}), before.TransformPoint2d({0, 0}))
        << "no floor";
    document.database.floor = 7;
    EXPECT_EQ(CurrentDrawingOffset(), offset);
    EXPECT_EQ(offset->TransformPoint2d({1000, 2000}), sys::Point2d(0, 0));
    document.database.floor = 8;
    EXPECT_EQ(CurrentDrawingOffset()->TransformPoint2d({1000, 2000}), sys::Point2d(0, 0)) << "kept";
    *offset = sys::Matrix44();
}

// The measured points lie 300 apart in x and 400 apart in y, so the three possible readings are
// 300, 400 and the diagonal 500. The printed text alone therefore tells which direction the jig
// chose for a cursor position.
TEST(DimensionJig, VerticalHorizontalOrAligned) {
    const struct {
        sys::Point2d cursor;
        const wchar_t* value;
    } cases[] = {
        {{-500, 200}, L"400"}, // beside the box: the vertical distance
        {{200, 900}, L"300"},  // above: the horizontal distance
        {{150, 200}, L"500"},  // inside: aligned, the whole length
    };
    for (const auto& c : cases) {
        quicktest::StrokeSink sink;
        CBiaoZhu_Jig jig({0, 0}, {300, 400});
        jig.Draw(&sink, c.cursor, POINT{0, 0});
        // Must stop the test here, since back() on an empty list is undefined.
        ASSERT_FALSE(sink.texts.empty());
        EXPECT_EQ(sink.texts.back().text, c.value) << c.cursor.x << ", " << c.cursor.y;
    }
}

// With a stored code of 0 the name decides, by a case-sensitive look at it: "KZ3" is a frame
// column and "kz3" a hidden one. A stored code that is set wins over the name, as code 4 does over
// "KZ1".
TEST(ColumnTypes, FromTheStoredCodeOrTheName) {
    const struct {
        std::uint8_t stored;
        const wchar_t* name;
        int type;
    } cases[] = {
        {0, L"KZ3", kFrameColumn},  {0, L"KZZ1", kFrameColumn}, {0, L"kz3", kHiddenColumn},
        {0, L"AZ1", kHiddenColumn}, {4, L"KZ1", kHiddenColumn}, {1, L"GZ1", kSecondaryConstruction},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColumnType(c.stored, c.name), c.type) << static_cast<int>(c.stored);
        EXPECT_EQ(IsFrameColumn(c.stored, c.name), c.type == kFrameColumn);
    }
    // The flag picks the first or the second setting, 25 or 20. A cover of the column's own, such
    // as 35, goes before both, and the third value steps in where the picked setting is 0.
    const ProjectStirrupCovers covers{25, 20, 30};
    EXPECT_EQ(EffectiveStirrupCover(0, true, covers), 25);
    EXPECT_EQ(EffectiveStirrupCover(0, false, covers), 20);
    EXPECT_EQ(EffectiveStirrupCover(35, true, covers), 35);
    EXPECT_EQ(EffectiveStirrupCover(0, true, {0, 20, 30}), 30) << "a setting of 0: the project's cover";
}

// Parses each text and prints the result again. Letters that are not a valid single suffix are
// dropped in printing, a character in front of the notation is skipped, and a lone "E" is no
// suffix because no notation precedes it.
TEST(StirrupSpecSuffix, OneLetterAfterTheNotation) {
    const struct {
        const wchar_t* text;
        int suffix;
        const wchar_t* printed;
    } cases[] = {
        {L"C10@100/200B", 1, L"C10@100/200B"}, {L"C10@100/200T", 2, L"C10@100/200T"},
        {L"C10@100/200E", 3, L"C10@100/200E"}, {L"C10@100/200BT", 0, L"C10@100/200"},
        {L"C10@100/200X", 0, L"C10@100/200"},  {L"C10@100/200", 0, L"C10@100/200"},
        {L"箍C8@200E", 3, L"C8@200E"},         {L"E", 0, L""},
    };
    for (const auto& c : cases) {
        sys::RebarAltDenseSpacingSpec notation;
        // Starts from a value that is no valid code, so the cases expecting 0 prove that parsing
        // resets it.
        std::uint8_t suffix = 9;
        ParseStirrupSpecSuffix(c.text, notation, suffix);
        EXPECT_EQ(suffix, c.suffix) << static_cast<const void*>(c.text);
        EXPECT_EQ(FormatStirrupSpecSuffix(notation, suffix), c.printed);
    }
    // The longest notation with its letter, whole.
    sys::RebarAltDenseSpacingSpec widest;
    widest.diameterByte = 0xFF;
    widest.secondDiameterByte = 0xFE;
    // The low twelve bits carry the first spacing, here at their maximum of 4095. The whole is
    // 40960 + 4095 = 45055, which still fits in sixteen bits.
    widest.word = static_cast<std::uint16_t>((10 << 12) | 4095);
    // One less than the first spacing, so that an exchange of the two would show in the text. The
    // notation comes to 22 characters and the letter makes 23.
    widest.normalSpacing = 4094;
    EXPECT_EQ(FormatStirrupSpecSuffix(widest, 3), L"J127.5/126.5@4095/4094E");
}

} // namespace
} // namespace pellimor
