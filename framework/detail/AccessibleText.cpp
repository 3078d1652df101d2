#include "AccessibleText.h"

#include <algorithm>

namespace fw::detail {

AccessibleText::AccessibleText(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::EditableText)
{
}

void *AccessibleText::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

TextPieces AccessibleText::pieces(QAccessible::TextBoundaryType boundary) const
{
    return TextPieces(readText(), boundary);
}

void AccessibleText::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

QString AccessibleText::text(int startOffset, int endOffset) const
{
    const QString text = readText();
    const int start = TextPieces::held(startOffset, text.size());
    return text.mid(start, std::max(0, TextPieces::held(endOffset, text.size()) - start));
}

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return pieces(boundaryType).before(offset).answer(startOffset, endOffset);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    return pieces(boundaryType).after(offset).answer(startOffset, endOffset);
}

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int *startOffset, int *endOffset) const
{
    return pieces(boundaryType).at(offset).answer(startOffset, endOffset);
}

int AccessibleText::characterCount() const
{
    return static_cast<int>(readText().size());
}

QString AccessibleText::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Plain text in one style: one run without attributes of its own.
    const int length = characterCount();
    const bool inside = offset >= 0 && offset <= length;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? length : -1;
    return {};
}

void AccessibleText::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void AccessibleText::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

} // namespace fw::detail
