// The framework's keyboard helper; the application makes one at start-up. Accelerators are
// the frames' own tables; no keys are customised or saved.
#pragma once

class CKeyboardManager {};
