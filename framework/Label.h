#pragma once

// Label: one line of text the user reads; its Value and Text are one property.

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

  private:
    QLabel *label() const;
};

} // namespace fw
