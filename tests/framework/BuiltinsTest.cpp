#include "framework/Builtins.h"
#include "GuiTest.h"
#include "framework/FileType.h"
#include "framework/Picture.h"
#include "framework/RuntimeException.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Builtins, GiveTheProgramsTextsAndNumbers)
{
    struct TextCase
    {
        const char *call;
        std::string got;
        std::string expected;
    };
    const std::vector<TextCase> texts = {
        {"Str(266.0)", fw::Str(266.0), "266"},
        {"Str(-3.0)", fw::Str(-3.0), "-3"},
        {"Str(0.25)", fw::Str(0.25), "0.25"},
        {"Str(+inf)", fw::Str(kInfinity), "\xE2\x88\x9E"},
        {"Str(int64 100)", fw::Str(std::int64_t{100}), "100"},
        {"Format(0.7, .00)", fw::Format(0.7, ".00"), ".70"},
        {"Format(0.01, .00)", fw::Format(0.01, ".00"), ".01"},
        {"Format(0.99, .00)", fw::Format(0.99, ".00"), ".99"},
        {"Format(0.999, .00)", fw::Format(0.999, ".00"), "1.00"},
        {"Format(-0.7, .00)", fw::Format(-0.7, ".00"), "-.70"},
        {"Format(-0.001, .00)", fw::Format(-0.001, ".00"), ".00"},
        {"Format(0.7, 0.00)", fw::Format(0.7, "0.00"), "0.70"},
        {"Format(1234.5, #,##0.0)", fw::Format(1234.5, "#,##0.0"), "1,234.5"},
        {"Format(0.05, 0%)", fw::Format(0.05, "0%"), "5%"},
        {"Format(3, +#)", fw::Format(3, "+#"), "+3"},
    };
    for (const auto &c : texts)
        EXPECT_EQ(c.got, c.expected) << c.call;

    struct NumberCase
    {
        const char *call;
        double got;
        double expected;
    };
    const std::vector<NumberCase> numbers = {
        {"Val(.70)", fw::Val(".70"), 70 / 100.0},
        {"Val(.99999)", fw::Val(".99999"), 0.99999},
        {"Val(1.5)", fw::Val("1.5"), 1.5},
        {"Val(-0.5)", fw::Val("-0.5"), -0.5},
        {"Val(+2)", fw::Val("+2"), 2},
        {"Val( 12abc)", fw::Val(" 12abc"), 12},
        {"Val(abc)", fw::Val("abc"), 0},
        {"Val()", fw::Val(""), 0},
        {"Asc(0)", static_cast<double>(fw::Asc("0")), 48},
        {"Asc(.)", static_cast<double>(fw::Asc(".")), 46},
        {"Asc(backspace)", static_cast<double>(fw::Asc("\b")), 8},
        {"Asc(tab)", static_cast<double>(fw::Asc("\t")), 9},
        {"Asc(empty)", static_cast<double>(fw::Asc("")), 0},
        {"Asc(e acute)", static_cast<double>(fw::Asc("\xC3\xA9")), 0xE9},
        {"Asc(infinity sign)", static_cast<double>(fw::Asc("\xE2\x88\x9E")), 0x221E},
        {"Log(1)", fw::Log(1), 0},
        {"Log(0)", fw::Log(0), -kInfinity},
        {"Ceil(1.2)", fw::Ceil(1.2), 2},
        {"Ceil(-1.2)", fw::Ceil(-1.2), -1},
        {"Ceil(3)", fw::Ceil(3), 3},
    };
    for (const auto &c : numbers)
        EXPECT_EQ(c.got, c.expected) << c.call;
    EXPECT_DOUBLE_EQ(fw::Log(std::exp(2.0)), 2.0);

    for (const char *mask : {"$#.00", "#.##e+0", "0.0.0", "%"}) {
        SCOPED_TRACE(mask);
        EXPECT_THROW(fw::Format(1.5, mask), fw::UnsupportedFormatException);
    }

    const auto beeps = fw::BeepCount();
    fw::Beep();
    EXPECT_EQ(fw::BeepCount(), beeps + 1);
}

using FileTypeTest = GuiTest;

TEST_F(FileTypeTest, ConvertingRegistersOnceUntilASetterWithdrawsIt)
{
    fw::FileType text;
    text.setName("text");
    text.setMacType("TEXT");
    text.setMacCreator("R*ch");
    text.setExtensions("txt");
    EXPECT_FALSE(text.isRegistered());
    EXPECT_TRUE(fw::FileType::registrations().empty());

    EXPECT_EQ(static_cast<std::string>(text), "text");
    EXPECT_EQ(static_cast<std::string>(text), "text");
    ASSERT_EQ(fw::FileType::registrations().size(), 1u);
    const auto &registered = fw::FileType::registrations().front();
    EXPECT_EQ(registered.name, "text");
    EXPECT_EQ(registered.macType, "TEXT");
    EXPECT_EQ(registered.macCreator, "R*ch");
    EXPECT_EQ(registered.extensions, "txt");
    EXPECT_EQ(registered.uti, text.UTI());

    text.setImported(true);
    EXPECT_FALSE(text.isRegistered());
    EXPECT_TRUE(fw::FileType::registrations().empty());
    text.setExtensions("text");
    static_cast<void>(static_cast<std::string>(text));
    ASSERT_EQ(fw::FileType::registrations().size(), 1u);
    EXPECT_EQ(fw::FileType::registrations().front().extensions, "text");

    fw::FileType untitled;
    EXPECT_EQ(static_cast<std::string>(untitled), "");
    EXPECT_TRUE(untitled.isRegistered());
    ASSERT_EQ(fw::FileType::registrations().size(), 2u);
    EXPECT_EQ(fw::FileType::registrations().back().name, "");
    EXPECT_EQ(fw::FileType::registrations().back().macType, "");
}

// Pictures go into a resources folder of a temporary folder, so that a name
// reaching out of the resources has something to find.
class PictureTest : public GuiTest
{
  protected:
    QTemporaryDir root;
    QDir folder;
    std::string previous = fw::Picture::resourceDirectory();

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir("resources"));
        folder = QDir(root.filePath("resources"));
        fw::Picture::setResourceDirectory(folder.path().toStdString());
    }
    void TearDown() override
    {
        fw::Picture::setResourceDirectory(previous);
        GuiTest::TearDown();
    }
    void write(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(folder.filePath(name)));
    }
};

TEST_F(PictureTest, OpensPicturesFromTheResources)
{
    write("Logo.png", 40, 30);
    write("../Outside.png", 40, 30);
    QFile broken(folder.filePath("Broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    auto logo = fw::Picture::OpenFromApp("Logo.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Width(), 40);
    EXPECT_EQ(logo->Height(), 30);
    EXPECT_EQ(logo->devicePixelRatio(), 1.0);

    for (const char *name : {"Missing.png", "Broken.png", "", "../Outside.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fw::Picture::OpenFromApp(name), nullptr);
    }
}

TEST_F(PictureTest, DoubleSizePictureOnlyOnHighResolutionScreens)
{
    write("Splash.png", 40, 30);
    write("Splash@2x.png", 80, 60);
    auto splash = fw::Picture::OpenFromApp("Splash.png");
    ASSERT_NE(splash, nullptr);
    // Either way the picture keeps its size in device-independent pixels.
    EXPECT_EQ(splash->Width(), 40);
    EXPECT_EQ(splash->Height(), 30);
    if (QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0) {
        EXPECT_EQ(splash->devicePixelRatio(), 2.0);
        EXPECT_EQ(splash->pixmap().width(), 80);
    } else {
        EXPECT_EQ(splash->devicePixelRatio(), 1.0);
        EXPECT_EQ(splash->pixmap().width(), 40);
    }

    // Without its double, a picture loads at its own size on any screen.
    write("Icon.png", 16, 16);
    auto icon = fw::Picture::OpenFromApp("Icon.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().width(), 16);
    EXPECT_EQ(icon->Width(), 16);
}

} // namespace
