// Catches what escapes an event handler and hands its message to the report.
#include "EventGuard.h"

#include <exception>
#include <new>

namespace {
// Made on first use: the application object sets it while the program's statics are built.
std::function<void(const std::string&)>& failureReport() {
    static std::function<void(const std::string&)> report;
    return report;
}

void report(const std::string& message) {
    if (failureReport()) {
        failureReport()(message);
    }
}
}  // namespace

void runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        report("corvinta ran out of memory; what it was doing was left unfinished.");
    } catch (const std::exception& error) {  // the layer's Exception among them
        report(error.what());
    } catch (...) {
        report({});
    }
}

void setEventFailureReport(std::function<void(const std::string& message)> report) {
    failureReport() = std::move(report);
}
