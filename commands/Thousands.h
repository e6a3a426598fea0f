// Numbers as the notices write them.
#pragma once

#include <cstdint>
#include <string>

// 1444 as "1,444".
std::string withThousands(std::uintmax_t number);
