#pragma once

#include "AccessibleText.h"

class QTextEdit;

namespace fw::detail {

// What a screen reader reads of the layer's text areas: like the line edits'
// (AccessibleLineEdit), from the shared look-up (AccessibleText), with lines
// as laid out on screen. A read-only area refuses text written through it.
class AccessibleTextEdit : public AccessibleText
{
  public:
    explicit AccessibleTextEdit(QTextEdit *edit);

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
    // One character per document position, paragraphs ended by a line feed.
    QString readText() const override;
    TextPieces pieces(QAccessible::TextBoundaryType boundary) const override;

  private:
    QTextEdit *edit() const;
    // Where each line shown on screen begins, in document positions.
    QList<int> lineStarts() const;
    bool writable() const;
};

} // namespace fw::detail
