// The stored layout of the main window: every control with its place, text and tab stop.
#pragma once

#include "FormLayout.h"

const FormSpec& unit1Layout();
