// The calculator's one-line captions as the machine's font shows them: each
// fits the width its row gives it, shrunk if need be, and none below 6 pt.

#include "AppFixture.h"
#include "calculator/ControlWnd.h"
#include "framework/Label.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>

namespace {

using tamrix::ControlWnd;

class CaptionsTest : public AppFixture
{
};

TEST_F(CaptionsTest, EveryCaptionFitsItsWidthAtSixPointsOrMore)
{
    auto w = buildCalculator();
    for (const auto &caption : {w->Text5(),
                                w->SubsFld(),
                                w->Text9(),
                                w->Text2(),
                                w->Text3(),
                                w->Text8(),
                                w->Text7(),
                                w->Text1()}) {
        ASSERT_NE(caption, nullptr);
        SCOPED_TRACE(caption->Text());
        ASSERT_FALSE(caption->Text().empty());
        const QFont font = caption->widget()->font();
        EXPECT_GE(font.pointSizeF(), 6.0);
        const qreal shown =
            QFontMetricsF(font).horizontalAdvance(QString::fromStdString(caption->Text()));
        EXPECT_LE(shown, static_cast<qreal>(caption->Width()));
        EXPECT_LE(shown, static_cast<qreal>(caption->widget()->width()));
    }
}

} // namespace
