// The local files that a dropped list of URIs (text/uri-list) names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Each "file:" URI of the local host, in order, decoded (%20 and friends) to the bytes of its
// path. Comment lines, other schemes, other hosts and names that hold a NUL, CR or LF are left
// out.
std::vector<std::string> localFilesFromUriList(std::string_view list);
