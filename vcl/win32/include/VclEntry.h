// The program's entry function as the Windows start-up calls it, declared with the layer's own
// types so that no Windows header reaches the shared code. C linkage, as the mingw start-up code
// and <windows.h> declare it; the types are the same as those of <windows.h>.
#pragma once

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using LPSTR = char*;
#ifndef WINAPI
#define WINAPI __stdcall
#endif

extern "C" int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
