// A named object that owns the components created with it as owner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TObject.h"

class TComponent : public TObject {
  public:
    explicit TComponent(TComponent* owner, std::string name = {});
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    TComponent* Owner() const { return owner_; }
    // The owned component of that name, or nullptr.
    TComponent* FindComponent(const std::string& name) const;
    // Destroys every owned component, the last created first.
    void DestroyComponents();
    // Runs an event handler of this component: handed up to its owner, and at the top (the
    // application object) to the one guard, which reports what escapes it.
    void HandleEvent(const std::function<void()>& handler);

  private:
    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> owned_;  // deleted with the owner, last created first
};
