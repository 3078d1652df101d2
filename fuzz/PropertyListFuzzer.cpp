// libFuzzer target for the layout property-list reader. The first input byte
// picks the object (FuzzTargets.h), the rest is the list, applied the way the
// program applies its own: a window's list from its Layout, a control's list
// right after the control is made, inside a window that has the calculator's
// panels to be placed in. A list either applies or raises
// fw::PropertyListException naming the entry and its byte offset; anything
// else thrown, a crash, a sanitizer report, a hang or a leak is a finding.

#include "FuzzTargets.h"

#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/PropertyList.h"
#include "framework/Rectangle.h"
#include "framework/Runtime.h"
#include "framework/RuntimeException.h"
#include "framework/Slider.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "framework/detail/AccessibleRoles.h"
#include "framework/detail/OpenWindows.h"
#include "framework/detail/WindowWidget.h"

#include <QApplication>
#include <QByteArray>
#include <QInputDevice>
#include <QPointingDevice>
#include <QVBoxLayout>
#include <QtGlobal>

#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

using tamrix::fuzz::Target;

constexpr const char *kHostClass = "FuzzHostWnd";
constexpr qint64 kLargestPaintedArea = 4096 * 4096;

[[noreturn]] void finding(const std::string &what)
{
    std::fprintf(stderr, "\n==finding== %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// The toolkit's complaints about odd sizes or fonts are expected here; only a
// fatal one is a finding. TAMRIX_FUZZ_VERBOSE shows them all.
void toolkitMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    static const bool verbose = !qEnvironmentVariableIsEmpty("TAMRIX_FUZZ_VERBOSE");
    if (type == QtFatalMsg)
        finding("fatal toolkit message: " + message.toStdString());
    if (verbose)
        std::fprintf(stderr, "qt: %s\n", message.toLocal8Bit().constData());
}

// On screen, so that whatever the list did is laid out and painted.
const std::string &hostList()
{
    static const std::string list =
        fw::encodePropertyList({{"Width", 320}, {"Height", 240}, {"Visible", true}});
    return list;
}

std::string panelList(const char *name, int left, int top, const char *parent)
{
    return fw::encodePropertyList({{"Name", name},
                                   {"Left", left},
                                   {"Top", top},
                                   {"Width", 200},
                                   {"Height", 100},
                                   {"InitialParent", parent}});
}

std::shared_ptr<fw::Object> makeTarget(fw::Window &window, Target target)
{
    switch (target) {
    case Target::Label:
        return window.New<fw::Label>();
    case Target::TextField:
        return window.New<fw::TextField>();
    case Target::Slider:
        return window.New<fw::Slider>();
    case Target::Canvas:
        return window.New<fw::Canvas>();
    case Target::Rectangle:
        return window.New<fw::Rectangle>();
    case Target::TextArea:
        return window.New<fw::TextArea>();
    case Target::Timer:
        return window.New<fw::Timer>();
    case Target::WindowBeingBuilt:
    case Target::OpenWindow:
    case Target::Count:
        break;
    }
    return nullptr;
}

class HostWnd : public fw::Window
{
  public:
    HostWnd(Target target, std::string_view list) : m_target(target), m_list(list) {}

    const char *className() const override { return kHostClass; }

    void Layout() override
    {
        fw::SetProperties(*this, m_target == Target::WindowBeingBuilt ? m_list : hostList());
    }

    void CreateControls() override
    {
        // What the real lists name in InitialParent (Rectangle1, R3), a canvas
        // inside R3 for nesting two deep, and a member that is no control.
        AddControl("Rectangle1", New<fw::Rectangle>());
        fw::SetProperties(*memberByName("Rectangle1"), panelList("Rectangle1", 0, 0, ""));
        AddControl("R3", New<fw::Rectangle>());
        fw::SetProperties(*memberByName("R3"), panelList("R3", 25, 120, ""));
        AddControl("Pane", New<fw::Canvas>());
        fw::SetProperties(*memberByName("Pane"), panelList("Pane", 30, 125, "R3"));
        AddControl("Timer1", New<fw::Timer>());

        if (auto target = makeTarget(*this, m_target)) {
            AddControl("Target", target);
            fw::SetProperties(*target, m_list);
        }
    }

  private:
    Target m_target;
    std::string_view m_list;
};

std::size_t numberAfter(const std::string &text, const std::string &label)
{
    const auto at = text.find(label);
    if (at == std::string::npos)
        finding("PropertyListException without '" + label + "': " + text);
    std::size_t pos = at + label.size();
    if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])))
        finding("PropertyListException without a number after '" + label + "': " + text);
    std::size_t value = 0;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos)
        value = value * 10 + static_cast<std::size_t>(text[pos] - '0');
    return value;
}

void checkMessage(const fw::PropertyListException &e, std::size_t listSize)
{
    const std::string &message = e.Message();
    if (numberAfter(message, "entry ") == 0)
        finding("PropertyListException naming entry 0: " + message);
    // The offset is where the faulty entry starts, so it lies inside the list.
    if (numberAfter(message, " at byte offset ") >= listSize)
        finding("PropertyListException with an offset past the list's " + std::to_string(listSize) +
                " bytes: " + message);
}

void apply(Target target, std::string_view list)
{
    auto host = std::make_shared<HostWnd>(target, list);
    host->Constructor(kHostClass);
    if (target == Target::OpenWindow)
        fw::SetProperties(*host, list);
    // Painted only within a budget: the screen image of a window 32000 pixels
    // square is 4 GB, which would measure the machine rather than the reader.
    host->widget()->layout()->activate(); // sizes held back for the event loop, now
    const QSize size = host->widget()->size();
    if (static_cast<qint64>(size.width()) * size.height() > kLargestPaintedArea)
        host->Hide();
    QApplication::processEvents();
    // The user drags the window larger: locked controls follow.
    host->widget()->resize(size + QSize(37, 23));
    QApplication::processEvents();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C");
    // The toolkit gets an argument list of its own: libFuzzer's flags are not for it.
    static int argc = 1;
    static char name[] = "tamrix_fuzz";
    static char *argv[] = {name, nullptr};
    fw::RuntimeInit(argc, argv);
    qInstallMessageHandler(&toolkitMessage);
    fw::RuntimeRegisterEvents(kHostClass, {"Layout", "CreateControls"});
    // libFuzzer ends with exit(), so the toolkit goes in an exit handler. The
    // input devices it makes on first use are registered in a list that is
    // itself destroyed at exit: made now, that list outlives the handler. So do
    // the accessibility registries the first widget would fill, whose clean-up
    // runs when the toolkit goes.
    QPointingDevice::primaryPointingDevice();
    QInputDevice::primaryKeyboard();
    fw::detail::installAccessibleRoles();
    std::atexit([] {
        fw::RuntimePerformFinalizers();
        static_cast<void>(fw::RuntimeExit());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Target target = tamrix::fuzz::targetOf(data[0]);
    const std::string_view list(reinterpret_cast<const char *>(data + 1), size - 1);
    try {
        apply(target, list);
    } catch (const fw::PropertyListException &e) {
        checkMessage(e, list.size());
    } catch (const fw::RuntimeException &e) {
        finding(std::string(tamrix::fuzz::targetName(target)) + ": " + e.className() +
                " instead of PropertyListException: " + e.Message());
    } catch (const std::exception &e) {
        finding(std::string(tamrix::fuzz::targetName(target)) +
                ": exception instead of PropertyListException: " + e.what());
    } catch (...) {
        finding(std::string(tamrix::fuzz::targetName(target)) +
                ": unknown exception instead of PropertyListException");
    }
    fw::detail::closeAllWindows();
    // A window that failed while being built is let go through the event loop.
    QApplication::processEvents();
    return 0;
}
