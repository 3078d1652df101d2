#include "AccessibleLineEdit.h"

#include "KeyFilteringEdits.h"

#include <QFontMetricsF>

#include <algorithm>

namespace fw::detail {

AccessibleLineEdit::AccessibleLineEdit(KeyFilteringLineEdit *edit) : AccessibleText(edit) {}

KeyFilteringLineEdit *AccessibleLineEdit::edit() const
{
    return static_cast<KeyFilteringLineEdit *>(widget());
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.readOnly = edit()->isReadOnly();
    state.editable = !state.readOnly;
    state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    return state;
}

QString AccessibleLineEdit::readText() const
{
    switch (edit()->echoMode()) {
    case QLineEdit::Normal:
        return edit()->text();
    case QLineEdit::NoEcho:
        return {};
    default:
        return QString(edit()->text().size(), u'*');
    }
}

QString AccessibleLineEdit::text(QAccessible::Text which) const
{
    QString text = which == QAccessible::Value ? readText() : QString();
    if (text.isEmpty())
        text = QAccessibleWidget::text(which);
    if (text.isEmpty() && which == QAccessible::Description)
        text = edit()->placeholderText();
    return text;
}

void AccessibleLineEdit::setText(QAccessible::Text which, const QString &text)
{
    if (which == QAccessible::Value)
        writeText(text);
    else
        QAccessibleWidget::setText(which, text);
}

void AccessibleLineEdit::writeText(const QString &text)
{
    if (edit()->isReadOnly() || !edit()->isEnabled())
        return;
    edit()->setText(text);
}

void AccessibleLineEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int AccessibleLineEdit::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const qsizetype length = edit()->text().size();
    const int start = TextPieces::held(startOffset, length);
    edit()->setSelection(start, TextPieces::held(endOffset, length) - start);
}

int AccessibleLineEdit::cursorPosition() const
{
    return edit()->cursorPosition();
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    edit()->setCursorPosition(TextPieces::held(position, edit()->text().size()));
}

QRect AccessibleLineEdit::characterRect(int offset) const
{
    const QString shown = readText();
    if (offset < 0 || offset > shown.size())
        return {};
    // Measured from where the cursor is drawn, so the edit's alignment and
    // scrolling count without reaching into its layout.
    const QFontMetricsF metrics(edit()->font());
    const QRect caret = edit()->caretRect();
    const qreal cursorX = metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
    const qreal left = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) - cursorX;
    const qreal width = offset < shown.size() ? metrics.horizontalAdvance(shown.mid(offset, 1)) : 0;
    const QRectF local(left, caret.top(), width, caret.height());
    return QRect(edit()->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
}

int AccessibleLineEdit::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = edit()->mapFromGlobal(point);
    if (!edit()->rect().contains(local))
        return -1;
    return TextPieces::held(edit()->cursorPositionAt(local), readText().size());
}

void AccessibleLineEdit::scrollToSubstring(int, int)
{
    // One short line: the edit shows its text already.
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    QString now = edit()->text();
    const int start = TextPieces::held(startOffset, now.size());
    const int end = std::max(start, TextPieces::held(endOffset, now.size()));
    writeText(now.replace(start, end - start, text));
}

} // namespace fw::detail
