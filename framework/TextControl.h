#pragma once

// TextControl: a control that shows text in a font and colour of its own
// (Label, TextField, TextArea). Text is UTF-8. "System" with size 0 is the
// desktop's default font at its default size.

#include "Control.h"

#include <QFont>

namespace fw {

class TextControl : public Control
{
  public:
    const char *className() const override { return "TextControl"; }
    const PropertyTable &properties() const override;

    virtual std::string Text() const = 0;
    virtual void setText(std::string text) = 0;

    const std::string &FontName() const { return m_fontName; }
    void setFontName(std::string name);
    float FontSize() const { return m_fontSize; }
    void setFontSize(float size);
    void setFontUnit(std::int64_t unit) { m_fontUnit = unit; }
    bool Bold() const { return m_bold; }
    void setBold(bool on);
    bool Italic() const { return m_italic; }
    void setItalic(bool on);
    bool Underline() const { return m_underline; }
    void setUnderline(bool on);
    Color TextColor() const { return m_textColor; }
    void setTextColor(Color color);
    std::int64_t TextAlignment() const { return m_alignment; }
    void setTextAlignment(std::int64_t alignment);

  protected:
    using Control::Control;
    virtual void applyStyle();
    void windowBuilt() override;
    // The font the style asks for.
    QFont styledFont() const;
    // The font shown for the style: the styled font itself unless a control adapts it.
    virtual QFont shownFont() const { return styledFont(); }

  private:
    std::string m_fontName = "System";
    float m_fontSize = 0.0f;
    std::int64_t m_fontUnit = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    Color m_textColor{};
    std::int64_t m_alignment = 0;
};

} // namespace fw
