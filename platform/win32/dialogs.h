#pragma once

#include <windows.h>

// For the window code of both libraries.
namespace kiv::platform {

/// The library that this code is linked into, which holds its dialog templates.
HINSTANCE ThisModule();

/// Centres a window on the part of the desktop that the task bar leaves free.
void CentreOnDesktop(HWND window);

}  // namespace kiv::platform
