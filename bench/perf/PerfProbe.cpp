// perf_probe: starts a program on the X server named by DISPLAY and watches it from outside.
//
// With no window manager the program's top-level windows are children of the root
// window, so SubstructureNotify on the root reports each map as the server performs
// it: the probe blocks on the connection and stamps the event the moment it arrives,
// against a clock read just before fork. Keys go in through XTEST, as from a keyboard.
// Repaints are counted with DAMAGE on the program's top-level windows, and every X
// request the program sends during an idle spell is counted with RECORD. CPU time and
// memory come from /proc. Nothing of the program is changed or told it is watched.
//
// usage: perf_probe [--timeout S] [--log FILE] STEP... -- PROGRAM [ARG...]
//
// The steps run in the order given; each prints key=value lines on stdout, times in
// milliseconds since the program's start.
//   --wait-map             wait for the program's next top-level window to map
//                          (mapN_ms, mapN_size)
//   --press KEY            give the last mapped window the focus and press KEY in it (pressN_ms)
//   --keys KEY[,KEY...]    press and release keys for whatever has the focus (keysN_ms)
//   --settle MS            wait until no window of the program has been repainted for MS ms
//   --grab                 keep the pixels of the last mapped window
//   --changed NAME         pixels of that window that differ from the kept ones, and their box
//   --memory NAME          resident and proportional set size
//   --smaps FILE           resident memory by mapping (rss_kb pss_kb anon_kb path), to FILE
//   --idle SECONDS NAME    over SECONDS: CPU time, wake-ups of the main thread, X requests,
//                          repaints, exposures, focus, map, stacking and property changes
//   --shot FILE            the last mapped window as a PPM picture

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/record.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The core requests by opcode, for the idle report.
constexpr std::array<const char *, 128> kCoreRequests = {
    "0",
    "CreateWindow",
    "ChangeWindowAttributes",
    "GetWindowAttributes",
    "DestroyWindow",
    "DestroySubwindows",
    "ChangeSaveSet",
    "ReparentWindow",
    "MapWindow",
    "MapSubwindows",
    "UnmapWindow",
    "UnmapSubwindows",
    "ConfigureWindow",
    "CirculateWindow",
    "GetGeometry",
    "QueryTree",
    "InternAtom",
    "GetAtomName",
    "ChangeProperty",
    "DeleteProperty",
    "GetProperty",
    "ListProperties",
    "SetSelectionOwner",
    "GetSelectionOwner",
    "ConvertSelection",
    "SendEvent",
    "GrabPointer",
    "UngrabPointer",
    "GrabButton",
    "UngrabButton",
    "ChangeActivePointerGrab",
    "GrabKeyboard",
    "UngrabKeyboard",
    "GrabKey",
    "UngrabKey",
    "AllowEvents",
    "GrabServer",
    "UngrabServer",
    "QueryPointer",
    "GetMotionEvents",
    "TranslateCoords",
    "WarpPointer",
    "SetInputFocus",
    "GetInputFocus",
    "QueryKeymap",
    "OpenFont",
    "CloseFont",
    "QueryFont",
    "QueryTextExtents",
    "ListFonts",
    "ListFontsWithInfo",
    "SetFontPath",
    "GetFontPath",
    "CreatePixmap",
    "FreePixmap",
    "CreateGC",
    "ChangeGC",
    "CopyGC",
    "SetDashes",
    "SetClipRectangles",
    "FreeGC",
    "ClearArea",
    "CopyArea",
    "CopyPlane",
    "PolyPoint",
    "PolyLine",
    "PolySegment",
    "PolyRectangle",
    "PolyArc",
    "FillPoly",
    "PolyFillRectangle",
    "PolyFillArc",
    "PutImage",
    "GetImage",
    "PolyText8",
    "PolyText16",
    "ImageText8",
    "ImageText16",
    "CreateColormap",
    "FreeColormap",
    "CopyColormapAndFree",
    "InstallColormap",
    "UninstallColormap",
    "ListInstalledColormaps",
    "AllocColor",
    "AllocNamedColor",
    "AllocColorCells",
    "AllocColorPlanes",
    "FreeColors",
    "StoreColors",
    "StoreNamedColor",
    "QueryColors",
    "LookupColor",
    "CreateCursor",
    "CreateGlyphCursor",
    "FreeCursor",
    "RecolorCursor",
    "QueryBestSize",
    "QueryExtension",
    "ListExtensions",
    "ChangeKeyboardMapping",
    "GetKeyboardMapping",
    "ChangeKeyboardControl",
    "GetKeyboardControl",
    "Bell",
    "ChangePointerControl",
    "GetPointerControl",
    "SetScreenSaver",
    "GetScreenSaver",
    "ChangeHosts",
    "ListHosts",
    "SetAccessControl",
    "SetCloseDownMode",
    "KillClient",
    "RotateProperties",
    "ForceScreenSaver",
    "SetPointerMapping",
    "GetPointerMapping",
    "SetModifierMapping",
    "GetModifierMapping",
    "120",
    "121",
    "122",
    "123",
    "124",
    "125",
    "126",
    "NoOperation",
};

int ignoreXErrors(Display *, XErrorEvent *)
{
    // The program's windows come and go on their own; a request about one that is
    // already gone fails harmlessly.
    return 0;
}

// A bounding box of rectangles, in window coordinates.
struct Box
{
    int x0 = INT_MAX;
    int y0 = INT_MAX;
    int x1 = INT_MIN;
    int y1 = INT_MIN;

    void add(int x, int y, int width, int height)
    {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + width);
        y1 = std::max(y1, y + height);
    }

    std::string text() const
    {
        if (x0 > x1)
            return "none";
        return std::to_string(x0) + "," + std::to_string(y0) + "+" + std::to_string(x1 - x0) + "x" +
               std::to_string(y1 - y0);
    }
};

// What the program's top-level windows went through over a stretch of time.
struct Activity
{
    long damage = 0;
    Box damageBox;
    long expose = 0;
    long focus = 0;
    long map = 0;
    long unmap = 0;
    long configure = 0;
    long property = 0;
};

struct TopLevel
{
    int width = 0;
    int height = 0;
    bool checked = false; // whether it belongs to the program is known
    bool ours = false;
};

struct CpuSample
{
    long long ticks = 0;       // utime + stime of the whole process, in clock ticks
    long long runNs = 0;       // time on a CPU of the live threads, from schedstat
    long long mainWakeups = 0; // voluntary context switches of the main thread
};

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after "name:" in a /proc status-like text, or -1.
long long field(const std::string &text, const std::string &name)
{
    const auto at = text.find("\n" + name + ":");
    if (at == std::string::npos)
        return -1;
    return std::atoll(text.c_str() + at + name.size() + 2);
}

class Probe
{
  public:
    Probe(Display *display, Display *recordDisplay, double timeoutSeconds)
        : m_dpy(display), m_recordDpy(recordDisplay), m_root(DefaultRootWindow(display)),
          m_timeout(std::chrono::duration_cast<Clock::duration>(
              std::chrono::duration<double>(timeoutSeconds)))
    {
        int error = 0;
        if (!XDamageQueryExtension(m_dpy, &m_damageEventBase, &error))
            fail("the X server has no DAMAGE extension");
        int major = 0;
        int minor = 0;
        int event = 0;
        if (!XTestQueryExtension(m_dpy, &event, &error, &major, &minor))
            fail("the X server has no XTEST extension");
        if (!XRecordQueryVersion(m_dpy, &major, &minor))
            fail("the X server has no RECORD extension");
        int count = 0;
        char **names = XListExtensions(m_dpy, &count);
        for (int i = 0; i < count; ++i) {
            int opcode = 0;
            if (XQueryExtension(m_dpy, names[i], &opcode, &event, &error))
                m_extensions[opcode] = names[i];
        }
        XFreeExtensionList(names);
        XSelectInput(m_dpy, m_root, SubstructureNotifyMask);
        XSync(m_dpy, False);
    }

    [[noreturn]] void fail(const std::string &why)
    {
        std::fprintf(stderr, "perf_probe: %s\n", why.c_str());
        stop();
        std::exit(1);
    }

    void launch(char **argv, const char *log)
    {
        XSync(m_dpy, False);
        m_start = Clock::now();
        m_child = fork();
        if (m_child < 0)
            fail("cannot fork");
        if (m_child == 0) {
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            const int out = open(log ? log : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                dup2(out, STDOUT_FILENO);
                dup2(out, STDERR_FILENO);
                close(out);
            }
            execv(argv[0], argv);
            _exit(127);
        }
    }

    void stop()
    {
        if (m_child <= 0)
            return;
        kill(m_child, SIGTERM);
        for (int i = 0; i < 300; ++i) {
            if (waitpid(m_child, nullptr, WNOHANG) == m_child) {
                m_child = -1;
                return;
            }
            usleep(10000);
        }
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
        m_child = -1;
    }

    void waitMap()
    {
        if (!pump(Clock::now() + m_timeout, [this] { return m_maps.size() > m_mapsTaken; }))
            fail("no window of the program mapped in time");
        const auto &[window, when] = m_maps[m_mapsTaken++];
        m_last = window;
        const TopLevel &top = m_windows[window];
        const std::string key = "map" + std::to_string(m_mapsTaken);
        print(key + "_ms", millisecondsBetween(m_start, when));
        print(key + "_size", std::to_string(top.width) + "x" + std::to_string(top.height));
    }

    void press(const std::string &key)
    {
        if (!m_last)
            fail("--press needs a mapped window");
        XSetInputFocus(m_dpy, m_last, RevertToPointerRoot, CurrentTime);
        const auto when = Clock::now();
        pressKey(key);
        XSync(m_dpy, False);
        print("press" + std::to_string(++m_presses) + "_ms", millisecondsBetween(m_start, when));
    }

    void keys(const std::string &list)
    {
        const auto when = Clock::now();
        std::istringstream names(list);
        std::string key;
        while (std::getline(names, key, ','))
            pressKey(key);
        XSync(m_dpy, False);
        print("keys" + std::to_string(++m_keySets) + "_ms", millisecondsBetween(m_start, when));
    }

    void settle(double quietMs)
    {
        const auto from = Clock::now();
        const auto quiet = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double, std::milli>(quietMs));
        const bool settled = pump(
            from + m_timeout, [&] { return Clock::now() - std::max(from, m_lastDamage) >= quiet; });
        if (!settled)
            fail("the program kept repainting");
    }

    void grab() { m_kept = pixels(); }

    void changed(const std::string &name)
    {
        const Pixels now = pixels();
        const int width = now.width;
        const int height = now.height;
        long count = 0;
        Box box;
        if (width == m_kept.width && height == m_kept.height) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(x);
                    if (now.rgb[i] != m_kept.rgb[i]) {
                        ++count;
                        box.add(x, y, 1, 1);
                    }
                }
            }
        } else {
            count = -1;
        }
        print(name + "_changed_px", std::to_string(count));
        print(name + "_changed_box", box.text());
    }

    void memory(const std::string &name)
    {
        const std::string proc = "/proc/" + std::to_string(m_child);
        const std::string status = readFile(proc + "/status");
        const std::string rollup = readFile(proc + "/smaps_rollup");
        print(name + "_rss_kb", std::to_string(field(status, "VmRSS")));
        print(name + "_rss_anon_kb", std::to_string(field(status, "RssAnon")));
        print(name + "_rss_file_kb", std::to_string(field(status, "RssFile")));
        print(name + "_rss_shmem_kb", std::to_string(field(status, "RssShmem")));
        print(name + "_pss_kb", std::to_string(field(rollup, "Pss")));
        print(name + "_threads", std::to_string(field(status, "Threads")));
    }

    void smaps(const std::string &file)
    {
        struct Use
        {
            long long rss = 0;
            long long pss = 0;
            long long anon = 0;
        };
        std::map<std::string, Use> byPath;
        std::ifstream in("/proc/" + std::to_string(m_child) + "/smaps");
        std::string line;
        std::string path;
        while (std::getline(in, line)) {
            const auto colon = line.find(':');
            const bool header = colon == std::string::npos || line.find(' ') < colon;
            if (header) {
                // address perms offset device inode [path]
                std::istringstream words(line);
                std::string skip;
                for (int i = 0; i < 5; ++i)
                    words >> skip;
                std::getline(words >> std::ws, path);
                if (path.empty())
                    path = "[anon]";
                continue;
            }
            const std::string key = line.substr(0, colon);
            const long long kb = std::atoll(line.c_str() + colon + 1);
            if (key == "Rss")
                byPath[path].rss += kb;
            else if (key == "Pss")
                byPath[path].pss += kb;
            else if (key == "Anonymous")
                byPath[path].anon += kb;
        }
        std::vector<std::pair<std::string, Use>> rows(byPath.begin(), byPath.end());
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
            return a.second.rss > b.second.rss;
        });
        std::ofstream out(file);
        for (const auto &[mapping, use] : rows)
            out << use.rss << ' ' << use.pss << ' ' << use.anon << ' ' << mapping << '\n';
        if (!out)
            fail("cannot write " + file);
    }

    void idle(double seconds, const std::string &name)
    {
        if (!m_last)
            fail("--idle needs a mapped window");
        startRecording();
        m_activity = {};
        const auto from = Clock::now();
        const CpuSample before = cpu();
        pump(from + std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(seconds)),
             [] { return false; });
        const CpuSample after = cpu();
        const auto to = Clock::now();
        stopRecording();

        const double elapsedMs = millisecondsBetween(from, to);
        const double tickMs = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
        const double runMs = static_cast<double>(after.runNs - before.runNs) / 1e6;
        print(name + "_seconds", elapsedMs / 1000.0);
        print(name + "_cpu_ticks_ms", static_cast<double>(after.ticks - before.ticks) * tickMs);
        print(name + "_cpu_run_ms", runMs);
        print(name + "_cpu_percent", 100.0 * runMs / elapsedMs);
        print(name + "_main_wakeups", std::to_string(after.mainWakeups - before.mainWakeups));
        long total = 0;
        std::string listed;
        for (const auto &[request, count] : m_requests) {
            total += count;
            listed += (listed.empty() ? "" : ",") + request + ":" + std::to_string(count);
        }
        print(name + "_x_requests", std::to_string(total));
        print(name + "_x_requests_by", listed.empty() ? "none" : listed);
        print(name + "_damage_events", std::to_string(m_activity.damage));
        print(name + "_damage_box", m_activity.damageBox.text());
        print(name + "_expose_events", std::to_string(m_activity.expose));
        print(name + "_focus_events", std::to_string(m_activity.focus));
        print(name + "_map_events", std::to_string(m_activity.map));
        print(name + "_unmap_events", std::to_string(m_activity.unmap));
        print(name + "_configure_events", std::to_string(m_activity.configure));
        print(name + "_property_events", std::to_string(m_activity.property));
    }

    void shot(const std::string &file)
    {
        const Pixels image = pixels();
        std::ofstream out(file, std::ios::binary);
        out << "P6\n" << image.width << ' ' << image.height << "\n255\n";
        for (std::uint32_t rgb : image.rgb) {
            const char bytes[3] = {static_cast<char>((rgb >> 16) & 0xFF),
                                   static_cast<char>((rgb >> 8) & 0xFF),
                                   static_cast<char>(rgb & 0xFF)};
            out.write(bytes, 3);
        }
        if (!out)
            fail("cannot write " + file);
    }

  private:
    struct Pixels
    {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> rgb;
    };

    static void print(const std::string &key, const std::string &value)
    {
        std::printf("%s=%s\n", key.c_str(), value.c_str());
        std::fflush(stdout);
    }

    static void print(const std::string &key, double value)
    {
        std::printf("%s=%.3f\n", key.c_str(), value);
        std::fflush(stdout);
    }

    void pressKey(const std::string &name)
    {
        const KeySym sym = XStringToKeysym(name.c_str());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m_dpy, sym);
        if (!code)
            fail("no key for '" + name + "'");
        XTestFakeKeyEvent(m_dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, code, False, CurrentTime);
    }

    Pixels pixels()
    {
        if (!m_last)
            fail("no mapped window to read");
        const TopLevel &top = m_windows[m_last];
        const int width = top.width;
        const int height = top.height;
        XImage *image = XGetImage(m_dpy,
                                  m_last,
                                  0,
                                  0,
                                  static_cast<unsigned>(width),
                                  static_cast<unsigned>(height),
                                  AllPlanes,
                                  ZPixmap);
        if (!image)
            fail("cannot read the window's pixels");
        Pixels result{width, height, {}};
        result.rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                result.rgb.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) &
                                     0xFFFFFFu);
        }
        XDestroyImage(image);
        return result;
    }

    bool isOurs(Window window)
    {
        TopLevel &top = m_windows[window];
        if (top.checked)
            return top.ours;
        top.checked = true;
        static const Atom pidAtom = XInternAtom(m_dpy, "_NET_WM_PID", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_dpy,
                               window,
                               pidAtom,
                               0,
                               1,
                               False,
                               AnyPropertyType,
                               &type,
                               &format,
                               &count,
                               &after,
                               &data) == Success &&
            data) {
            if (format == 32 && count == 1)
                top.ours = static_cast<pid_t>(*reinterpret_cast<unsigned long *>(data)) == m_child;
            XFree(data);
        }
        return top.ours;
    }

    bool known(Window window) const
    {
        const auto found = m_windows.find(window);
        return found != m_windows.end() && found->second.ours;
    }

    void handle(XEvent &event, Clock::time_point when)
    {
        switch (event.type) {
        case CreateNotify:
            if (event.xcreatewindow.parent == m_root) {
                const Window window = event.xcreatewindow.window;
                m_windows[window] = {event.xcreatewindow.width, event.xcreatewindow.height};
                XSelectInput(m_dpy, window, FocusChangeMask | PropertyChangeMask | ExposureMask);
                XDamageCreate(m_dpy, window, XDamageReportRawRectangles);
            }
            break;
        case DestroyNotify:
            if (event.xdestroywindow.event == m_root)
                m_windows.erase(event.xdestroywindow.window);
            break;
        case MapNotify:
            if (event.xmap.event == m_root && m_windows.count(event.xmap.window) &&
                isOurs(event.xmap.window)) {
                m_maps.emplace_back(event.xmap.window, when);
                ++m_activity.map;
            }
            break;
        case UnmapNotify:
            if (event.xunmap.event == m_root && known(event.xunmap.window))
                ++m_activity.unmap;
            break;
        case ConfigureNotify:
            if (event.xconfigure.event == m_root && m_windows.count(event.xconfigure.window)) {
                TopLevel &top = m_windows[event.xconfigure.window];
                top.width = event.xconfigure.width;
                top.height = event.xconfigure.height;
                if (top.ours)
                    ++m_activity.configure;
            }
            break;
        case Expose:
            if (known(event.xexpose.window))
                ++m_activity.expose;
            break;
        case FocusIn:
        case FocusOut:
            if (known(event.xfocus.window))
                ++m_activity.focus;
            break;
        case PropertyNotify:
            if (known(event.xproperty.window))
                ++m_activity.property;
            break;
        default:
            if (event.type == m_damageEventBase + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
                if (known(damage.drawable)) {
                    ++m_activity.damage;
                    m_activity.damageBox.add(
                        damage.area.x, damage.area.y, damage.area.width, damage.area.height);
                    m_lastDamage = when;
                }
            }
            break;
        }
    }

    // Handles events until done() holds (true) or the deadline passes (false).
    bool pump(Clock::time_point deadline, const std::function<bool()> &done)
    {
        for (;;) {
            while (XPending(m_dpy)) {
                XEvent event;
                XNextEvent(m_dpy, &event);
                handle(event, Clock::now());
            }
            if (m_recording)
                XRecordProcessReplies(m_recordDpy);
            if (done())
                return true;
            int status = 0;
            if (m_child > 0 && waitpid(m_child, &status, WNOHANG) == m_child) {
                m_child = -1;
                fail("the program ended early (status " + std::to_string(status) + ")");
            }
            const auto now = Clock::now();
            if (now >= deadline)
                return false;
            const double left = millisecondsBetween(now, deadline);
            std::array<pollfd, 2> fds{
                {{ConnectionNumber(m_dpy), POLLIN, 0}, {ConnectionNumber(m_recordDpy), POLLIN, 0}}};
            // Short enough for the quiet-time checks of --settle.
            poll(fds.data(), m_recording ? 2 : 1, static_cast<int>(std::clamp(left, 1.0, 5.0)));
        }
    }

    void startRecording()
    {
        XRecordClientSpec client = m_last; // any resource of the program names it
        XRecordRange *range = XRecordAllocRange();
        if (!range)
            fail("cannot allocate a RECORD range");
        range->core_requests.first = 1;
        range->core_requests.last = 127;
        range->ext_requests.ext_major.first = 128;
        range->ext_requests.ext_major.last = 255;
        range->ext_requests.ext_minor.first = 0;
        range->ext_requests.ext_minor.last = 0xFFFF;
        m_context = XRecordCreateContext(m_dpy, 0, &client, 1, &range, 1);
        XFree(range);
        XSync(m_dpy, False);
        if (!m_context)
            fail("cannot create a RECORD context");
        m_requests.clear();
        m_recordEnded = false;
        if (!XRecordEnableContextAsync(
                m_recordDpy, m_context, &Probe::recorded, reinterpret_cast<XPointer>(this)))
            fail("cannot enable the RECORD context");
        m_recording = true;
    }

    void stopRecording()
    {
        XRecordDisableContext(m_dpy, m_context);
        XSync(m_dpy, False);
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!m_recordEnded && Clock::now() < deadline) {
            XRecordProcessReplies(m_recordDpy);
            pollfd fd{ConnectionNumber(m_recordDpy), POLLIN, 0};
            poll(&fd, 1, 10);
        }
        m_recording = false;
        XRecordFreeContext(m_dpy, m_context);
        XSync(m_dpy, False);
        if (!m_recordEnded)
            fail("RECORD did not finish");
    }

    static void recorded(XPointer closure, XRecordInterceptData *data)
    {
        auto *self = reinterpret_cast<Probe *>(closure);
        if (data->category == XRecordFromClient && data->data_len > 0) {
            const unsigned major = data->data[0];
            std::string request;
            if (major < 128) {
                request = kCoreRequests[major];
            } else {
                const auto found = self->m_extensions.find(static_cast<int>(major));
                request =
                    (found != self->m_extensions.end() ? found->second : std::to_string(major)) +
                    "." + std::to_string(data->data[1]);
            }
            ++self->m_requests[request];
        } else if (data->category == XRecordEndOfData) {
            self->m_recordEnded = true;
        }
        XRecordFreeData(data);
    }

    CpuSample cpu() const
    {
        CpuSample sample;
        const std::string proc = "/proc/" + std::to_string(m_child);
        const std::string stat = readFile(proc + "/stat");
        // The fields after the command name in parentheses, from field 3 (state) on.
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
        if (words.size() > 12)
            sample.ticks = std::atoll(words[11].c_str()) + std::atoll(words[12].c_str());
        if (DIR *tasks = opendir((proc + "/task").c_str())) {
            while (const dirent *entry = readdir(tasks)) {
                if (entry->d_name[0] == '.')
                    continue;
                sample.runNs +=
                    std::atoll(readFile(proc + "/task/" + entry->d_name + "/schedstat").c_str());
            }
            closedir(tasks);
        }
        const std::string mainStatus =
            readFile(proc + "/task/" + std::to_string(m_child) + "/status");
        sample.mainWakeups = field(mainStatus, "voluntary_ctxt_switches");
        return sample;
    }

    Display *const m_dpy;
    Display *const m_recordDpy;
    const Window m_root;
    const Clock::duration m_timeout;
    int m_damageEventBase = 0;
    std::map<int, std::string> m_extensions;

    pid_t m_child = -1;
    Clock::time_point m_start;
    std::map<Window, TopLevel> m_windows;
    std::vector<std::pair<Window, Clock::time_point>> m_maps;
    std::size_t m_mapsTaken = 0;
    Window m_last = 0;
    int m_presses = 0;
    int m_keySets = 0;
    Clock::time_point m_lastDamage;
    Activity m_activity;
    Pixels m_kept;

    XRecordContext m_context = 0;
    bool m_recording = false;
    bool m_recordEnded = false;
    std::map<std::string, long> m_requests;
};

struct Step
{
    std::string option;
    std::vector<std::string> args;
};

int usage()
{
    std::fprintf(stderr,
                 "usage: perf_probe [--timeout S] [--log FILE] STEP... -- PROGRAM [ARG...]\n"
                 "steps: --wait-map, --press KEY, --keys KEY[,KEY...], --settle MS, --grab,\n"
                 "       --changed NAME, --memory NAME, --smaps FILE, --idle SECONDS NAME,\n"
                 "       --shot FILE\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const std::map<std::string, int> arity = {
        {"--wait-map", 0},
        {"--press", 1},
        {"--keys", 1},
        {"--settle", 1},
        {"--grab", 0},
        {"--changed", 1},
        {"--memory", 1},
        {"--smaps", 1},
        {"--idle", 2},
        {"--shot", 1},
    };
    double timeoutSeconds = 30.0;
    const char *log = nullptr;
    std::vector<Step> steps;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if ((option == "--timeout" || option == "--log") && i + 1 < argc) {
            if (option == "--timeout")
                timeoutSeconds = std::atof(argv[++i]);
            else
                log = argv[++i];
            continue;
        }
        const auto found = arity.find(option);
        if (found == arity.end() || i + found->second >= argc)
            return usage();
        Step step{option, {}};
        for (int n = 0; n < found->second; ++n)
            step.args.emplace_back(argv[++i]);
        steps.push_back(std::move(step));
    }
    if (i + 1 >= argc)
        return usage();
    char **program = argv + i + 1;

    XSetErrorHandler(&ignoreXErrors);
    Display *display = XOpenDisplay(nullptr);
    Display *recordDisplay = XOpenDisplay(nullptr);
    if (!display || !recordDisplay) {
        std::fprintf(stderr, "perf_probe: cannot open the display\n");
        return 1;
    }
    // The program must not inherit the probe's connections.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    fcntl(ConnectionNumber(recordDisplay), F_SETFD, FD_CLOEXEC);

    Probe probe(display, recordDisplay, timeoutSeconds);
    probe.launch(program, log);
    for (const Step &step : steps) {
        const auto &a = step.args;
        if (step.option == "--wait-map")
            probe.waitMap();
        else if (step.option == "--press")
            probe.press(a[0]);
        else if (step.option == "--keys")
            probe.keys(a[0]);
        else if (step.option == "--settle")
            probe.settle(std::atof(a[0].c_str()));
        else if (step.option == "--grab")
            probe.grab();
        else if (step.option == "--changed")
            probe.changed(a[0]);
        else if (step.option == "--memory")
            probe.memory(a[0]);
        else if (step.option == "--smaps")
            probe.smaps(a[0]);
        else if (step.option == "--idle")
            probe.idle(std::atof(a[0].c_str()), a[1]);
        else if (step.option == "--shot")
            probe.shot(a[0]);
    }
    probe.stop();
    XCloseDisplay(recordDisplay);
    XCloseDisplay(display);
    return 0;
}
