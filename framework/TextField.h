#pragma once

// TextField: a one-line text field. Events: TextChange whenever its text
// changes, by the user or by code; KeyDown for each key typed into it, where
// True swallows the key. Key combinations with Ctrl, Alt or Meta never reach
// KeyDown, so copying from a read-only field still works. A read-only field
// shows only what the program wrote into it: text that reaches it any other
// way (an assistive tool's editable-text interface, say) is put back at once
// and raises no TextChange.

#include "TextControl.h"

#include <functional>

class QLineEdit;

namespace fw {

class TextField : public TextControl
{
  public:
    using TextChangeHandler = std::function<void(TextField &)>;
    using KeyDownHandler = std::function<bool(TextField &, const std::string &)>;

    explicit TextField(fw::Window &window);

    const char *className() const override { return "TextField"; }
    const PropertyTable &properties() const override;

    std::string Text() const override;
    void setText(std::string text) override;
    bool ReadOnly() const;
    void setReadOnly(bool on);
    void setHasBorder(bool on);
    void setBackgroundColor(Color color);
    void setPassword(bool on);
    void setHint(std::string hint);
    void setMaximumCharactersAllowed(std::int64_t count);
    void setTabStop(bool on) override;

    void onTextChange(TextChangeHandler handler) { m_textChange = std::move(handler); }
    void onKeyDown(KeyDownHandler handler) { m_keyDown = std::move(handler); }

    // For the layer: a key reached the field; True when it is swallowed.
    bool raiseKeyDown(const std::string &key);

  private:
    QLineEdit *edit() const;
    void raiseTextChange();

    TextChangeHandler m_textChange;
    KeyDownHandler m_keyDown;
    std::string m_lastText;
    // What the program last wrote, and whether it is writing right now.
    std::string m_programText;
    bool m_programWriting = false;
};

} // namespace fw
