// What the FLTK backend keeps for each window and control behind the layer's opaque handle.
#pragma once

#include <FL/Fl_Widget.H>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Backend.h"
#include "FormLayout.h"

struct NativeControl {
    Fl_Widget* widget = nullptr;
    ControlKind kind = ControlKind::Label;
    NativeControl* window = nullptr;    // the window it stands in; nullptr for a window
    int clientLeft = 0, clientTop = 0;  // where its children's places start, in window pixels
    std::string caption;                // the caption as given, before the toolkit's escaping
    std::function<void()> onClick;
    backend::CloseRequestHandler onCloseRequest;        // a window's
    std::vector<std::unique_ptr<NativeControl>> owned;  // a window's controls
};
