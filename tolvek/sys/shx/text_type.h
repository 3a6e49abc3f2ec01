// TextType: the system's one text style (a primary SHX font and a big font) that measures
// texts and strokes them into ShxDraw sinks; GlobalTextType, the host's instance.
#pragma once

#include "tolvek/sys/shx/shx_draw.h"
#include "tolvek/sys/shx/shx_font.h"
#include "tolvek/sys/shx/shx_glyph.h"
#include "tolvek/sys/shx/text_type_interface.h"

// Texts are wide, NUL-terminated, and each operation looks at no more than 65,536 of
// their units. A character that neither font holds is drawn as the default glyph (a
// question mark), so nothing is dropped. A glyph that fails with the error of code 15
// keeps the strokes it sent and the text goes on with the next character; its advance
// counts as 0. The fonts belong to the font cache.
class TextType : public TextTypeInterface {
public:
    constexpr TextType() = default;
    TextType(const TextType&) = delete;
    TextType& operator=(const TextType&) = delete;

    // The font that sys::LoadShxFont gives for these arguments, null included.
    void SetPrimaryFont(const char* name, const void* bytes, int size);
    void SetBigFont(const char* name, const void* bytes, int size);
    sys::ShxFont* PrimaryFont() const { return primary_; }
    sys::ShxFont* BigFont() const { return big_; }

    // The primary font's glyph, else the big font's, else the default glyph; never null.
    sys::ShxGlyph* FindGlyph(const wchar_t* code) const;

    void DrawText(ShxDraw* sink, const wchar_t* text, float height, unsigned alignment, float widthFactor,
                  bool codes) override;
    double CharAdvance(const wchar_t* code, float height) override;

    // The width of the text on one line (CR and LF skipped); 0 for a null text.
    double MeasureText(const wchar_t* text, float height, float widthFactor, bool codes) const;
    // The width of the widest line, lines ending at LF (CR skipped); `lineCount` gets
    // 1 + the number of LFs. 0 for a null text, and `lineCount` is then left alone.
    double MeasureTextLines(const wchar_t* text, float height, float widthFactor, bool codes,
                            int& lineCount) const;
    // The text as lines split at LF, `pitch` apart, each aligned by its own width; the
    // vertical alignment places the block (base line: the last line on the insertion
    // point; top: the first line one pitch below it; middle: the block centred).
    void DrawTextLines(ShxDraw* sink, const wchar_t* text, float height, unsigned alignment,
                       float widthFactor, float pitch, bool codes);

private:
    double AdvanceOf(const wchar_t code) const;

    sys::ShxFont* primary_ = nullptr;
    sys::ShxFont* big_ = nullptr;
};

// The host's text style: made at static initialisation with no fonts, never destroyed
// while the program runs; the host gives it its fonts when the main window is created.
extern constinit TextType GlobalTextType;
