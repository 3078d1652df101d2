#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace fw::detail {

// The widget the Edit items act on: the focused one, or, while a menu bar has
// the keyboard (a menu opened with Alt or walked to with the arrow keys), the
// one it took the keyboard from and gives it back to when the menu closes.
class EditTarget : public QObject
{
  public:
    // The one of the application, made on first use and owned by it.
    static EditTarget &instance();

    QWidget *widget() const;

  private:
    explicit EditTarget(QObject *application);
    void focusChanged(QWidget *now);

    QPointer<QWidget> m_lastOutsideMenus;
};

} // namespace fw::detail
