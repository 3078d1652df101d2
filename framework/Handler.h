#pragma once

// handler(window, &W::method): binds a window method to a control event with
// the window as receiver, held weakly. When the window is gone the binding
// raises NilObjectException instead of calling into a dead object.

#include "RuntimeException.h"

#include <functional>
#include <memory>

namespace fw {

template <class W, class C, class R, class... Args>
std::function<R(C &, Args...)> handler(W &receiver, R (W::*method)(C &, Args...))
{
    std::weak_ptr<W> weak = std::static_pointer_cast<W>(receiver.shared_from_this());
    return [weak, method](C &control, Args... args) -> R {
        auto window = weak.lock();
        if (!window)
            throw NilObjectException("the window of this handler is gone");
        return ((*window).*method)(control, args...);
    };
}

} // namespace fw
