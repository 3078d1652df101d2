#pragma once

// TextArea: a multi-line area of plain text; styled text is turned off, so a
// paste brings in the characters only. Lines in Text are separated by single CR
// characters, as the program's texts are.

#include "TextControl.h"

class QTextEdit;

namespace fw {

class TextArea : public TextControl
{
  public:
    explicit TextArea(fw::Window &window);

    const char *className() const override { return "TextArea"; }
    const PropertyTable &properties() const override;

    std::string Text() const override;
    void setText(std::string text) override;
    bool ReadOnly() const;
    void setReadOnly(bool on);
    void setHasBorder(bool on);
    void setBackgroundColor(Color color);
    bool HasVerticalScrollbar() const;
    void setHasVerticalScrollbar(bool on);
    bool HasHorizontalScrollbar() const;
    void setHasHorizontalScrollbar(bool on);
    void setMultiline(bool on);
    void setTabStop(bool on) override;

  private:
    QTextEdit *edit() const;
};

} // namespace fw
