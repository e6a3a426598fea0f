// The paths FLTK's file chooser can hold, and the refusal of a folder it cannot.
#pragma once

#include <FL/filename.H>

#include <cstddef>
#include <string>

// The chooser's own code copies paths into buffers of FL_PATH_MAX bytes, the end included, and
// may add a separator: a path of at most this many bytes passes through it whole.
constexpr std::size_t kChooserPathLimit = FL_PATH_MAX - 2;

inline bool chooserHolds(const std::string& path) {
    return path.size() <= kChooserPathLimit;
}

// Whether the path names a folder, at any length (FLTK's own check copies the path into a
// buffer of the chooser's size first).
bool isFolder(const std::string& path);

// Says in the layer's error box that the dialog cannot open the folder: its path is too long.
void refuseLongFolder(const std::string& path);
