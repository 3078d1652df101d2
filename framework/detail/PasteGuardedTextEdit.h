#pragma once

#include <QTextEdit>

namespace fw::detail {

// A text edit that inserts from the clipboard, the selection or a drop only
// when there is text to insert. Qt 6.4's text edit falls over when asked to
// insert from an empty source (Ctrl+V or a middle click while nothing is on
// the clipboard or selected); nothing to insert now does nothing. Whether the
// clipboard can be pasted (its context menu's Paste) is answered from what is
// known of it, without asking the program that owns it.
class PasteGuardedTextEdit : public QTextEdit
{
  public:
    using QTextEdit::QTextEdit;

  protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace fw::detail
