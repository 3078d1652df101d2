#include "EditActions.h"

#include "ClipboardWatch.h"
#include "EditTarget.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>

namespace fw::detail {

bool isEditItem(const std::string &itemName)
{
    return itemName == "EditUndo" || itemName == "EditCut" || itemName == "EditCopy" ||
           itemName == "EditPaste";
}

// Paste asks only what is known of the clipboard without its owner, and only for
// an editable text: a menu about to open and a shortcut must not wait on another
// program.
bool canEdit(const std::string &itemName)
{
    QWidget *focus = EditTarget::instance().widget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        if (itemName == "EditUndo")
            return !line->isReadOnly() && line->isUndoAvailable();
        if (itemName == "EditCut")
            return !line->isReadOnly() && line->hasSelectedText();
        if (itemName == "EditCopy")
            return line->hasSelectedText();
        if (itemName == "EditPaste")
            return !line->isReadOnly() && ClipboardWatch::instance().mayHoldSomething();
    }
    if (auto *area = qobject_cast<QTextEdit *>(focus)) {
        const bool selected = area->textCursor().hasSelection();
        if (itemName == "EditUndo")
            return !area->isReadOnly() && area->document()->isUndoAvailable();
        if (itemName == "EditCut")
            return !area->isReadOnly() && selected;
        if (itemName == "EditCopy")
            return selected;
        if (itemName == "EditPaste")
            return !area->isReadOnly() && ClipboardWatch::instance().mayHoldSomething();
    }
    return false;
}

void doEdit(const std::string &itemName)
{
    if (!canEdit(itemName))
        return;
    QWidget *focus = EditTarget::instance().widget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        if (itemName == "EditUndo")
            line->undo();
        else if (itemName == "EditCut")
            line->cut();
        else if (itemName == "EditCopy")
            line->copy();
        else if (itemName == "EditPaste")
            line->paste();
    } else if (auto *area = qobject_cast<QTextEdit *>(focus)) {
        if (itemName == "EditUndo")
            area->undo();
        else if (itemName == "EditCut")
            area->cut();
        else if (itemName == "EditCopy")
            area->copy();
        else if (itemName == "EditPaste")
            area->paste();
    }
}

} // namespace fw::detail
