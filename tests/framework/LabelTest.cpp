// A one-line label too wide for its box shrinks its font, never below 6 pt,
// and takes its own size back once it fits again. Widths are measured in the
// font the label shows, so the checks hold for whatever font the machine has.

#include "GuiTest.h"
#include "RecordingWindow.h"

#include "framework/Label.h"

#include <QFontMetricsF>
#include <QString>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

class LabelTest : public GuiTest
{
  protected:
    static constexpr float kOwnSize = 12.0f;
    const std::string text = "Number of subject needed = ";

    std::shared_ptr<fw::Label> makeLabel()
    {
        auto window = std::make_shared<RecordingWindow>();
        window->Constructor("Test.LabelFit");
        m_window = window;
        auto label = window->New<fw::Label>();
        window->AddControl("Caption", label);
        label->setFontSize(kOwnSize);
        label->setText(text);
        return label;
    }

    static qreal points(const fw::Label &label) { return label.widget()->font().pointSizeF(); }

    qreal shownWidth(const fw::Label &label) const
    {
        return QFontMetricsF(label.widget()->font())
            .horizontalAdvance(QString::fromStdString(text));
    }

  private:
    std::shared_ptr<fw::Window> m_window;
};

TEST_F(LabelTest, OneLineTooWideShrinksDownToSixPointsAndGrowsBackWhenWidened)
{
    auto label = makeLabel();
    label->setWidth(4000);
    ASSERT_EQ(points(*label), kOwnSize);
    const qreal natural = shownWidth(*label);

    // A quarter too narrow: a smaller size that fits.
    label->setWidth(static_cast<std::int64_t>(natural * 0.75));
    EXPECT_LT(points(*label), kOwnSize);
    EXPECT_GE(points(*label), 6.0);
    EXPECT_LE(shownWidth(*label), static_cast<qreal>(label->Width()));

    // Too narrow for any size: held at 6 pt.
    label->setWidth(4);
    EXPECT_EQ(points(*label), 6.0);

    // Wide enough again: its own size.
    label->setWidth(static_cast<std::int64_t>(std::ceil(natural)) + 2);
    EXPECT_EQ(points(*label), kOwnSize);

    // A longer text in the same box shrinks it again.
    label->setText(text + text);
    EXPECT_LT(points(*label), kOwnSize);
}

TEST_F(LabelTest, ShrunkSizeIsTheLargestHalfPointStepThatFits)
{
    auto label = makeLabel();
    label->setWidth(4000);
    const qreal natural = shownWidth(*label);
    const auto widthAt = [&](qreal size) {
        QFont font = label->widget()->font();
        font.setPointSizeF(size);
        return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
    };
    // Widths from a little under its own to a half of it: the size is guessed from one
    // measurement, so boxes on either side of each size's width catch a guess left too
    // small or too large.
    for (int percent = 98; percent >= 50; percent -= 2) {
        const auto width = static_cast<std::int64_t>(natural * percent / 100.0);
        label->setWidth(width);
        SCOPED_TRACE(width);
        const qreal size = points(*label);
        const qreal room = static_cast<qreal>(width) - 1.0;
        ASSERT_LT(size, kOwnSize);
        EXPECT_EQ(std::fmod(kOwnSize - size, 0.5), 0.0);
        if (size > 6.0) {
            EXPECT_LE(widthAt(size), room);
        }
        EXPECT_GT(widthAt(size + 0.5), room);
    }
}

TEST_F(LabelTest, WrappingLabelKeepsItsSize)
{
    auto label = makeLabel();
    label->setMultiline(true);
    label->setWidth(4);
    EXPECT_EQ(points(*label), kOwnSize);
}

} // namespace
