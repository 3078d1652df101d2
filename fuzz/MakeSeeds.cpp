// Writes the seeds of the property-list fuzz corpus: every layout list the
// program applies, aimed at the kind of object it is applied to (found on the
// program's own open windows), and lists from the program's row builders with
// the values its real lists leave out. Usage: tamrix_fuzz_seeds DIR

#include "FuzzTargets.h"

#include "AboutWnd.h"
#include "InfoWnd.h"
#include "Startup.h"
#include "calculator/ControlWnd.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/PropertyList.h"
#include "framework/Rectangle.h"
#include "framework/Runtime.h"
#include "framework/Slider.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/Timer.h"
#include "shared/LayoutLists.h"

#include <QtGlobal>

#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using tamrix::fuzz::Target;

Target targetFor(const fw::Object &member)
{
    if (dynamic_cast<const fw::Label *>(&member))
        return Target::Label;
    if (dynamic_cast<const fw::TextField *>(&member))
        return Target::TextField;
    if (dynamic_cast<const fw::Slider *>(&member))
        return Target::Slider;
    if (dynamic_cast<const fw::Canvas *>(&member))
        return Target::Canvas;
    if (dynamic_cast<const fw::Rectangle *>(&member))
        return Target::Rectangle;
    if (dynamic_cast<const fw::TextArea *>(&member))
        return Target::TextArea;
    if (dynamic_cast<const fw::Timer *>(&member))
        return Target::Timer;
    // A new kind of control needs a fuzz target before its lists can be seeds.
    throw std::runtime_error(std::string("no fuzz target for the class ") + member.className());
}

class SeedWriter
{
  public:
    explicit SeedWriter(std::filesystem::path directory) : m_directory(std::move(directory))
    {
        std::filesystem::create_directories(m_directory);
    }

    void write(const std::string &name, Target target, const std::string &list)
    {
        const auto path = m_directory / (name + ".seed");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.put(static_cast<char>(target));
        out.write(list.data(), static_cast<std::streamsize>(list.size()));
        if (!out)
            throw std::runtime_error("cannot write " + path.string());
        ++m_count;
    }

    int count() const { return m_count; }

  private:
    std::filesystem::path m_directory;
    int m_count = 0;
};

template <class W> void writeWindowLists(SeedWriter &seeds, const std::string &windowName)
{
    const auto window = W::instance();
    for (const auto &[member, list] : W::storedLists()) {
        if (member.empty()) {
            seeds.write(windowName + "-built", Target::WindowBeingBuilt, list);
            seeds.write(windowName + "-open", Target::OpenWindow, list);
        } else {
            seeds.write(windowName + "-" + member, targetFor(*window->memberByName(member)), list);
        }
    }
}

void writeBuilderLists(SeedWriter &seeds)
{
    using fw::encodePropertyList;
    seeds.write("rows-window-resizeable",
                Target::OpenWindow,
                encodePropertyList(tamrix::windowRows({.Width = 640,
                                                       .Height = 480,
                                                       .Type = 2,
                                                       .Title = "Fuzz",
                                                       .HasMaximizeButton = true,
                                                       .Resizeable = true,
                                                       .DefaultLocation = 2})));
    seeds.write("rows-label-in-panel",
                Target::Label,
                encodePropertyList(tamrix::labelRows({.Name = "Caption",
                                                      .Left = 30,
                                                      .Top = 125,
                                                      .Width = 40,
                                                      .TabIndex = 3,
                                                      .Value = "A caption far too long for it",
                                                      .Visible = false,
                                                      .FontSize = 24.0f,
                                                      .InitialParent = "R3"})));
    seeds.write("rows-canvas-in-panel",
                Target::Canvas,
                encodePropertyList(tamrix::canvasRows({.Name = "Logo",
                                                       .Left = 2,
                                                       .Top = 2,
                                                       .Width = 50,
                                                       .Height = 40,
                                                       .TabIndex = 0,
                                                       .InitialParent = "Rectangle1"})));
    seeds.write("rows-rectangle",
                Target::Rectangle,
                encodePropertyList(tamrix::rectangleRows({.Name = "Frame",
                                                          .Left = 5,
                                                          .Top = 5,
                                                          .Width = 10,
                                                          .Height = 10,
                                                          .Locks = true,
                                                          .TabIndex = 2,
                                                          .BottomRightColor = tamrix::kBlack,
                                                          .FillColor = tamrix::kWhite,
                                                          .TopLeftColor = tamrix::kBlack,
                                                          .Visible = true})));
    seeds.write("rows-textfield",
                Target::TextField,
                encodePropertyList(
                    tamrix::textFieldRows({.Name = "Entry", .Left = 0, .Top = 0, .TabIndex = 1})));
    seeds.write("rows-slider-negative",
                Target::Slider,
                encodePropertyList(tamrix::sliderRows({.Name = "Dial",
                                                       .Left = 0,
                                                       .Top = 30,
                                                       .Width = 100,
                                                       .TabIndex = 4,
                                                       .MinimumValue = -50,
                                                       .MaximumValue = 50})));
    seeds.write("rows-timer-once",
                Target::Timer,
                encodePropertyList({{"RunMode", fw::Enum{1}}, {"Period", 0}, {"Enabled", true}}));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argc > 0 ? argv[0] : "tamrix_fuzz_seeds");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C");
    int status = 0;
    fw::RuntimeInit(argc, argv);
    fw::RuntimePerformInitializers(&tamrix::PerformInitializers);
    try {
        // The program's own start-up, so the windows are the ones a user gets.
        tamrix::EarlyStartup();
        fw::RunFrameworkInitialization(&tamrix::LateStartup);
        SeedWriter seeds{std::filesystem::path(argv[1])};
        writeWindowLists<tamrix::AboutWnd>(seeds, "AboutWnd");
        writeWindowLists<tamrix::ControlWnd>(seeds, "ControlWnd");
        writeWindowLists<tamrix::InfoWnd>(seeds, "InfoWnd");
        writeBuilderLists(seeds);
        std::printf("%d seeds in %s\n", seeds.count(), argv[1]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tamrix_fuzz_seeds: %s\n", e.what());
        status = 1;
    }
    fw::RuntimePerformFinalizers();
    static_cast<void>(fw::RuntimeExit());
    return status;
}
