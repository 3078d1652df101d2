#pragma once

#include "TextPieces.h"

#include <QAccessibleWidget>

namespace fw::detail {

// What the layer's text widgets share as a screen reader reads them: every
// text query is one look-up over the text (TextPieces) with offsets held to
// it, so no query can loop or search; an offset outside the text gets an empty
// answer at -1. A subclass says what the text is and how it is selected,
// measured and written.
class AccessibleText : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
  public:
    explicit AccessibleText(QWidget *widget);

    using QAccessibleWidget::text;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void addSelection(int startOffset, int endOffset) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;

  protected:
    // The text as read, one character per offset.
    virtual QString readText() const = 0;
    // The text cut at the boundary; by default lines end only at line breaks.
    virtual TextPieces pieces(QAccessible::TextBoundaryType boundary) const;
};

} // namespace fw::detail
