// The texts of slab bar ends: the end-text grammar that stored and typed ends must satisfy
// ("H-30", "15d", "100+50", "套") and the end-symbol codes of joint and thread words.
#pragma once

#include <string>

namespace gravik {

// The text unchanged when every part between single blanks matches, as a whole, one of
// "H-" and 2-3 digits; an optional sign, 1-3 digits, an optional "*" and "d"; optionally 2-5
// digits, an optional sign and 2-5 digits; "套", "反" or "丝". Otherwise (also empty) "0".
std::wstring ValidateEndText(const std::wstring& text);
bool IsValidEndText(const std::wstring& text);

// −1 for "" or "0"; a lower-case Latin word is upper-cased first; 0 "+"/"搭", 4 "-"/"T"/"套",
// 5 "--"/"/-"/"F"/"反", 6 "+/"/"/"/"S"/"丝", 7 "-/"/"FS"/"反丝", 8 "长丝", 9 "机", 10 "对", −1
// else. Codes 0 to 7 put the canonical word of the code in place of the text.
int ParseBarEndSymbol(std::wstring& text);

} // namespace gravik
