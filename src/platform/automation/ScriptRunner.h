#pragma once

#include "platform/foundation/Lifetime.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::ui {
class Window;
}

namespace zarvo::platform::automation {

// One step of a script: the command and its arguments. Quoted arguments lose
// their quotes, except a quoted TARGET, which keeps them (text match).
struct ScriptStep {
    int line = 0;        // 1-based, in the file
    std::string text;    // the line as written, trimmed
    std::string command; // "tap", "wait-for", ...
    std::vector<std::string> args;
    std::vector<bool> quoted; // per argument: written in quotes
    double seconds = 0;       // wait, wait-for
    float dx = 0, dy = 0;     // scroll
    std::vector<int>
        numbers; // tap-row, pick: the two numbers; move-row: the four; segment, *-tap: the index
    bool on = false; // switch
};

// A script, or the first line that could not be read.
struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::optional<ScriptStep> badLine; // `text` and `line` set
    std::string error;                 // why badLine is bad
};

// Runs a script of automation steps against the window, one step a line:
//   wait-for TARGET [SECONDS]   until seen (default 10 s)
//   tap TARGET | type TARGET TEXT | return TARGET | scroll TARGET DX DY
//   tap-row TABLE SECTION ROW | pick PICKER COMPONENT ROW
//   move-row TABLE SECTION ROW TO_SECTION TO_ROW (drags the row's reorder control)
//   segment CONTROL INDEX|"TITLE" | switch SWITCH on|off
//   alert-tap INDEX|TITLE | sheet-tap INDEX|"TITLE"
//   wait SECONDS | shake | push JSON (an incoming push notification)
//   open SCREEN (a screen no menu opens, by the name the application gives it)
//   expect TARGET | expect-not TARGET | expect-text TARGET "TEXT"
//   shot FILE (PNG) | dump FILE
// Blank lines and lines starting with "#" are skipped; TARGET is an outlet
// name or a quoted visible text. wait-for, wait-gone, expect, expect-not,
// expect-text and tap see a target only where a tap at its centre would
// reach it (findSeen): a covered view, or a button on a locked screen, is not
// seen. It never blocks the run loop: one step runs per turn and waiting
// steps wait on the run loop's clock. The first failure logs "Script failed
// at line N: <line>: <reason>" and ends with 1; a script that passes ends
// with 0. A script with a line it cannot read runs nothing.
class ScriptRunner {
public:
    static constexpr double kDefaultWaitFor = 10.0;
    // How often a waiting step looks again. A timer rather than a post per
    // turn, so that a run loop on the manual clock can go idle while waiting.
    static constexpr double kPollInterval = 0.05;

    using WindowSource = std::function<ui::Window*()>;
    // Opens the screen of that name; nothing when it could, else why not.
    using ScreenOpener = std::function<std::optional<std::string>(const std::string& name)>;

    static ParsedScript parse(std::string_view text);

    // The window is looked up at every step (the application's, by default).
    ScriptRunner();
    explicit ScriptRunner(WindowSource window);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Called once, on the run loop, with 0 (passed) or 1 (failed).
    void setOnFinished(std::function<void(int)> fn) { onFinished_ = std::move(fn); }
    // What "open" asks; without one the step fails.
    void setScreenOpener(ScreenOpener fn) { screenOpener_ = std::move(fn); }

    // Starts on the next turn. An unreadable file or script fails there.
    void startFile(const std::filesystem::path& file);
    void start(std::string_view text);

    bool running() const { return running_; }
    bool finished() const { return exitCode_.has_value(); }
    std::optional<int> exitCode() const { return exitCode_; }
    // "Script failed at line N: ..." of a failed run, else "".
    const std::string& failure() const { return failure_; }

private:
    void begin(ParsedScript script);
    void scheduleNext();
    void runStep();
    void pollWaitFor(double deadline);
    void pass();
    void fail(const ScriptStep& step, const std::string& reason);
    void finish(int code);
    // The window, or null after failing the step.
    ui::Window* windowFor(const ScriptStep& step);

    WindowSource window_;
    std::function<void(int)> onFinished_;
    ScreenOpener screenOpener_;
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    bool running_ = false;
    std::optional<int> exitCode_;
    std::string failure_;
    foundation::Lifetime lifetime_;
};

} // namespace zarvo::platform::automation
