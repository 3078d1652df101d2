#pragma once

// Picture: an image from the application's resources. The resources are the
// "resources" folder beside the executable in the build tree, or
// share/tamrix under the install prefix, found from the executable's own path.
// Where NAME@2x.png stands beside NAME.png it is used on high-resolution
// screens.

#include "Object.h"

#include <QPixmap>

#include <memory>
#include <string>

namespace fw {

class Picture : public Object
{
  public:
    explicit Picture(QPixmap pixmap);

    const char *className() const override { return "Picture"; }

    // The picture stored under the file name, or nothing when it cannot load.
    static std::shared_ptr<Picture> OpenFromApp(const std::string &fileName);

    // Where OpenFromApp looks; tests point it at a folder of their own.
    static void setResourceDirectory(const std::string &directory);
    static std::string resourceDirectory();

    // Size in device-independent pixels.
    std::int64_t Width() const;
    std::int64_t Height() const;
    double devicePixelRatio() const;
    const QPixmap &pixmap() const { return m_pixmap; }

  private:
    QPixmap m_pixmap;
};

} // namespace fw
