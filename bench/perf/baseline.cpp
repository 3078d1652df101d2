// tamrix_baseline: the least a Qt 6 Widgets program of the calculator's shape costs.
//
// One window with a 500x425 client area under a menu bar (File, Edit, Window with a
// few actions), and nothing else: no pictures, no controls, no timer. The start-up,
// memory and idle figures of tamrix are read against this program's.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("File"));
    QAction *quit = file->addAction(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence::Quit);
    QObject::connect(quit, &QAction::triggered, &app, &QApplication::quit);

    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("Edit"));
    edit->addAction(QStringLiteral("Undo"))->setShortcut(QKeySequence::Undo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("Cut"))->setShortcut(QKeySequence::Cut);
    edit->addAction(QStringLiteral("Copy"))->setShortcut(QKeySequence::Copy);
    edit->addAction(QStringLiteral("Paste"))->setShortcut(QKeySequence::Paste);

    QMenu *windows = window.menuBar()->addMenu(QStringLiteral("Window"));
    windows->addAction(QStringLiteral("Control Window"));
    windows->addAction(QStringLiteral("Information Window"));

    auto *client = new QWidget(&window);
    client->setFixedSize(500, 425);
    window.setCentralWidget(client);

    window.show();
    return QApplication::exec();
}
