// The pictures: loaded from the resources at first use and kept; a missing
// file is retried at each use, and the windows work without any picture.

#include "AppFixture.h"

#include "AboutWnd.h"
#include "InfoWnd.h"
#include "InformationText.h"
#include "calculator/ControlWnd.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/Picture.h"
#include "framework/Runtime.h"
#include "framework/Slider.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/Timer.h"
#include "shared/Pictures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

namespace {

using tamrix::AboutWnd;
using tamrix::ControlWnd;
using tamrix::InfoWnd;

class PicturesTest : public AppFixture
{
  protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(empty.isValid());
        fw::Picture::setResourceDirectory(empty.path().toStdString());
    }

    QTemporaryDir empty;
};

TEST_F(PicturesTest, MissingFileIsRetriedAndALoadedOneIsKept)
{
    const QString kept = empty.filePath("Quest.png");
    EXPECT_EQ(tamrix::Quest(), nullptr);

    ASSERT_TRUE(QFile::copy(TAMRIX_TEST_RESOURCES "/Quest.png", kept));
    const auto loaded = tamrix::Quest();
    ASSERT_NE(loaded, nullptr);
    EXPECT_GT(loaded->Width(), 0);
    EXPECT_EQ(tamrix::Tamrix48(), nullptr); // only the file that arrived

    ASSERT_TRUE(QFile::remove(kept));
    EXPECT_EQ(tamrix::Quest(), loaded);
}

// A canvas without its picture shows nothing of its own: one plain colour.
void expectBlank(const fw::Canvas &canvas)
{
    const QImage shown = canvas.widget()->grab().toImage();
    ASSERT_FALSE(shown.isNull()) << canvas.Name();
    const QRgb first = shown.pixel(0, 0);
    int other = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            other += shown.pixel(x, y) == first ? 0 : 1;
    }
    EXPECT_EQ(other, 0) << canvas.Name() << " paints something without its picture";
}

// The splash, the calculator and the information window open and work with
// no picture at all, whichever way the splash hands over.
TEST_F(PicturesTest, WindowsWorkWithEveryPictureMissing)
{
    const std::pair<const char *, std::function<void(AboutWnd &)>> handOvers[] = {
        {"space key", [](AboutWnd &splash) { QTest::keyClick(splash.widget(), Qt::Key_Space); }},
        {"timer tick", [](AboutWnd &splash) { splash.Timer1()->CallAction(); }},
    };
    for (const auto &[how, handOver] : handOvers) {
        SCOPED_TRACE(how);
        resetAll();
        fw::Picture::setResourceDirectory(empty.path().toStdString());
        startUp();

        auto splash = openWindow<AboutWnd>();
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(onScreen(*splash));
        EXPECT_EQ(splash->Canvas1()->Backdrop(), nullptr);
        EXPECT_FALSE(splash->widget()->grab().isNull());
        expectBlank(*splash->Canvas1());

        handOver(*splash);
        auto control = openWindow<ControlWnd>();
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(onScreen(*control));
        for (const auto &canvas : {control->Canvas1(), control->Canvas2(), control->Canvas3()}) {
            EXPECT_EQ(canvas->Backdrop(), nullptr) << canvas->Name();
            expectBlank(*canvas);
        }
        EXPECT_FALSE(control->widget()->grab().isNull());

        // The calculation still answers a slider move. Its activation sets the
        // inputs from the sliders; r goes from .01 to .02, the other inputs at
        // their lowest (k 2, .01, .20, .60).
        ASSERT_TRUE(QTest::qWaitForWindowActive(control->widget()));
        QTest::keyClick(control->rSlider()->widget(), Qt::Key_Right);
        EXPECT_TRUE(control->nText()->Visible());
        EXPECT_EQ(control->rEdit()->Text(), ".02");
        EXPECT_EQ(control->nText()->Text(), "91444");

        // The blank question-mark canvas still opens the information window.
        QTest::mouseClick(control->Canvas3()->widget(), Qt::LeftButton, {}, QPoint(10, 10));
        auto info = openWindow<InfoWnd>();
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(onScreen(*info));
        EXPECT_EQ(info->EditField1()->Text(), tamrix::InformationText());
        EXPECT_FALSE(fw::RuntimeQuitRequested());
    }
}

} // namespace
