#pragma once

#include <QObject>

#include <cstdint>

class QClipboard;

namespace fw::detail {

// What the clipboard holds, as far as it is known without asking the program
// that owns it. A request to another program's X clipboard waits for that
// program, up to the toolkit's timeout of five seconds each, and a stopped or
// hung owner never answers; preparing a menu must not wait on that. The watch
// is kept up to date from the clipboard's change notifications, which carry no
// data, and lives as a child of the application's clipboard.
class ClipboardWatch : public QObject
{
  public:
    // The watch on the application's clipboard, made on first use.
    static ClipboardWatch &instance();

    // Whether a paste may find something there: our own text, anything another
    // program holds on X11 (an owner at all), or elsewhere text among the
    // formats the platform has been told of.
    bool mayHoldSomething() const { return m_mayHoldSomething; }

  private:
    explicit ClipboardWatch(QClipboard *clipboard);
    void refresh();
    bool anotherProgramOwnsIt() const;

    QClipboard *m_clipboard;
    std::uint32_t m_clipboardAtom = 0; // X11 only: the CLIPBOARD selection
    bool m_mayHoldSomething = false;
};

} // namespace fw::detail
