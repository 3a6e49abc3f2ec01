/*
 * Maps a key press to an editor command from the virtual key, the message's data word and the Ctrl
 * state, keeping no state of its own.
 */
#include "plugins/korvath/editor/beam_edit_keys.h"

namespace korvath {

namespace {

constexpr int kDelete = 46;
constexpr unsigned kScanZ = 0x2C;
constexpr unsigned kScanY = 0x15;

// A first press: repeat count 1, the key's scan code, not extended, the key up before.
bool FirstPressOf(unsigned keyData, unsigned scanCode) {
    const unsigned repeat = keyData & 0xFFFFu;
    // The scan code sits in bits 16 to 23: 0x002C0001 is a first press of scan code 0x2C.
    const unsigned scan = (keyData >> 16) & 0xFFu;
    const bool extended = (keyData & (1u << 24)) != 0;
    const bool wasDown = (keyData & (1u << 30)) != 0;
    return repeat == 1 && scan == scanCode && !extended && !wasDown;
}

} // namespace

BeamEditKey ClassifyBeamEditKey(int virtualKey, unsigned keyData, bool ctrlDown) {
    // Delete is tested before Ctrl and without the first-press check, so it also repeats while
    // held.
    if (virtualKey == kDelete) return BeamEditKey::Delete;
    if (!ctrlDown) return BeamEditKey::None;
    if (virtualKey == 'Z' && FirstPressOf(keyData, kScanZ)) return BeamEditKey::Undo;
    if (virtualKey == 'Y' && FirstPressOf(keyData, kScanY)) return BeamEditKey::Redo;
    return BeamEditKey::None;
}

} // namespace korvath
