#include "TextArea.h"

#include "PropertyTable.h"
#include "Window.h"
#include "detail/Colors.h"
#include "detail/PasteGuardedTextEdit.h"

#include <QPalette>
#include <QTextEdit>

namespace fw {

TextArea::TextArea(fw::Window &window)
    : TextControl(window, new detail::PasteGuardedTextEdit(window.contentWidget()))
{
    edit()->setAcceptRichText(false);
    edit()->setTabChangesFocus(true);
    applyStyle();
}

const PropertyTable &TextArea::properties() const
{
    using T = PropertyType;
    static const PropertyTable table{
        TextControl::properties(),
        {
            property("Value", T::String, &TextArea::setText),
            property("Text", T::String, &TextArea::setText),
            property("BackgroundColor", T::Color, &TextArea::setBackgroundColor),
            property("HasBorder", T::Boolean, &TextArea::setHasBorder),
            stored("Format", T::String),
            stored("HideSelection", T::Boolean),
            stored("LineHeight", T::Double),
            stored("LineSpacing", T::Double),
            property("Multiline", T::Boolean, &TextArea::setMultiline),
            property("HasHorizontalScrollbar", T::Boolean, &TextArea::setHasHorizontalScrollbar),
            property("HasVerticalScrollbar", T::Boolean, &TextArea::setHasVerticalScrollbar),
            stored("AllowStyledText", T::Boolean),
            stored("AllowFocusRing", T::Boolean),
            stored("AllowTabs", T::Boolean),
            stored("AllowSpellChecking", T::Boolean),
            stored("MaximumCharactersAllowed", T::Integer),
            stored("ValidationMask", T::String),
            property("ReadOnly", T::Boolean, &TextArea::setReadOnly),
        }};
    return table;
}

QTextEdit *TextArea::edit() const
{
    return static_cast<QTextEdit *>(widget());
}

std::string TextArea::Text() const
{
    if (!edit())
        return {};
    // The document keeps paragraphs; the program's texts separate lines with CR.
    QString text = edit()->toPlainText();
    text.replace(QChar('\n'), QChar('\r'));
    return text.toStdString();
}

void TextArea::setText(std::string text)
{
    if (!edit())
        return;
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    edit()->setPlainText(shown);
}

bool TextArea::ReadOnly() const
{
    return edit() && edit()->isReadOnly();
}

void TextArea::setReadOnly(bool on)
{
    if (edit())
        edit()->setReadOnly(on);
}

void TextArea::setHasBorder(bool on)
{
    if (edit())
        edit()->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextArea::setBackgroundColor(Color color)
{
    if (!edit())
        return;
    QPalette palette = edit()->palette();
    palette.setColor(QPalette::Base, detail::toQColor(color));
    edit()->setPalette(palette);
}

bool TextArea::HasVerticalScrollbar() const
{
    return edit() && edit()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void TextArea::setHasVerticalScrollbar(bool on)
{
    if (edit())
        edit()->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool TextArea::HasHorizontalScrollbar() const
{
    return edit() && edit()->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void TextArea::setHasHorizontalScrollbar(bool on)
{
    if (!edit())
        return;
    edit()->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Without a horizontal scroll bar long lines wrap.
    edit()->setLineWrapMode(on ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

void TextArea::setMultiline(bool on)
{
    if (edit())
        edit()->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TextArea::setTabStop(bool on)
{
    Control::setTabStop(on);
    if (edit())
        edit()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace fw
