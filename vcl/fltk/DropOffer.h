// What a drag from another program offers: a list of files, or text.
#pragma once

// Starts watching drags that enter the program's windows; call once the display is open.
void watchDropOffers();
// True when the drag last entered offers a list of files (text/uri-list).
bool dropOffersFiles();
