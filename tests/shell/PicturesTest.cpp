// The pictures: loaded from the resources at first use and kept; a missing
// file is retried at each use, and the windows work without any picture.

#include "ShellTest.h"

#include "AboutWnd.h"
#include "InfoWnd.h"
#include "calculator/ControlWnd.h"
#include "framework/Label.h"
#include "framework/Picture.h"
#include "framework/Slider.h"
#include "framework/TextField.h"
#include "shell/shared/Pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using tamrix::AboutWnd;
using tamrix::ControlWnd;
using tamrix::InfoWnd;

class PicturesTest : public ShellTest
{
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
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

TEST_F(PicturesTest, WindowsWorkWithEveryPictureMissing)
{
    startUp();
    auto splash = openWindow<AboutWnd>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(onScreen(*splash));
    EXPECT_EQ(splash->Canvas1()->Backdrop(), nullptr);
    EXPECT_FALSE(splash->widget()->grab().isNull()); // a blank canvas paints

    QTest::keyClick(splash->widget(), Qt::Key_Space);
    auto control = openWindow<ControlWnd>();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(onScreen(*control));
    for (const auto &canvas : {control->Canvas1(), control->Canvas2(), control->Canvas3()})
        EXPECT_EQ(canvas->Backdrop(), nullptr) << canvas->Name();
    EXPECT_FALSE(control->widget()->grab().isNull());

    // The calculation still answers a slider move...
    // Its activation sets the inputs from the sliders.
    ASSERT_TRUE(QTest::qWaitForWindowActive(control->widget()));
    // r from .01 to .02, the other inputs at their lowest (k 2, .01, .20, .60).
    QTest::keyClick(control->rSlider()->widget(), Qt::Key_Right);
    EXPECT_TRUE(control->nText()->Visible());
    EXPECT_EQ(control->rEdit()->Text(), ".02");
    EXPECT_EQ(control->nText()->Text(), "91444");

    // ...and the blank question-mark canvas still opens the information window.
    QTest::mouseClick(control->Canvas3()->widget(), Qt::LeftButton, {}, QPoint(5, 5));
    auto info = openWindow<InfoWnd>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(onScreen(*info));
}

} // namespace
