#pragma once

#include "AccessibleText.h"

namespace fw::detail {

class KeyFilteringLineEdit;

// What a screen reader reads of the layer's line edits. Qt 6.4's own
// interface can loop for ever when asked for the word at the start of a text
// such as ".70"; this one answers from the shared look-up (AccessibleText). A
// read-only edit refuses text written through it.
class AccessibleLineEdit : public AccessibleText
{
  public:
    explicit AccessibleLineEdit(KeyFilteringLineEdit *edit);

    using AccessibleText::text;
    QAccessible::State state() const override;
    QString text(QAccessible::Text which) const override;
    void setText(QAccessible::Text which, const QString &text) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

  protected:
    // The text as shown: stars for a password, nothing when nothing is echoed.
    QString readText() const override;

  private:
    KeyFilteringLineEdit *edit() const;
    // Writes the text when the edit takes text from a screen reader at all.
    void writeText(const QString &text);
};

} // namespace fw::detail
