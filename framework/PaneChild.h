#pragma once

// PaneChild: how a window knows a non-visual member it hosts (a timer). The
// layer tells the member its window when the member is registered.

#include <cstdint>
#include <memory>

namespace fw {

class Window;

class PaneChild
{
  public:
    virtual ~PaneChild() = default;

    virtual void SetWindow(const std::shared_ptr<fw::Window> &window) = 0;
    virtual std::shared_ptr<fw::Window> Window() const = 0;
    virtual std::int64_t GetIndex() const = 0;
    virtual void SetIndex(std::int64_t index) = 0;
};

} // namespace fw
