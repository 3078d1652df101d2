// The program on a screen of twice the density (QT_SCALE_FACTOR=2): the windows
// keep their layout in device-independent pixels, so they come out twice as
// large in device pixels, and the pictures are the double-size files drawn one
// to one, not the normal ones scaled up.

#include "AboutWnd.h"
#include "AppFixture.h"
#include "Startup.h"
#include "calculator/ControlWnd.h"
#include "framework/Canvas.h"
#include "framework/Picture.h"
#include "framework/Window.h"
#include "shared/Pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <ostream>
#include <string>

// Sizes and places as the reader thinks of them in failure messages; found by
// argument-dependent lookup, so they sit beside Qt's types.
QT_BEGIN_NAMESPACE
static void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << "x" << size.height();
}
static void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y();
}
QT_END_NAMESPACE

namespace {

using tamrix::AboutWnd;
using tamrix::ControlWnd;

using PictureGetter = std::shared_ptr<fw::Picture> (*)();

struct ExpectedPicture
{
    const char *file;
    PictureGetter get;
    QSize size; // device-independent: the canvas the picture is laid out for
};

const ExpectedPicture kPictures[] = {
    {"TamrixBig2", &tamrix::TamrixBig2, {150, 118}},
    {"Tamrix2", &tamrix::Tamrix2, {100, 80}},
    {"Tamrix48", &tamrix::Tamrix48, {188, 49}},
    {"Quest", &tamrix::Quest, {39, 52}},
};

QImage doubledFile(const char *name)
{
    return QImage(QStringLiteral(TAMRIX_TEST_RESOURCES "/%1@2x.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_ARGB32);
}

// How many pixels of two same-sized pictures differ by more than a lossy
// conversion could make them: opaque pixels must match exactly, partly
// transparent ones within one step a channel once both are premultiplied. A
// QPixmap holds its picture premultiplied, and Qt rounds the way there and
// back differently on different SIMD paths.
int pixelsApart(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (left.size() != right.size())
        return left.width() * left.height();
    const auto near = [](int x, int y) { return x - y <= 1 && y - x <= 1; };
    int apart = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            const bool same = qAlpha(p) == 255 || qAlpha(q) == 255
                                  ? p == q
                                  : near(qAlpha(p), qAlpha(q)) && near(qRed(p), qRed(q)) &&
                                        near(qGreen(p), qGreen(q)) && near(qBlue(p), qBlue(q));
            apart += same ? 0 : 1;
        }
    }
    return apart;
}

class HiDpiTest : public AppFixture
{
  protected:
    // The canvas as the user sees it: a grab at the screen's density, and
    // whether it shows the double-size file pixel for pixel wherever the file
    // is opaque (a normal picture scaled up would blur those pixels).
    static void expectSharp(const fw::Canvas &canvas, const char *file, QSize size)
    {
        SCOPED_TRACE(canvas.Name());
        const QPixmap grab = canvas.widget()->grab();
        EXPECT_EQ(grab.devicePixelRatio(), 2.0);
        ASSERT_EQ(grab.size(), size * 2);

        const QImage shown = grab.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage expected = doubledFile(file);
        ASSERT_EQ(expected.size(), shown.size());
        int opaque = 0;
        int different = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                if (qAlpha(expected.pixel(x, y)) != 255)
                    continue;
                ++opaque;
                if (shown.pixel(x, y) != expected.pixel(x, y))
                    ++different;
            }
        }
        EXPECT_GT(opaque, 0);
        EXPECT_EQ(different, 0) << "of " << opaque << " opaque pixels";
    }
};

TEST_F(HiDpiTest, ScreenIsDoubleAndEveryPictureIsTheDoubleFile)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);

    for (const ExpectedPicture &picture : kPictures) {
        SCOPED_TRACE(picture.file);
        const auto loaded = picture.get();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->devicePixelRatio(), 2.0);
        EXPECT_EQ(loaded->Width(), picture.size.width());
        EXPECT_EQ(loaded->Height(), picture.size.height());
        EXPECT_EQ(loaded->pixmap().size(), picture.size * 2);
        EXPECT_EQ(pixelsApart(loaded->pixmap().toImage(), doubledFile(picture.file)), 0)
            << "not the @2x file's pixels";

        // The comparison tells the double file from the normal picture scaled up.
        const QImage normal(
            QStringLiteral(TAMRIX_TEST_RESOURCES "/%1.png").arg(QLatin1String(picture.file)));
        EXPECT_GT(
            pixelsApart(
                normal.scaled(picture.size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                doubledFile(picture.file)),
            0);
    }
}

TEST_F(HiDpiTest, WithoutADoubleFileTheNormalPictureKeepsItsLaidOutSize)
{
    QTemporaryDir only;
    ASSERT_TRUE(only.isValid());
    ASSERT_TRUE(QFile::copy(TAMRIX_TEST_RESOURCES "/Quest.png", only.filePath("Quest.png")));
    fw::Picture::setResourceDirectory(only.path().toStdString());

    const auto quest = tamrix::Quest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->devicePixelRatio(), 1.0);
    EXPECT_EQ(quest->Width(), 39);
    EXPECT_EQ(quest->Height(), 52);
}

TEST_F(HiDpiTest, CalculatorWindowKeepsItsLayoutAtTwiceTheDevicePixels)
{
    auto window = buildCalculator();
    ASSERT_NE(window, nullptr);
    QWidget *content = window->contentWidget();
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->isVisible());

    EXPECT_EQ(content->size(), QSize(500, 425));
    QWindow *handle = content->window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->devicePixelRatio(), 2.0);
    EXPECT_EQ(content->size() * handle->devicePixelRatio(), QSize(1000, 850));
    const QPixmap grab = content->grab();
    EXPECT_EQ(grab.devicePixelRatio(), 2.0);
    EXPECT_EQ(grab.size(), QSize(1000, 850));

    // The controls keep their places in device-independent pixels.
    EXPECT_EQ(window->Canvas3()->widget()->geometry(), QRect(439, 353, 39, 52));

    expectSharp(*window->Canvas1(), "Tamrix2", {100, 80});
    expectSharp(*window->Canvas2(), "Tamrix48", {188, 49});
    expectSharp(*window->Canvas3(), "Quest", {39, 52});
}

TEST_F(HiDpiTest, SplashShowsTheDoubleLogo)
{
    tamrix::EarlyStartup();
    auto splash = AboutWnd::instance();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->contentWidget(), nullptr);
    EXPECT_EQ(splash->contentWidget()->grab().size(), splash->contentWidget()->size() * 2);
    expectSharp(*splash->Canvas1(), "TamrixBig2", {150, 118});
}

} // namespace
