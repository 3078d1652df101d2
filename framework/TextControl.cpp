#include "TextControl.h"

#include "PropertyTable.h"
#include "detail/Colors.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace fw {

const PropertyTable &TextControl::properties() const
{
    using T = PropertyType;
    static const PropertyTable table{
        Control::properties(),
        {
            property("FontName", T::String, &TextControl::setFontName),
            property("FontSize", T::Single, &TextControl::setFontSize),
            property("FontUnit", T::ByteEnumeration, &TextControl::setFontUnit),
            property("Bold", T::Boolean, &TextControl::setBold),
            property("Italic", T::Boolean, &TextControl::setItalic),
            property("Underline", T::Boolean, &TextControl::setUnderline),
            property("TextColor", T::Color, &TextControl::setTextColor),
            property("TextAlignment", T::Enumeration, &TextControl::setTextAlignment),
        }};
    return table;
}

void TextControl::setFontName(std::string name)
{
    m_fontName = std::move(name);
    applyStyle();
}

void TextControl::setFontSize(float size)
{
    m_fontSize = size;
    applyStyle();
}

void TextControl::setBold(bool on)
{
    m_bold = on;
    applyStyle();
}

void TextControl::setItalic(bool on)
{
    m_italic = on;
    applyStyle();
}

void TextControl::setUnderline(bool on)
{
    m_underline = on;
    applyStyle();
}

void TextControl::setTextColor(Color color)
{
    m_textColor = color;
    applyStyle();
}

void TextControl::setTextAlignment(std::int64_t alignment)
{
    m_alignment = alignment;
    applyStyle();
}

QFont TextControl::styledFont() const
{
    QFont font = QApplication::font();
    if (m_fontName != "System" && !m_fontName.empty())
        font.setFamily(QString::fromStdString(m_fontName));
    // Letters a foot high already fill a screen; far larger sizes only overflow
    // the toolkit's pixel arithmetic and leave Label's fitting nothing to step down from.
    constexpr qreal kLargestPointSize = 1000.0;
    if (m_fontSize > 0.0f)
        font.setPointSizeF(std::min<qreal>(m_fontSize, kLargestPointSize));
    font.setBold(m_bold);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    return font;
}

void TextControl::windowBuilt()
{
    applyStyle();
}

void TextControl::applyStyle()
{
    QWidget *w = widget();
    // A list sets each part of the style one by one: while the window is being built the
    // style is applied once, when all of them are known.
    if (!w || windowBeingBuilt())
        return;
    // Setting a font equal to the one shown would still make the widget lay its text out
    // again.
    const QFont font = shownFont();
    if (w->font() != font)
        w->setFont(font);

    const QColor color = detail::toQColor(m_textColor);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    palette.setColor(QPalette::Active, QPalette::Text, color);
    palette.setColor(QPalette::Inactive, QPalette::Text, color);
    w->setPalette(palette);

    // 0 default (left), 1 left, 2 centre, 3 right.
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (m_alignment == 2)
        horizontal = Qt::AlignHCenter;
    else if (m_alignment == 3)
        horizontal = Qt::AlignRight;
    if (auto *label = qobject_cast<QLabel *>(w))
        label->setAlignment(horizontal | Qt::AlignVCenter);
    else if (auto *line = qobject_cast<QLineEdit *>(w))
        line->setAlignment(horizontal | Qt::AlignVCenter);
    else if (auto *area = qobject_cast<QTextEdit *>(w))
        area->setAlignment(horizontal);
}

} // namespace fw
