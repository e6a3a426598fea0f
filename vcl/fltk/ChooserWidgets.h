// Finds the file chooser's widgets through its window's groups: the chooser keeps most of them
// to itself, but its window lists them all.
#pragma once

#include <FL/Fl_Group.H>

// The first widget in the group and its inner groups that is of the type and passes the test.
template <typename Widget, typename Test>
Widget* findIn(Fl_Group* group, Test test) {
    for (int i = 0; i < group->children(); ++i) {
        Fl_Widget* child = group->child(i);
        if (auto* found = dynamic_cast<Widget*>(child); found && test(*found)) {
            return found;
        }
        if (Fl_Group* inner = child->as_group()) {
            if (Widget* found = findIn<Widget>(inner, test)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The first widget of the type in the group and its inner groups.
template <typename Widget>
Widget* findIn(Fl_Group* group) {
    return findIn<Widget>(group, [](const Widget&) { return true; });
}
