#include "Label.h"

#include "PropertyTable.h"
#include "Window.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace fw {

Label::Label(fw::Window &window) : TextControl(window, new QLabel(window.contentWidget()))
{
    label()->setTextFormat(Qt::PlainText);
    applyStyle();
}

const PropertyTable &Label::properties() const
{
    using T = PropertyType;
    static const PropertyTable table{TextControl::properties(),
                                     {
                                         property("Value", T::String, &Label::setText),
                                         property("Text", T::String, &Label::setText),
                                         property("Multiline", T::Boolean, &Label::setMultiline),
                                         stored("Selectable", T::Boolean),
                                     }};
    return table;
}

QLabel *Label::label() const
{
    return static_cast<QLabel *>(widget());
}

std::string Label::Text() const
{
    return label() ? label()->text().toStdString() : std::string();
}

void Label::setText(std::string text)
{
    if (!label())
        return;
    label()->setText(QString::fromStdString(text));
    fitText();
}

void Label::applyStyle()
{
    TextControl::applyStyle();
    fitText();
}

void Label::geometryChanged()
{
    fitText();
}

bool Label::Multiline() const
{
    return label() && label()->wordWrap();
}

void Label::setMultiline(bool on)
{
    if (label())
        label()->setWordWrap(on);
}

void Label::windowBuilt()
{
    fitText();
}

void Label::fitText()
{
    QLabel *shown = label();
    // A list sets the text, the size and each part of the font one by one: while the
    // window is being built the text is measured once, when all of them are known.
    if (!shown || shown->wordWrap() || Width() <= 0 || windowBeingBuilt())
        return;
    constexpr qreal kSmallestPointSize = 6.0;
    // Start from the size the style asks for, then step down until the text fits.
    QFont font = styledFont();
    const QString text = shown->text();
    const qreal room = static_cast<qreal>(Width()) - 1.0;
    constexpr qreal kStep = 0.5;
    qreal size = font.pointSizeF();
    qreal wide = QFontMetricsF(font).horizontalAdvance(text);
    while (size > kSmallestPointSize && wide > room) {
        // Widths grow about in step with the size: a text far too wide skips
        // at once the steps that cannot fit even with a quarter to spare.
        const qreal sureMisses = std::floor((size - 1.25 * size * room / wide) / kStep) - 1.0;
        const qreal stepsAboveSmallest = std::ceil((size - kSmallestPointSize) / kStep) - 1.0;
        size -= kStep * std::max<qreal>(1.0, std::min(sureMisses, stepsAboveSmallest));
        font.setPointSizeF(size);
        wide = QFontMetricsF(font).horizontalAdvance(text);
    }
    if (shown->font() != font)
        shown->setFont(font);
}

} // namespace fw
