// FLTK reads "@..." in a label as a drawn symbol; "@@" shows one "@".
#include "LabelText.h"

std::string escapeLabelText(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        escaped += c;
        if (c == '@') {
            escaped += '@';
        }
    }
    return escaped;
}
