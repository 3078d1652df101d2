#pragma once

// The four pictures, each loaded from the application's resources at its first
// use and kept for the whole run. While a file fails to load, every call tries
// it again; a missing file yields nothing and its canvas stays blank.

#include "framework/Picture.h"

#include <memory>

namespace tamrix {

std::shared_ptr<fw::Picture> TamrixBig2();
std::shared_ptr<fw::Picture> Tamrix2();
std::shared_ptr<fw::Picture> Tamrix48();
std::shared_ptr<fw::Picture> Quest();

namespace detail {
// Forgets every loaded picture (tests only).
void resetPictures();
} // namespace detail

} // namespace tamrix
