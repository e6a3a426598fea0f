// Finds the guard that reports a handler's exceptions for a component.
#include "EventGuard.h"

#include "TComponent.h"

namespace {
// Lets a handler's exception go on to the caller, for a process without an application.
class Unguarded : public EventGuard {
  public:
    void HandleEvent(const std::function<void()>& handler) override { handler(); }
};

EventGuard* processGuard = nullptr;
}  // namespace

EventGuard& guardOf(const TComponent* component) {
    for (const TComponent* at = component; at; at = at->Owner()) {
        if (auto* guard = dynamic_cast<EventGuard*>(const_cast<TComponent*>(at))) {
            return *guard;
        }
    }
    static Unguarded unguarded;
    return processGuard ? *processGuard : unguarded;
}

void setProcessGuard(EventGuard* guard) {
    processGuard = guard;
}
