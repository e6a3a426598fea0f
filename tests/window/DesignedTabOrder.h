// The designed order of the Tab key on each page of the main window: one row a page, its stops
// from the first. After a page's last stop come INFO (helpbtn) and the tab row (PageControl1),
// then the page's first stop again. The layout tests check that the window lists its stops in
// this order; the Tab key tests walk it as the page opens (greyed stops and unchosen radio
// buttons passed).
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct PageTabOrder {
    const char* page;
    std::vector<std::string> stops;
};

// Names the row in test output.
inline void PrintTo(const PageTabOrder& row, std::ostream* out) {
    *out << row.page;
}

inline const std::vector<PageTabOrder> kDesignedTabOrder = {
    {"TabSheet1",
     {"Edit1", "Edit2", "Edit3", "sys", "Edit4", "Button1", "br_exo", "noeffect", "br_out",
      "br_addf", "l", "r", "c16", "m", "p", "Edit5", "Edit6", "Edit7"}},
    {"TabSheet2",
     {"Edit11", "br_exo2", "Edit12",   "br_addf2",   "Edit13", "br_out2",   "sfx",       "mem",
      "level",  "raw",     "Edit14",   "forward",    "target", "backwards", "effect",    "reverse",
      "load2",  "Edit15",  "decrunch", "maxoffset",  "Edit17", "compat",    "maxlength", "Edit18",
      "speed",  "passes2", "Edit19",   "decruncher", "Edit16", "Button4"}},
    {"TabSheet3",
     {"Edit8", "Button2", "Button3", "Edit10", "b_n", "b_p", "b_nn", "b_t", "b_t4", "b_c", "b_r",
      "Edit9", "basic_exomize"}},
};
