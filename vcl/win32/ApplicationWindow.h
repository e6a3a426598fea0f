// The application's own window, as the classic class library has one: never seen itself, it
// carries the application title on the task bar, owns the forms and the application's boxes.
#pragma once

#include <string>

#include "WindowsApi.h"

// Creates the window once; throws Exception when the system refuses.
void createApplicationWindow();
HWND applicationWindow();
// Makes `form` the main form: the task bar button, named `title`, now stands for it.
void showApplication(HWND form, const std::string& title);
void hideApplication();
// Minimises the program as a whole, which takes the forms it owns off the screen.
void minimiseApplication();
bool isMainForm(HWND hwnd);
void forgetMainForm(HWND form);
// What the application's boxes and dialogs belong to: the main form while it is on screen,
// else the application window.
HWND boxOwner();
