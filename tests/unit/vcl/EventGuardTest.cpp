// What escapes an event handler is reported in words, and memory running out says so.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "EventGuard.h"

namespace {

TEST(EventGuard, ReportsWhatEscapesAHandlerInWords) {
    std::vector<std::string> reports;
    setEventFailureReport([&reports](const std::string& message) { reports.push_back(message); });
    runGuarded([] { throw std::runtime_error("the handler failed"); });
    runGuarded([] { throw std::bad_alloc(); });
    runGuarded([] {});
    setEventFailureReport({});
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "the handler failed",
                           "corvinta ran out of memory; what it was doing was left unfinished."}));
}

}  // namespace
