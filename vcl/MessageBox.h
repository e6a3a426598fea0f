// The layer's message box, one per system: exactly the caption, text and buttons asked for.
#pragma once

#include <functional>
#include <string>

enum class BoxModality {
    Application,  // the program's other windows take no input while it is open
    Ownerless,    // the program's other windows stay usable
};

// Shows the box and waits until it is answered; returns the button (box::IdOk, IdCancel, IdYes
// or IdNo). With `keepOpen`, which the box asks again every moment while it waits, the box
// goes away by itself once that says false, and 0 comes back.
int showMessageBox(const std::string& text, const std::string& caption, unsigned flags,
                   BoxModality modality, const std::function<bool()>& keepOpen = nullptr);
