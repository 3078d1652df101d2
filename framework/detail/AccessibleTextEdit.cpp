#include "AccessibleTextEdit.h"

#include "TextPieces.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace fw::detail {

AccessibleTextEdit::AccessibleTextEdit(QTextEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QTextEdit *AccessibleTextEdit::edit() const
{
    return static_cast<QTextEdit *>(widget());
}

QString AccessibleTextEdit::plainText() const
{
    // One character per document position, paragraphs ended by a line feed.
    return edit()->toPlainText();
}

void *AccessibleTextEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTextEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    state.readOnly = edit()->isReadOnly();
    state.editable = !state.readOnly;
    return state;
}

QString AccessibleTextEdit::text(QAccessible::Text which) const
{
    if (which == QAccessible::Value)
        return plainText();
    return QAccessibleWidget::text(which);
}

void AccessibleTextEdit::setText(QAccessible::Text which, const QString &text)
{
    if (which != QAccessible::Value)
        QAccessibleWidget::setText(which, text);
    else if (writable())
        edit()->setPlainText(text);
}

bool AccessibleTextEdit::writable() const
{
    return !edit()->isReadOnly() && edit()->isEnabled();
}

void AccessibleTextEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = edit()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int AccessibleTextEdit::selectionCount() const
{
    return edit()->textCursor().hasSelection() ? 1 : 0;
}

void AccessibleTextEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = edit()->textCursor();
    cursor.clearSelection();
    edit()->setTextCursor(cursor);
}

void AccessibleTextEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int length = characterCount();
    QTextCursor cursor = edit()->textCursor();
    cursor.setPosition(TextPieces::held(startOffset, length));
    cursor.setPosition(TextPieces::held(endOffset, length), QTextCursor::KeepAnchor);
    edit()->setTextCursor(cursor);
}

int AccessibleTextEdit::cursorPosition() const
{
    return edit()->textCursor().position();
}

void AccessibleTextEdit::setCursorPosition(int position)
{
    QTextCursor cursor = edit()->textCursor();
    cursor.setPosition(TextPieces::held(position, characterCount()));
    edit()->setTextCursor(cursor);
}

QString AccessibleTextEdit::text(int startOffset, int endOffset) const
{
    const QString text = plainText();
    const int start = TextPieces::held(startOffset, text.size());
    return text.mid(start, std::max(0, TextPieces::held(endOffset, text.size()) - start));
}

QList<int> AccessibleTextEdit::lineStarts() const
{
    QList<int> starts;
    for (QTextBlock block = edit()->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() == 0) {
            starts.append(block.position());
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i)
            starts.append(block.position() + layout->lineAt(i).textStart());
    }
    return starts;
}

QString AccessibleTextEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    const TextPieces pieces(plainText(), boundaryType, lineStarts());
    return pieces.before(offset).answer(startOffset, endOffset);
}

QString AccessibleTextEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    const TextPieces pieces(plainText(), boundaryType, lineStarts());
    return pieces.after(offset).answer(startOffset, endOffset);
}

QString AccessibleTextEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    const TextPieces pieces(plainText(), boundaryType, lineStarts());
    return pieces.at(offset).answer(startOffset, endOffset);
}

int AccessibleTextEdit::characterCount() const
{
    return static_cast<int>(plainText().size());
}

QRect AccessibleTextEdit::characterRect(int offset) const
{
    const int length = characterCount();
    if (offset < 0 || offset > length)
        return {};
    QTextCursor cursor(edit()->document());
    cursor.setPosition(offset);
    QRect rect = edit()->cursorRect(cursor);
    if (offset < length) {
        cursor.setPosition(offset + 1);
        const QRect next = edit()->cursorRect(cursor);
        // The next position on the same line gives the character's width.
        if (next.top() == rect.top() && next.left() > rect.left())
            rect.setRight(next.left() - 1);
    }
    return QRect(edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int AccessibleTextEdit::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = edit()->viewport()->mapFromGlobal(point);
    if (!edit()->viewport()->rect().contains(local))
        return -1;
    return TextPieces::held(edit()->cursorForPosition(local).position(), characterCount());
}

void AccessibleTextEdit::scrollToSubstring(int startIndex, int)
{
    QTextCursor cursor(edit()->document());
    cursor.setPosition(TextPieces::held(startIndex, characterCount()));
    // Scrolls the start to the top without moving the user's cursor.
    QScrollBar *bar = edit()->verticalScrollBar();
    bar->setValue(bar->value() + edit()->cursorRect(cursor).top());
}

QString AccessibleTextEdit::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Plain text in one style: one run without attributes of its own.
    const int length = characterCount();
    const bool inside = offset >= 0 && offset <= length;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? length : -1;
    return {};
}

void AccessibleTextEdit::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void AccessibleTextEdit::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void AccessibleTextEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (!writable())
        return;
    const int length = characterCount();
    QTextCursor cursor(edit()->document());
    cursor.setPosition(TextPieces::held(startOffset, length));
    cursor.setPosition(std::max(cursor.position(), TextPieces::held(endOffset, length)),
                       QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

} // namespace fw::detail
