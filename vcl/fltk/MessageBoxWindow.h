// The layer's own message box: exactly the caption, text and buttons asked for.
#pragma once

#include <string>

enum class BoxModality {
    Application,  // the program's other windows take no input while it is open
    Ownerless,    // the program's other windows stay usable
};

// Shows the box and waits until it is closed; returns the button (box::IdOk or box::IdCancel).
int showMessageBox(const std::string& text, const std::string& caption, unsigned flags,
                   BoxModality modality);
