#include "AccessibleTextEdit.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace fw::detail {

AccessibleTextEdit::AccessibleTextEdit(QTextEdit *edit) : AccessibleText(edit) {}

QTextEdit *AccessibleTextEdit::edit() const
{
    return static_cast<QTextEdit *>(widget());
}

QString AccessibleTextEdit::readText() const
{
    return edit()->toPlainText();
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
        return readText();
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

TextPieces AccessibleTextEdit::pieces(QAccessible::TextBoundaryType boundary) const
{
    return TextPieces(readText(), boundary, lineStarts());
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
