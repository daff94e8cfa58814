/*
 * Gives controller tests a shared fixture name and a view controller that logs its lifecycle
 * calls. Several controllers can be given the same list, so one vector shows how their calls
 * interleave. A test can also hook into viewWillAppear to act in the middle of a transition.
 */
#pragma once

#include "platform/ui/ViewController.h"
#include "support/UiFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::ui::testing {

// A manual-clock loop, a fresh application with one window, captured log lines.
using ControllerTest = zarvo::testing::UiFixture;

// Writes every lifecycle call into a shared list as "<name>.<call>".
class RecordingController : public ViewController {
public:
    using Calls = std::shared_ptr<std::vector<std::string>>;
    // The constructor is protected, which rules out make_shared, so the object is created with new
    // and owned at once.
    static std::shared_ptr<RecordingController> make(std::string name, Calls calls) {
        return std::shared_ptr<RecordingController>(
            new RecordingController(std::move(name), std::move(calls)));
    }
    const char* className() const override { return "RecordingController"; }

    void viewDidLoad() override { note("load"); }
    // The call is noted before the hook runs, so anything the hook sets off is listed after
    // willAppear. An empty hook is skipped, as calling an empty std::function throws.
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

protected:
    RecordingController(std::string name, Calls calls)
        : name_(std::move(name)), calls_(std::move(calls)) {}

private:
    // The list is dereferenced unchecked, so make() must be given a non-null one.
    void note(const char* what) { calls_->push_back(name_ + "." + what); }
    std::string name_;
    Calls calls_;
};

class OtherController : public ViewController {};

} // namespace zarvo::platform::ui::testing
