#pragma once

// Label: one line of text the user reads; its Value and Text are one property.
// A one-line text wider than the label is shown in a smaller size of its font
// rather than cut off: the desktop's fonts are wider than the ones the layouts
// were drawn for.

#include "TextControl.h"

class QLabel;

namespace fw {

class Label : public TextControl
{
  public:
    explicit Label(fw::Window &window);

    const char *className() const override { return "Label"; }
    const PropertyTable &properties() const override;

    std::string Text() const override;
    void setText(std::string text) override;
    bool Multiline() const;
    void setMultiline(bool on);

  protected:
    QFont shownFont() const override;
    void geometryChanged() override;

  private:
    QLabel *label() const;
    void fitText();
};

} // namespace fw
