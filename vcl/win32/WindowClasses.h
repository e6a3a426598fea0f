// The backend's own window classes: the application window, a form and a page of a page control.
#pragma once

#include "WindowsApi.h"

extern const char* const kApplicationClass;
extern const char* const kFormClass;
extern const char* const kPageClass;

HINSTANCE programInstance();
// Registers the classes once; throws Exception when the system refuses.
void registerWindowClasses();
// True for a form of this backend.
bool isForm(HWND hwnd);

LRESULT CALLBACK applicationProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK pageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
