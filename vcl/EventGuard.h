// The one guard around every event handler: what escapes a handler is reported, and the
// message loop goes on. It sits below the controls and the forms, which reach it through their
// owners; the application object says how a failure is reported.
#pragma once

#include <functional>
#include <string>

// Runs the handler; an exception that escapes it goes to the report set below, with its message
// (empty when the exception carries none).
void runGuarded(const std::function<void()>& handler);

// How an escaped exception is reported; until one is set, it is dropped.
void setEventFailureReport(std::function<void(const std::string& message)> report);
