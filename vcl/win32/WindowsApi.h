// The one way into the Windows headers for the backend; their macros that clash with the layer
// go again at once, so that the layer's own names (Application->MessageBox) stay usable.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// Included after <windows.h>, which they need.
#include <commctrl.h>
#include <commdlg.h>

#undef MessageBox
