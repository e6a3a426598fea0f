// The flags and results of the application's message boxes, under their classic names.
#pragma once

#include "Services.h"

constexpr unsigned MB_OK = box::Ok;
constexpr unsigned MB_OKCANCEL = box::OkCancel;
constexpr unsigned MB_ICONERROR = box::IconError;
constexpr int IDOK = box::IdOk;
constexpr int IDCANCEL = box::IdCancel;
