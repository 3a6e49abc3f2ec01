// The small grammar of prompt texts and typed input: the forms at the front of a prompt text
// that change what a prompt does, the folding of typed full-width characters, the command
// name typed at the default tool, and bounded copies and formatting of shown texts.
//
// Forms of a prompt text, in the order the prompts test them:
//   "&" + "Point(" x, one separator, y ...   GetEntity: automatic pick at (x, y, 0)
//   "current" (any case) ...                 GetEntities: the pre-selection
//   "current(" + "color=" (any case) ...     GetEntities: the pre-selection only when it was
//                                            set from outside the view
//   "^" ...                                  GetEntity, GetEntities: shown without the "^";
//                                            GetEntities records the selection box
// Anything else is shown unchanged beside the cursor. The editor never interprets a typed
// answer: numbers, coordinates and option letters are the command's to read.
#pragma once

#include <cstdarg>
#include <string>

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/prompt/typed_char_fold.h"

namespace sys {

// At most this many characters of a prompt text or a typed text are kept.
inline constexpr int kPromptTextChars = 255;
// At most this many characters of a typed command name are read.
inline constexpr int kCommandNameChars = 50;

// ---- forms at the front of a prompt text ----

// "&": x is read as a decimal number starting at the eighth character whatever characters
// two to seven are, y starting one character after the end of x; what follows is not read.
// A number that cannot be read counts as 0, and so does one that would start beyond the end
// of the text. False (and nothing written) for a text that does not begin with "&".
bool ParseAutoPickPoint(const wchar_t* text, Point3d* point);
// The seven letters of "current" without regard to case at the front.
bool IsCurrentForm(const wchar_t* text);
// "current", then "(" as the eighth character and "color=" (any case) from the ninth.
bool IsCurrentColorForm(const wchar_t* text);
// "^" at the front.
bool HasBoxMark(const wchar_t* text);

// ---- typed input ----

// FoldTypedChar (typed_char_fold.h) over a whole zero-terminated text.
void FoldTypedText(wchar_t* text);
// The command name in a text typed at the default tool: its first 50 characters at most,
// each an ASCII letter or digit, upper-cased. False (the whole text dropped) when one of
// them is anything else, or for an empty text.
bool CommandNameFromTypedText(const wchar_t* text, std::string* name);

// ---- bounded texts ----

// Copies at most `capacity` - 1 characters of text (null: none) and a terminating zero.
// Answers the number of characters copied.
int CopyPromptText(wchar_t* out, int capacity, const wchar_t* text);
// Formats into out, a buffer of `capacity` characters: the whole formatted text is made
// first, and only what is shown is cut to capacity - 1 characters and terminated, so that a
// long remembered value never overruns the buffer. Answers the full formatted length, or -1
// when the format itself is bad (out then holds an empty text).
int FormatPromptText(wchar_t* out, int capacity, const wchar_t* format, ...);
int FormatPromptTextV(wchar_t* out, int capacity, const wchar_t* format, std::va_list args);

} // namespace sys
