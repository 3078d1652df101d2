#include "AccessibleRoles.h"

#include "PaintedWidget.h"
#include "WindowWidget.h"

#include <QAccessibleWidget>

namespace fw::detail {

namespace {

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    // Neither widget class has a meta-object of its own, so the class name Qt
    // passes is QWidget's: the dynamic type decides.
    if (auto *painted = dynamic_cast<PaintedWidget *>(object))
        return new QAccessibleWidget(painted, painted->accessibleRole());
    if (auto *window = dynamic_cast<WindowWidget *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    (void)installed;
}

} // namespace fw::detail
