// The project header "<name>.zaz": 19 bytes that name the folder as a project and carry the
// release date of the program that wrote it.
//
//   offset  size  content
//   0       9     "BUILD002-"
//   9       10    the release date "YYYY.MM.DD"
//
// Reading looks at the first 100 bytes at most: "BUILD00" then a format digit; digits up to
// '1' are older headers (accepted, rewritten at the next save); a later format must carry a
// date of that form at 9..18, accepted as current when it equals the program's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class ProjectHeaderCheck {
    kInvalid,  // not a project header
    kCurrent,  // this release's header
    kRewrite,  // accepted; written again at the next save
};

// At most kProjectHeaderReadLimit bytes are looked at.
inline constexpr std::size_t kProjectHeaderReadLimit = 100;

// The first kProjectHeaderReadLimit bytes of the header at path (all of it when shorter),
// from the disk or the network store, and nothing after them: a file of 100 MB in a
// header's place costs those bytes alone. False when the file gave no bytes, with why in
// the last error (a local file) or in sys::LastNetworkFailure (the store); an empty file
// gives true and no bytes.
bool ReadProjectHeaderStart(const wchar_t* path, std::vector<std::uint8_t>& bytes);

// The acceptance rules over the header's bytes and the program's release date.
ProjectHeaderCheck CheckProjectHeader(const std::uint8_t* bytes, std::size_t size, const std::string& releaseDate);
// The 19 header bytes for a release date (cut or padded with NULs to 10 bytes).
std::string ProjectHeaderBytes(const std::string& releaseDate);
// Writes the header of this release to path (beside the old one, then renamed over it);
// false when it could not be written, the old file then unchanged.
bool WriteProjectHeader(const wchar_t* path);
