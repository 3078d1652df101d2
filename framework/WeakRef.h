#pragma once

// WeakRef: refers to an object without keeping it alive; Value yields the
// object until it is gone, then nothing.

#include "Object.h"

#include <memory>

namespace fw {

class WeakRef
{
  public:
    explicit WeakRef(const std::shared_ptr<Object> &object) : m_object(object) {}

    std::shared_ptr<Object> Value() const { return m_object.lock(); }

  private:
    std::weak_ptr<Object> m_object;
};

} // namespace fw
