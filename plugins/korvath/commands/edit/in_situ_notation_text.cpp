/*
 * Joins the picked drawing texts into one string, cuts it to the buffer's length, notes that
 * length and only then cleans the text.
 */
#include "plugins/korvath/commands/edit/in_situ_notation_text.h"

#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/specs/notation_text.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace korvath {

namespace {

// 600 characters with the terminator.
constexpr std::size_t kTextCapacity = 599;

} // namespace

std::wstring PickedNotationText(const sys::PromptCadEntitysResult& picked, int* collected)
{
    std::wstring text;
    for (int i = 0; i < picked.Count(); ++i) {
        sys::CadEntity* item = picked.At(i);
        if (!IsDrawingTextEntity(item)) continue;
        text += static_cast<sys::CadText*>(item)->Text();
        text += L'\n';
    }
    // The line feeds count too: three texts of 250 characters make 753, and the cut to 599 leaves
    // 97 characters of the third.
    if (text.size() > kTextCapacity) text.resize(kTextCapacity);
    *collected = static_cast<int>(text.size());
    if (text.empty()) return text;
    NormalizeNotationText(text);
    notation::LineFeedsToSpaces(text);
    return text;
}

} // namespace korvath
