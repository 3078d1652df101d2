#include "GuiThread.h"

#include "../RuntimeException.h"

#include <QCoreApplication>
#include <QThread>

#include <string>

namespace fw::detail {

namespace {
QThread *guiThread = nullptr;
}

void recordGuiThread()
{
    guiThread = QThread::currentThread();
}

void requireGuiThread(const char *operation)
{
    QThread *home = guiThread;
    if (!home && QCoreApplication::instance())
        home = QCoreApplication::instance()->thread();
    if (home && QThread::currentThread() != home)
        throw ThreadAccessingUIException(std::string(operation) +
                                         " is a user-interface operation of the GUI thread");
}

} // namespace fw::detail
