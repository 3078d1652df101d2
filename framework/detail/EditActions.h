#pragma once

#include <string>

namespace fw::detail {

// The Edit menu's ordinary actions on the focused text control, by item name
// ("EditUndo", "EditCut", "EditCopy", "EditPaste").
bool isEditItem(const std::string &itemName);
bool canEdit(const std::string &itemName);
void doEdit(const std::string &itemName);

} // namespace fw::detail
