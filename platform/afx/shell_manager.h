// The framework's shell helper; the application makes one at start-up. The folders and
// paths it would answer come from the layer's shell functions directly.
#pragma once

class CShellManager {};
