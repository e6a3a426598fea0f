// Ownership and lookup by name for the layer's components.
#include "TComponent.h"

#include <algorithm>

#include "EventGuard.h"

TComponent::TComponent(TComponent* owner, std::string name)
    : owner_(owner), name_(std::move(name)) {
    if (owner_) {
        owner_->owned_.push_back(this);
    }
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) {
        std::erase(owner_->owned_, this);
    }
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    auto found = std::find_if(owned_.begin(), owned_.end(),
                              [&](const TComponent* c) { return c->name_ == name; });
    return found == owned_.end() ? nullptr : *found;
}

void TComponent::DestroyComponents() {
    while (!owned_.empty()) {
        TComponent* last = owned_.back();
        owned_.pop_back();
        last->owner_ = nullptr;
        delete last;
    }
}

void TComponent::HandleEvent(const std::function<void()>& handler) {
    if (owner_) {
        owner_->HandleEvent(handler);
    } else {
        runGuarded(handler);
    }
}
