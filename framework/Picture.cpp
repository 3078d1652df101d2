#include "Picture.h"

#include "detail/GuiThread.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <optional>

namespace fw {

namespace {

std::optional<std::string> &chosenDirectory()
{
    static std::optional<std::string> directory;
    return directory;
}

// Beside the executable in the build tree; share/tamrix under an install prefix.
std::string defaultDirectory()
{
    const QString home = QCoreApplication::applicationDirPath();
    for (const QString &candidate :
         {home + QStringLiteral("/resources"), home + QStringLiteral("/../share/tamrix")}) {
        if (QFileInfo(candidate).isDir())
            return QFileInfo(candidate).canonicalFilePath().toStdString();
    }
    return (home + QStringLiteral("/resources")).toStdString();
}

double screenRatio()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QPixmap load(const QString &path, double ratio)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

Picture::Picture(QPixmap pixmap) : m_pixmap(std::move(pixmap)) {}

std::shared_ptr<Picture> Picture::OpenFromApp(const std::string &fileName)
{
    detail::requireGuiThread("Picture.OpenFromApp");
    const QString directory = QString::fromStdString(resourceDirectory());
    const QString name = QString::fromStdString(fileName);
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return nullptr;
    QPixmap pixmap;
    if (screenRatio() > 1.0 && name.endsWith(QStringLiteral(".png"))) {
        const QString doubled = name.left(name.size() - 4) + QStringLiteral("@2x.png");
        pixmap = load(directory + QLatin1Char('/') + doubled, 2.0);
    }
    if (pixmap.isNull())
        pixmap = load(directory + QLatin1Char('/') + name, 1.0);
    if (pixmap.isNull())
        return nullptr;
    return std::make_shared<Picture>(std::move(pixmap));
}

void Picture::setResourceDirectory(const std::string &directory)
{
    chosenDirectory() = directory;
}

std::string Picture::resourceDirectory()
{
    if (chosenDirectory())
        return *chosenDirectory();
    static const std::string found = defaultDirectory();
    return found;
}

std::int64_t Picture::Width() const
{
    return static_cast<std::int64_t>(m_pixmap.width() / m_pixmap.devicePixelRatio());
}

std::int64_t Picture::Height() const
{
    return static_cast<std::int64_t>(m_pixmap.height() / m_pixmap.devicePixelRatio());
}

double Picture::devicePixelRatio() const
{
    return m_pixmap.devicePixelRatio();
}

} // namespace fw
