#pragma once

// FileTypes: the two document types the program declares and registers at
// start-up. Registration is their only effect: no document is ever opened.

#include "framework/FileType.h"

#include <memory>
#include <vector>

namespace tamrix {

class FileTypes
{
  public:
    static std::shared_ptr<fw::FileType> Text();
    static std::shared_ptr<fw::FileType> UntitledType();
    // Builds, lists and registers both types; once per process.
    static void Initialize();

    static const std::vector<std::shared_ptr<fw::FileType>> &allFileTypes();
    // Back to the state before start-up (process start, and tests).
    static void reset();

  private:
    static std::vector<std::shared_ptr<fw::FileType>> pAllFileTypes;
    static std::shared_ptr<fw::FileType> pText;
    static std::shared_ptr<fw::FileType> pUntitledType;
};

} // namespace tamrix
