/*
 * Runs a text script against the application's window, one step at a time on the main run loop,
 * and ends with exit code 0 or 1. The whole text is parsed and checked first, so runStep can rely
 * on the argument counts and numbers that parseStep established. Each step ends in pass, which
 * moves next_ on and posts the following step, or in fail, which records the reason and goes to
 * finish. Waiting steps hand control back to the loop and resume from a delayed call. All these
 * callbacks share lifetime_, the running_ flag and the position next_.
 */
#include "platform/automation/ScriptRunner.h"

#include "platform/automation/Actions.h"
#include "platform/automation/ChoiceActions.h"
#include "platform/automation/TableActions.h"
#include "platform/automation/ViewQuery.h"
#include "platform/drawing/Drawing.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zarvo::platform::automation {

namespace {

namespace fd = foundation;

// The quoted flag outlives the quote marks because meaning depends on it: 2 is an index where "2"
// is a title.
struct Token {
    std::string text;
    bool quoted = false;
};

std::string_view trim(std::string_view s) {
    // The carriage return is in the set so that lines ending in CR LF parse like those ending in
    // LF alone.
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Blank-separated words; "..." is one word, with \" and \\ inside.
std::optional<std::vector<Token>> tokenize(std::string_view line, std::string& error) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    t.text += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    t.text += c;
                }
            }
            if (!closed) {
                error = "unterminated quote";
                return std::nullopt;
            }
            // A closing quote must end the word, so "OK"x is refused instead of being split in
            // two.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                error = "text after a closing quote";
                return std::nullopt;
            }
        } else {
            // A quote in the middle of an unquoted word is an ordinary character; it opens a
            // quoted word only at the start.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                t.text += line[i++];
            }
        }
        out.push_back(std::move(t));
    }
    return out;
}

std::optional<double> number(const std::string& s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up, so "1.5s" is refused. from_chars also reads "inf" and "nan",
    // which would make no sense as a delay or distance, hence the isfinite test.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

std::optional<int> integer(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "2.5" stops at the point and is refused, as is a number too large for an int.
    if (ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

// The counts cover the arguments alone, without the command word.
struct Arity {
    std::string_view command;
    std::size_t min = 0, max = 0;
    bool target = false; // the first argument is a TARGET
    std::string_view usage;
};

// A command added here also needs a branch in runStep: the result there starts as ok, so a step
// without a branch would pass without doing anything.
constexpr Arity kCommands[] = {
    {"wait-for", 1, 2, true, "wait-for TARGET [SECONDS]"},
    {"wait-gone", 1, 2, true, "wait-gone TARGET [SECONDS]"},
    {"tap", 1, 1, true, "tap TARGET"},
    {"type", 2, 2, true, "type TARGET TEXT"},
    {"scroll", 3, 3, true, "scroll TARGET DX DY"},
    {"wait", 1, 1, false, "wait SECONDS"},
    {"shake", 0, 0, false, "shake"},
    {"alert-tap", 1, 1, false, "alert-tap INDEX|TITLE"},
    {"sheet-tap", 1, 1, false, "sheet-tap INDEX|\"TITLE\""},
    {"tap-row", 3, 3, true, "tap-row TABLE SECTION ROW"},
    {"move-row", 5, 5, true, "move-row TABLE SECTION ROW TO_SECTION TO_ROW"},
    {"segment", 2, 2, true, "segment CONTROL INDEX|\"TITLE\""},
    {"pick", 3, 3, true, "pick PICKER COMPONENT ROW"},
    {"switch", 2, 2, true, "switch SWITCH on|off"},
    {"return", 1, 1, true, "return TARGET"},
    {"push", 1, 1, false, "push JSON"},
    {"open", 1, 1, false, "open SCREEN"},
    {"expect", 1, 1, true, "expect TARGET"},
    {"expect-not", 1, 1, true, "expect-not TARGET"},
    {"expect-text", 2, 2, true, "expect-text TARGET \"TEXT\""},
    {"shot", 1, 1, false, "shot FILE"},
    {"dump", 1, 1, false, "dump FILE"},
};

// Reads one step; the error says why it cannot be read.
std::optional<ScriptStep> parseStep(std::string_view text, std::string& error) {
    // The line must be trimmed and not blank, which parse ensures; otherwise there would be no
    // first token to read the command from.
    auto tokens = tokenize(text, error);
    // The JSON of a push is the rest of the line as written, unless quoted whole.
    constexpr std::string_view kPush = "push ";
    // Ordinary splitting would cut {"a": 1} at the blank and drop quotes from words that start
    // with one. Taking the rest of the line raw keeps it as one argument, and clears any error the
    // tokenizer had on it. A payload quoted whole needs its escapes undone, so it stays with the
    // tokenizer.
    if (text.substr(0, kPush.size()) == kPush) {
        const std::string_view json = trim(text.substr(kPush.size()));
        if (!json.empty() && json.front() != '"') {
            tokens = std::vector<Token>{{"push", false}, {std::string(json), false}};
            error.clear();
        }
    }
    if (!tokens) {
        return std::nullopt;
    }
    ScriptStep step;
    step.text = std::string(text);
    step.command = (*tokens)[0].text;
    const Arity* arity = nullptr;
    for (const auto& a : kCommands) {
        // A quoted first word never names a command, so "tap" in quotes is an unknown step.
        if (!(*tokens)[0].quoted && a.command == step.command) {
            arity = &a;
        }
    }
    if (!arity) {
        error = "unknown step \"" + step.command + "\"";
        return std::nullopt;
    }
    std::size_t count = tokens->size() - 1;
    if (count < arity->min || count > arity->max) {
        error = "expected " + std::string(arity->usage);
        return std::nullopt;
    }
    for (std::size_t i = 1; i < tokens->size(); ++i) {
        const Token& t = (*tokens)[i];
        // An empty pair of quotes is refused for every command, so expect-text cannot be used to
        // check for an empty text.
        if (t.text.empty()) {
            error = "empty argument";
            return std::nullopt;
        }
        // A quoted target keeps its quotes: that is what makes it a text match.
        bool keepQuotes = arity->target && i == 1 && t.quoted;
        step.args.push_back(keepQuotes ? "\"" + t.text + "\"" : t.text);
        // The quoted list stays parallel to args, which is why both grow in the same pass.
        step.quoted.push_back(t.quoted);
    }
    // Whole numbers from the argument at `from` on.
    auto integers = [&](std::size_t from) -> bool {
        for (std::size_t i = from; i < step.args.size(); ++i) {
            auto v = integer(step.args[i]);
            if (!v) {
                error = "not a whole number: " + step.args[i];
                return false;
            }
            step.numbers.push_back(*v);
        }
        return true;
    };
    const std::string& c = step.command;
    // The target at index 0 is skipped: "pick wheel 0 3" leaves the numbers 0 and 3. runStep
    // indexes these numbers without checking their count, so the arity table and this conversion
    // have to agree.
    if ((c == "tap-row" || c == "move-row" || c == "pick") && !integers(1)) {
        return std::nullopt;
    }
    // An index unquoted, a title quoted (alert-tap also takes an unquoted title).
    const std::size_t choice = c == "segment" ? 1 : 0;
    if (c == "segment" || c == "sheet-tap" || c == "alert-tap") {
        if (!step.quoted[choice]) {
            // Whether numbers is filled tells runStep which overload to call. For example,
            // "segment tabs 2" stores 2 and taps by index, while "segment tabs "2"" stores nothing
            // and taps by title.
            if (auto v = integer(step.args[choice])) {
                step.numbers.push_back(*v);
            } else if (c != "alert-tap") {
                error = "not an index or a quoted title: " + step.args[choice];
                return std::nullopt;
            }
        }
    }
    if (c == "switch") {
        if (step.args[1] != "on" && step.args[1] != "off") {
            error = "not on or off: " + step.args[1];
            return std::nullopt;
        }
        step.on = step.args[1] == "on";
    }
    if (c == "push") {
        // The parsed value is dropped and only the text is kept. The check still matters, since
        // runStep parses the same text again and dereferences the result directly.
        auto payload = foundation::parseJson(step.args[0]);
        if (!payload || !payload->is_object()) {
            error = "not a JSON object: " + step.args[0];
            return std::nullopt;
        }
    }
    auto seconds = [&](const std::string& s) -> bool {
        auto v = number(s);
        // Zero is allowed: "wait-for play 0" looks once and then passes or fails.
        if (!v || *v < 0) {
            error = "not a number of seconds: " + s;
            return false;
        }
        step.seconds = *v;
        return true;
    };
    if (step.command == "wait" && !seconds(step.args[0])) {
        return std::nullopt;
    }
    if (step.command == "wait-for" || step.command == "wait-gone") {
        // The default is set first and replaced only when a second argument is given.
        step.seconds = ScriptRunner::kDefaultWaitFor;
        if (step.args.size() == 2 && !seconds(step.args[1])) {
            return std::nullopt;
        }
    }
    if (step.command == "scroll") {
        auto dx = number(step.args[1]);
        auto dy = number(step.args[2]);
        if (!dx || !dy) {
            // The horizontal distance is blamed when it is unreadable, even if both are.
            error = "not a distance: " + (dx ? step.args[2] : step.args[1]);
            return std::nullopt;
        }
        step.dx = static_cast<float>(*dx);
        step.dy = static_cast<float>(*dy);
    }
    return step;
}

std::string secondsText(double s) {
    char buf[32];
    // The %g format drops needless zeros, so 5.0 reads "5" and 0.5 stays "0.5".
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

} // namespace

// Parsing stops at the first line that cannot be read. Steps from earlier lines stay in the
// result, so a caller must look at badLine before running them.
ParsedScript ScriptRunner::parse(std::string_view text) {
    ParsedScript out;
    int lineNo = 0;
    // The second condition lets an empty text through once; it yields no steps and no error, which
    // later counts as a passed script.
    while (!text.empty() || lineNo == 0) {
        ++lineNo;
        auto nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        std::string_view line = trim(raw);
        // Blank and comment lines are skipped after the line number has moved on, so reported
        // numbers match the file.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string error;
        auto step = parseStep(line, error);
        if (!step) {
            ScriptStep bad;
            bad.line = lineNo;
            bad.text = std::string(line);
            out.badLine = std::move(bad);
            out.error = error;
            return out;
        }
        step->line = lineNo;
        out.steps.push_back(std::move(*step));
    }
    return out;
}

// The window is asked for at each use and not captured here, so a runner can be built before the
// window exists.
ScriptRunner::ScriptRunner() : ScriptRunner([] { return ui::Application::shared().window(); }) {}

ScriptRunner::ScriptRunner(WindowSource window) : window_(std::move(window)) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::startFile(const std::filesystem::path& file) {
    auto text = fd::Files::readAll(file);
    if (!text) {
        running_ = true;
        exitCode_.reset();
        std::string reason = "Script failed: cannot read " + file.string();
        // The failure is posted, not raised on the spot, so the finish callback does not run
        // inside startFile. Setting running_ beforehand marks the script as under way until then.
        fd::RunLoop::main().post(lifetime_, [this, reason] {
            failure_ = reason;
            fd::log(reason);
            finish(1);
        });
        return;
    }
    start(*text);
}

void ScriptRunner::start(std::string_view text) {
    begin(parse(text));
}

void ScriptRunner::begin(ParsedScript script) {
    // Delayed calls of an earlier script are cancelled first, or its pending wait could move the
    // new script on by a step.
    fd::RunLoop::main().cancelPerforms(lifetime_);
    steps_ = std::move(script.steps);
    next_ = 0;
    running_ = true;
    exitCode_.reset();
    failure_.clear();
    if (script.badLine) {
        // Nothing of a script with an unreadable line runs.
        ScriptStep bad = *script.badLine;
        std::string why = script.error;
        // The step and reason are captured by value because the script they come from is gone by
        // the time the loop runs this.
        fd::RunLoop::main().post(lifetime_, [this, bad, why] { fail(bad, why); });
        return;
    }
    scheduleNext();
}

void ScriptRunner::scheduleNext() {
    // Going through the loop between steps gives other queued work a turn and keeps a long script
    // from nesting one call per step.
    fd::RunLoop::main().post(lifetime_, [this] { runStep(); });
}

// A null result means the run has already been failed, so callers just return and must not call
// pass or fail themselves.
ui::Window* ScriptRunner::windowFor(const ScriptStep& step) {
    ui::Window* w = window_ ? window_() : nullptr;
    if (!w) {
        fail(step, "no window");
    }
    return w;
}

void ScriptRunner::runStep() {
    // A step posted before the run ended can still arrive afterwards; this turns it into a no-op.
    if (!running_) {
        return;
    }
    if (next_ >= steps_.size()) {
        finish(0);
        return;
    }
    const ScriptStep& step = steps_[next_];
    auto& loop = fd::RunLoop::main();
    // A plain wait is handled before the window is fetched, so it works even while there is none.
    if (step.command == "wait") {
        loop.performAfter(lifetime_, "script-wait", step.seconds, [this] { pass(); });
        return;
    }
    if (step.command == "wait-for" || step.command == "wait-gone") {
        // The deadline is fixed once, when the step starts: at loop time 10 with 5 seconds given
        // it is 15, however many polls follow.
        pollWaitFor(loop.now() + step.seconds);
        return;
    }
    ui::Window* w = windowFor(step);
    if (!w) {
        return;
    }
    const std::string& c = step.command;
    // The result starts as ok, so branches report only failures, and a push passes once it has
    // been delivered.
    ActionResult r;
    if (c == "tap") {
        r = tap(*w, step.args[0]);
    } else if (c == "type") {
        r = type(*w, step.args[0], step.args[1]);
    } else if (c == "scroll") {
        r = scroll(*w, step.args[0], step.dx, step.dy);
    } else if (c == "shake") {
        r = shake(*w);
    } else if (c == "alert-tap") {
        r = step.numbers.empty() ? alertTap(*w, step.args[0]) : alertTap(*w, step.numbers[0]);
    } else if (c == "sheet-tap") {
        r = step.numbers.empty() ? sheetTap(*w, step.args[0]) : sheetTap(*w, step.numbers[0]);
    } else if (c == "tap-row") {
        r = tapRow(*w, step.args[0], step.numbers[0], step.numbers[1]);
    } else if (c == "move-row") {
        r = moveRow(*w, step.args[0], step.numbers[0], step.numbers[1], step.numbers[2],
                    step.numbers[3]);
    } else if (c == "segment") {
        r = step.numbers.empty() ? tapSegment(*w, step.args[0], std::string_view(step.args[1]))
                                 : tapSegment(*w, step.args[0], step.numbers[0]);
    } else if (c == "pick") {
        r = pickRow(*w, step.args[0], step.numbers[0], step.numbers[1]);
    } else if (c == "switch") {
        r = setSwitch(*w, step.args[0], step.on);
    } else if (c == "return") {
        r = pressReturn(*w, step.args[0]);
    } else if (c == "push") {
        ui::Application::shared().deliverRemoteNotification(*fd::parseJson(step.args[0]));
    } else if (c == "open") {
        if (!screenOpener_) {
            // The opener returns a reason when it fails and nothing when it succeeds.
            r = ActionResult::failure("no screen can be opened by name here");
        } else if (auto why = screenOpener_(step.args[0])) {
            r = ActionResult::failure(*why);
        }
    } else if (c == "expect-text") {
        r = expectText(*w, step.args[0], step.args[1]);
    } else if (c == "expect") {
        if (!findSeen(*w, step.args[0])) {
            r = ActionResult::failure(notSeenReason(*w, step.args[0]));
        }
    } else if (c == "expect-not") {
        // This looks once without waiting, and a covered or locked target counts as not visible. A
        // script that must let something disappear first uses wait-gone.
        if (auto v = findSeen(*w, step.args[0])) {
            r = ActionResult::failure(describe(*v) + " is visible");
        }
    } else if (c == "shot") {
        if (!drawing::writeScreenshot(*w, step.args[0])) {
            r = ActionResult::failure("cannot write the screenshot " + step.args[0]);
        }
    } else if (c == "dump") {
        if (!fd::Files::writeAtomically(step.args[0], dump(*w), 0644)) {
            r = ActionResult::failure("cannot write " + step.args[0]);
        }
    }
    if (r) {
        pass();
    } else {
        fail(step, r.error);
    }
}

void ScriptRunner::pollWaitFor(double deadline) {
    if (!running_ || next_ >= steps_.size()) {
        return;
    }
    const ScriptStep& step = steps_[next_];
    ui::Window* w = windowFor(step);
    if (!w) {
        return;
    }
    // wait-for passes once the target is seen (a tap would reach it), wait-gone
    // once it no longer is.
    const bool wantSeen = step.command == "wait-for";
    // One comparison serves both commands: wait-for passes when the target is found, wait-gone
    // when it is not. It comes before the deadline test, so the state at the very end still
    // counts.
    if ((findSeen(*w, step.args[0]) != nullptr) == wantSeen) {
        pass();
        return;
    }
    auto& loop = fd::RunLoop::main();
    double left = deadline - loop.now();
    if (left <= 0) {
        fail(step, (wantSeen ? notSeenReason(*w, step.args[0])
                             : "View " + step.args[0] + " still visible") +
                       " after " + secondsText(step.seconds) + " s");
        return;
    }
    // The last delay is cut to the time that is left, so the final look falls at the deadline and
    // not up to an interval later.
    loop.performAfter(lifetime_, "script-poll", std::min(kPollInterval, left),
                      [this, deadline] { pollWaitFor(deadline); });
}

void ScriptRunner::pass() {
    // After the last step next_ equals the number of steps, and the run posted next sees that and
    // finishes with 0.
    ++next_;
    scheduleNext();
}

void ScriptRunner::fail(const ScriptStep& step, const std::string& reason) {
    failure_ =
        "Script failed at line " + std::to_string(step.line) + ": " + step.text + ": " + reason;
    fd::log(failure_);
    finish(1);
}

void ScriptRunner::finish(int code) {
    // Pending delays are dropped and the state is settled before the callback, which may start
    // another script on this runner.
    fd::RunLoop::main().cancelPerforms(lifetime_);
    running_ = false;
    exitCode_ = code;
    // The callback may end this runner; nothing here touches it afterwards.
    if (auto done = onFinished_) {
        done(code);
    }
}

} // namespace zarvo::platform::automation
