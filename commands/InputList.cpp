// Joins a chosen file to an input list field.
#include "InputList.h"

std::string appendToInputList(const std::string& list, const std::string& name) {
    // The space is added even to an empty list or one that already ends in a space.
    return list + " " + name;
}
