// Runs an event handler and reports what escapes it, so that the message loop goes on. The
// application is the guard of the forms it owns; a control finds its guard up its owners.
#pragma once

#include <functional>

class TComponent;

class EventGuard {
  public:
    virtual void HandleEvent(const std::function<void()>& handler) = 0;

  protected:
    ~EventGuard() = default;
};

// The nearest owner of `component` that guards events, else the process's guard.
EventGuard& guardOf(const TComponent* component);
// The guard for components that no guarding owner holds; nullptr runs handlers unguarded.
void setProcessGuard(EventGuard* guard);
