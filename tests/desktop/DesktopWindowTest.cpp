// The client in a real SDL window on an X server (Xvfb), driven by real X input
// from xdotool: clicks become taps, typed keys reach the focused field, F5
// shakes, and the window shows exactly the renderer's picture, at scale 1 and 2.
#include "platform/foundation/NotificationCenter.h"
#include "platform/render/DesktopHost.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sdl.h"
#include "platform/ui/TextField.h"
#include "shell/MiCuentaViewController.h"
#include "shell/ShakeWindow.h"
#include "tests/shell/MessagesSupport.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
namespace render = platform::render;
namespace ui = platform::ui;
using messages_test::launchToDesk;
using messages_test::push;
using server::Json;
using testing::AppHarness;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Runs a program to its end; its standard output, or nothing when it failed.
std::optional<std::string> run(std::vector<std::string> args) {
    int out[2];
    if (::pipe(out) != 0) {
        return std::nullopt;
    }
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; spawned == 0 && (n = ::read(out[0], buf, sizeof buf)) > 0;) {
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

// One X server for the suite, on a display number it picks itself.
class Xvfb {
public:
    Xvfb() {
        if (!onPath("Xvfb") || !onPath("xdotool")) {
            why_ = "Xvfb or xdotool is not installed";
            return;
        }
        int ready[2];
        if (::pipe(ready) != 0) {
            why_ = "no pipe";
            return;
        }
        std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(ready[1]),
                                         "-screen",   "0",          "1024x1024x24",
                                         "-nolisten", "tcp",        "-noreset"};
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(ready[1]);
        std::string number;
        pollfd p{ready[0], POLLIN, 0};
        while (pid_ > 0 && ::poll(&p, 1, 10000) > 0) {
            char c = 0;
            if (::read(ready[0], &c, 1) != 1 || c == '\n') {
                break;
            }
            number.push_back(c);
        }
        ::close(ready[0]);
        if (number.empty()) {
            why_ = "Xvfb did not start";
            return;
        }
        display_ = ":" + number;
    }
    ~Xvfb() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool up() const { return !display_.empty(); }
    const std::string& display() const { return display_; }
    const std::string& why() const { return why_; }

private:
    pid_t pid_ = 0;
    std::string display_;
    std::string why_;
};

Json account() {
    return {{"salida", {{"error", 0}, {"error_txt", ""}, {"idiomas", {"Choose", "es", "en"}}}}};
}

class DesktopWindow : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        xvfb = new Xvfb();
        if (xvfb->up()) {
            ::setenv("DISPLAY", xvfb->display().c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "x11", 1);
            // The software renderer: what is compared is our own drawing.
            ::setenv("SDL_RENDER_DRIVER", "software", 1);
            // Video stays up for the whole program: SDL unloads the X libraries
            // when it ends, and what they keep would show as leaks.
            SDL_InitSubSystem(SDL_INIT_VIDEO);
        }
    }
    static void TearDownTestSuite() {
        delete xvfb;
        xvfb = nullptr;
    }

    void SetUp() override {
        if (!xvfb->up()) {
            GTEST_SKIP() << "No X server for the window test: " << xvfb->why();
        }
        x_ = XOpenDisplay(xvfb->display().c_str());
        ASSERT_NE(x_, nullptr);
        launchToDesk(h);
        host.setWindow(&h.window());
        ASSERT_TRUE(host.open({scale()})) << "SDL could not open a window on " << xvfb->display();
        host.attach(h.loop());
        // The one window on the server is ours.
        for (int i = 0; i < 50 && window_ == 0; ++i) {
            const auto ids = run({"xdotool", "search", "--onlyvisible", "--name", "^Zarvo"});
            window_ = ids ? std::strtoul(ids->c_str(), nullptr, 10) : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_NE(window_, 0u) << "the client's window never showed";
    }
    void TearDown() override {
        host.detach();
        if (x_) {
            XCloseDisplay(x_);
        }
    }
    int scale() const { return GetParam(); }

    // Turns the loop in real time, as a person waits, until `done` (bounded).
    bool until(const std::function<bool()>& done, double seconds = 5.0) {
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (std::chrono::steady_clock::now() < end) {
            h.loop().turn();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    bool visible(const std::string& target) { return h.isVisible(target); }

    // A real click at the middle of the view, in window pixels.
    void click(const std::string& target) {
        const auto view = h.find(target);
        ASSERT_NE(view, nullptr) << target;
        const ui::Rect b = view->bounds();
        const ui::Point p = view->convertPoint({b.width() / 2, b.height() / 2}, nullptr);
        ASSERT_TRUE(run({"xdotool", "mousemove", "--window", std::to_string(window_),
                         std::to_string(static_cast<int>(p.x * static_cast<float>(scale()))),
                         std::to_string(static_cast<int>(p.y * static_cast<float>(scale())))}))
            << target;
        // The pointer's arrival focuses the window; SDL drops a click that
        // comes within moments of that, so wait for the focus as a hand does.
        ASSERT_TRUE(until([] { return SDL_GetMouseFocus() && SDL_GetKeyboardFocus(); }))
            << "the window never got the pointer";
        until([] { return false; }, 0.15);
        // A plain click goes through the X test extension, as a mouse's would;
        // one aimed at a window would be a synthetic event.
        ASSERT_TRUE(run({"xdotool", "click", "1"})) << target;
    }
    void keys(std::vector<std::string> args) {
        args.insert(args.begin(), {"xdotool"});
        ASSERT_TRUE(run(args));
    }

    // Pixels of the X window that differ from the renderer's picture of the
    // same state, each picture pixel standing for scale x scale window pixels.
    long differingPixels() {
        render::Renderer renderer;
        SDL_Surface* picture = renderer.render(h.window());
        if (picture == nullptr) {
            return -1;
        }
        const int s = scale();
        XImage* shot = XGetImage(x_, window_, 0, 0, static_cast<unsigned>(picture->w * s),
                                 static_cast<unsigned>(picture->h * s), AllPlanes, ZPixmap);
        if (shot == nullptr) {
            return -1;
        }
        auto channel = [](unsigned long pixel, unsigned long mask) {
            int shift = 0;
            while (mask != 0 && (mask & 1) == 0) {
                mask >>= 1;
                ++shift;
            }
            return static_cast<int>((pixel >> shift) & mask);
        };
        long differing = 0;
        SDL_LockSurface(picture);
        for (int y = 0; y < picture->h * s; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(picture->pixels) +
                              static_cast<std::ptrdiff_t>(y / s) * picture->pitch;
            for (int x = 0; x < picture->w * s; ++x) {
                const std::uint8_t* rgba = row + static_cast<std::ptrdiff_t>(x / s) * 4;
                const unsigned long pixel = XGetPixel(shot, x, y);
                if (channel(pixel, shot->red_mask) != rgba[0] ||
                    channel(pixel, shot->green_mask) != rgba[1] ||
                    channel(pixel, shot->blue_mask) != rgba[2]) {
                    ++differing;
                }
            }
        }
        SDL_UnlockSurface(picture);
        XDestroyImage(shot);
        return differing;
    }
    // The window catches up with the state within a few frames.
    void expectWindowShowsTheRenderersPicture(const std::string& state) {
        long differing = -1;
        for (int attempt = 0; attempt < 20 && differing != 0; ++attempt) {
            host.present(true);
            XSync(x_, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            differing = differingPixels();
        }
        EXPECT_EQ(differing, 0) << state << " at scale " << scale();
    }

    static Xvfb* xvfb;
    AppHarness h{AppHarness::Options{true, ZARVO_DEMO_WORLD_DIR}};
    render::DesktopHost host;
    Display* x_ = nullptr;
    unsigned long window_ = 0;
};

Xvfb* DesktopWindow::xvfb = nullptr;

TEST_P(DesktopWindow, APersonClicksTypesAndShakesInARealWindow) {
    expectWindowShowsTheRenderersPicture("the home desk");

    // The demo desk may open with a notice over it; a person closes it first.
    if (visible("btnClose")) {
        click("btnClose");
        ASSERT_TRUE(until([&] { return !visible("btnClose"); })) << "the notice stayed";
        h.advance(1.0);
    }

    // Through to the help page and back, by mouse.
    click("btnInfo");
    ASSERT_TRUE(until([&] { return visible("helpView"); })) << "the help page never opened";
    h.advance(1.0); // the flip
    expectWindowShowsTheRenderersPicture("the help page");
    click("cerrarAyuda");
    ASSERT_TRUE(until([&] { return !visible("helpView"); })) << "the help page stayed";
    h.advance(1.0);
    EXPECT_TRUE(visible("btnInfo"));

    // The keyboard types into the field the mouse focused.
    auto screen = MiCuentaViewController::make();
    screen->setDict(account());
    push(h, screen);
    click("btnMod1");
    ASSERT_TRUE(until([&] { return visible("txtNewNombre"); }));
    click("txtNewNombre");
    ASSERT_TRUE(until([&] { return screen->txtNewNombre->isFirstResponder(); }));
    keys({"type", "--delay", "20", "Ana Mar"});
    EXPECT_TRUE(until([&] { return screen->txtNewNombre->text() == "Ana Mar"; }))
        << "typed: " << screen->txtNewNombre->text();
    expectWindowShowsTheRenderersPicture("the account screen while typing");

    // F5 is the shake.
    int shakes = 0;
    fd::Lifetime lifetime;
    const auto token = fd::NotificationCenter::defaultCenter().observe(
        "shake", nullptr, lifetime, [&shakes](const fd::Notification&) { ++shakes; });
    keys({"key", "F5"});
    EXPECT_TRUE(until([&] { return shakes > 0; })) << "F5 did not shake the window";
    EXPECT_EQ(shakes, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, DesktopWindow, ::testing::Values(1, 2),
                         [](const auto& p) { return "Scale" + std::to_string(p.param); });

} // namespace
} // namespace zarvo::shell
