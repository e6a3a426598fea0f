// The program's entry function as the layer calls it; on X11 the layer's main() calls it.
#pragma once

using HINSTANCE = struct InstanceHandle*;
using LPSTR = char*;
#define WINAPI

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
