#include "EditTarget.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace fw::detail {

namespace {

bool isMenu(const QWidget *widget)
{
    return qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QMenu *>(widget);
}

} // namespace

EditTarget &EditTarget::instance()
{
    QCoreApplication *application = QCoreApplication::instance();
    for (QObject *child : application->children()) {
        if (auto *target = dynamic_cast<EditTarget *>(child))
            return *target;
    }
    return *new EditTarget(application); // owned by the application
}

EditTarget::EditTarget(QObject *application) : QObject(application)
{
    focusChanged(QApplication::focusWidget());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        focusChanged(now);
    });
}

void EditTarget::focusChanged(QWidget *now)
{
    if (now && !isMenu(now))
        m_lastOutsideMenus = now;
}

QWidget *EditTarget::widget() const
{
    QWidget *focus = QApplication::focusWidget();
    return isMenu(focus) ? m_lastOutsideMenus.data() : focus;
}

} // namespace fw::detail
