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

void Label::fitText()
{
    QLabel *shown = label();
    // A list sets the text, the size and each part of the font one by one: while the
    // window is being built the text is measured once, with the style, when the window
    // is done.
    if (!shown || shown->wordWrap() || Width() <= 0 || windowBeingBuilt())
        return;
    constexpr qreal kSmallestPointSize = 6.0;
    constexpr qreal kStep = 0.5;
    // Start from the size the style asks for; if the text is too wide, take the largest size
    // a whole number of steps below it that fits, but none below the smallest.
    QFont font = styledFont();
    const QString text = shown->text();
    const qreal room = static_cast<qreal>(Width()) - 1.0;
    const qreal start = font.pointSizeF();
    const auto sizeAt = [&](int steps) { return start - kStep * steps; };
    const auto widthAt = [&](int steps) {
        font.setPointSizeF(sizeAt(steps));
        return QFontMetricsF(font).horizontalAdvance(text);
    };
    const qreal wide = widthAt(0);
    if (start > kSmallestPointSize && wide > room) {
        // Each size tried loads a font, which costs far more than the measuring: search the
        // steps, aiming each try by the rule that widths grow about in step with the size.
        const int last = static_cast<int>(std::ceil((start - kSmallestPointSize) / kStep));
        const auto aim = [&](int tooWide, qreal width) {
            return static_cast<int>(std::ceil((start - sizeAt(tooWide) * room / width) / kStep));
        };
        int tooWide = 0; // the most steps known not to be enough
        int fits = last; // the fewest steps known to be enough; the last counts as enough
        int next = aim(0, wide);
        while (tooWide + 1 < fits) {
            const int steps = std::clamp(next, tooWide + 1, fits - 1);
            const qreal width = widthAt(steps);
            if (width <= room) {
                fits = steps;
                next = steps - 1; // one size larger may still fit
            } else {
                tooWide = steps;
                next = aim(steps, width);
            }
        }
        font.setPointSizeF(sizeAt(fits));
    } else {
        font.setPointSizeF(start);
    }
    if (shown->font() != font)
        shown->setFont(font);
}

} // namespace fw
