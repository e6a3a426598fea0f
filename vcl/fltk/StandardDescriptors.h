// Keeps descriptors 0, 1 and 2 for standard input, output and error, whatever the program was
// started with.
#pragma once

// Opens each of the three that is closed on the null device (input for reading, the others for
// writing). Called first thing, before anything else can open a file: a closed standard output
// would otherwise be taken by the next descriptor opened (the display's connection, say), and
// what a tool writes would go there.
void openClosedStandardDescriptors();
