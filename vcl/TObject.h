// The root of the layer's classes, and the shape of every event handler.
#pragma once

#include <functional>

class TObject {
  public:
    virtual ~TObject() = default;
};

// An event handler receives the object that fired the event.
using TNotifyEvent = std::function<void(TObject* sender)>;
