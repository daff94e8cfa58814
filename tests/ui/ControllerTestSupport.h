#pragma once

#include "platform/foundation/Clock.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::ui::testing {

// A manual-clock loop, a fresh application with one window, captured log lines.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::RunLoop::setMain(&loop);
        foundation::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        Application::shared().resetForTesting();
        Animation::resetForTesting();
        ViewController::setLandscapeForTesting(false);
        window = std::make_shared<Window>();
        Application::shared().setWindow(window);
    }
    void TearDown() override {
        Application::shared().resetForTesting();
        Animation::resetForTesting();
        window.reset();
        foundation::resetLogSink();
        foundation::RunLoop::setMain(nullptr);
    }

    void settle() { loop.runUntilIdle(); }
    void advance(double seconds) {
        loop.advance(seconds);
        loop.runUntilIdle();
    }
    bool logged(const std::string& text) const {
        for (const auto& l : logLines) {
            if (l.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<foundation::ManualClock> clock = std::make_shared<foundation::ManualClock>();
    foundation::RunLoop loop{clock};
    std::shared_ptr<Window> window;
    std::vector<std::string> logLines;
};

// Writes every lifecycle call into a shared list as "<name>.<call>".
class RecordingController : public ViewController {
public:
    using Calls = std::shared_ptr<std::vector<std::string>>;
    RecordingController(std::string name, Calls calls) : name_(std::move(name)), calls_(std::move(calls)) {}
    const char* className() const override { return "RecordingController"; }

    void viewDidLoad() override { note("load"); }
    void viewWillAppear(bool) override {
        note("willAppear");
        if (onWillAppear) {
            onWillAppear();
        }
    }
    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }
    void didLeaveNavigationStack() override { note("left"); }

    std::function<void()> onWillAppear;

private:
    void note(const char* what) { calls_->push_back(name_ + "." + what); }
    std::string name_;
    Calls calls_;
};

class OtherController : public ViewController {};

} // namespace zarvo::platform::ui::testing
