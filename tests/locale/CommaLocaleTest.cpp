// The built-ins and the calculator under de_DE.UTF-8, where the C library
// writes and reads "0,7": every text is still the program's own (".70", "266")
// and every text the program wrote reads back as the value it came from.

#include "AppFixture.h"
#include "calculator/ControlWnd.h"
#include "framework/Builtins.h"
#include "framework/Label.h"
#include "framework/Slider.h"
#include "framework/TextField.h"
#include "framework/detail/WindowWidget.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <clocale>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace {

using tamrix::ControlWnd;

class CommaLocaleTest : public AppFixture
{
  protected:
    // The toolkit took the locale from the environment; without it every
    // test here would pass for the wrong reason.
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_STREQ(std::localeconv()->decimal_point, ",")
            << "de_DE.UTF-8 is missing (scripts/setup.sh generates it)";
    }

    // Moves a slider with the keyboard, stepping away first if it is already
    // there, so that its handler runs and writes its text.
    static void setSlider(fw::Slider &slider, std::int64_t target)
    {
        if (slider.Value() == target) {
            QTest::keyClick(slider.widget(),
                            target == slider.MaximumValue() ? Qt::Key_Left : Qt::Key_Right);
        }
        slideTo(slider, target);
    }
};

TEST_F(CommaLocaleTest, BuiltinsWriteAndReadAPoint)
{
    struct Case
    {
        std::string got;
        const char *expected;
    };
    const Case cases[] = {
        {fw::Format(0.7, ".00"), ".70"},
        {fw::Format(0.025, ".000"), ".025"},
        {fw::Format(1234567.891, "#,##0.00"), "1,234,567.89"},
        {fw::Format(0.05, "0.0%"), "5.0%"},
        {fw::Format(std::numeric_limits<double>::infinity(), ".00"), "\xE2\x88\x9E"},
        {fw::Str(266.0), "266"},
        {fw::Str(945341.0), "945341"},
        {fw::Str(std::int64_t{100}), "100"},
        {fw::Str(0.25), "0.25"},
        {fw::Str(2.24), "2.24"},
        {fw::Str(std::numeric_limits<double>::infinity()), "\xE2\x88\x9E"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected);

    // Every text the alpha sliders write reads back as the value stored.
    for (int p = 1; p <= 99; ++p) {
        const double value = p / 100.0;
        EXPECT_EQ(fw::Val(fw::Format(value, ".00")), value) << p;
    }
    EXPECT_EQ(fw::Val(".99999"), 0.99999);
    EXPECT_EQ(fw::Val("2.24"), 2.24);
}

TEST_F(CommaLocaleTest, WorkedRowsThroughTheSlidersShowTheirTextsAndN)
{
    struct Row
    {
        std::int64_t k, r, o, type1, type2; // slider positions
        const char *kText, *rText, *oText, *type1Text, *type2Text, *n;
    };
    const Row rows[] = {
        {2, 70, 80, 2, 8, "2", ".70", ".80", ".10", ".95", "266"},
        {100, 20, 80, 2, 8, "100", ".20", ".80", ".10", ".95", "14"},
        {10, 70, 80, 3, 5, "10", ".70", ".80", ".05", ".80", "109"},
        {10, 80, 70, 3, 5, "10", ".80", ".70", ".05", ".80", "109"},
        {20, 80, 90, 3, 5, "20", ".80", ".90", ".05", ".80", "37"},
        {3, 60, 70, 4, 4, "3", ".60", ".70", ".025", ".75", "310"},
        {5, 50, 60, 5, 7, "5", ".50", ".60", ".01", ".90", "750"},
        {100, 1, 99, 1, 1, "100", ".01", ".99", ".20", ".60", "3"},
        {2, 1, 2, 6, 8, "2", ".01", ".02", ".001", ".95", "945341"},
    };

    auto w = openCalculator();
    ASSERT_FALSE(HasFailure());
    for (const Row &row : rows) {
        SCOPED_TRACE(row.n);
        ASSERT_NO_FATAL_FAILURE(setSlider(*w->kSlider(), row.k));
        ASSERT_NO_FATAL_FAILURE(setSlider(*w->rSlider(), row.r));
        ASSERT_NO_FATAL_FAILURE(setSlider(*w->oSlider(), row.o));
        ASSERT_NO_FATAL_FAILURE(setSlider(*w->Type1Slider(), row.type1));
        ASSERT_NO_FATAL_FAILURE(setSlider(*w->Type2Slider(), row.type2));
        EXPECT_EQ(w->kEdit()->Text(), row.kText);
        EXPECT_EQ(w->rEdit()->Text(), row.rText);
        EXPECT_EQ(w->oEdit()->Text(), row.oText);
        EXPECT_EQ(w->Type1Fld()->Text(), row.type1Text);
        EXPECT_EQ(w->Type2Fld()->Text(), row.type2Text);
        EXPECT_EQ(w->r, row.r / 100.0);
        EXPECT_EQ(w->nText()->Text(), row.n);
    }
}

} // namespace
