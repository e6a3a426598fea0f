// The program's entry function as the layer calls it; on X11 the layer's main() calls it. X11
// has one calling convention, so the declaration names none and defines no macro for one.
#pragma once

using HINSTANCE = struct InstanceHandle*;
using LPSTR = char*;

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
