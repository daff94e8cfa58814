#pragma once

#include "common/ServerRequest.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <string>
#include <vector>

namespace zarvo::common {

// The base of every game screen: a view controller with its one request in
// flight (the request machinery), its texts' accept button for the failure
// alert, and the timers and delayed calls it runs. When the navigation stack
// lets the screen go, its request is cancelled without callback, its delayed
// calls are dropped and, unless the screen is kept by a desk, its repeating
// timers stop. A screen that is only covered keeps everything.
class Screen : public platform::ui::ViewController,
               public RequestOwner,
               public platform::ui::AlertViewDelegate {
public:
    ~Screen() override;

    // Sets the tag, then posts the body to the script.
    bool connectToServer(const std::string& tag, const std::string& script,
                         const std::string& body);
    ServerRequest& request() { return request_; }
    const std::string& callFrom() const { return request_.callFrom; }
    bool requestInFlight() const { return request_.inFlight(); }

    // RequestOwner defaults: the overlay covers the screen's own view and the
    // alert's button is "btn_aceptar" of the "comun" texts.
    platform::ui::ViewPtr requestView() override { return view(); }
    std::string requestAcceptTitle() override;
    platform::ui::AlertViewDelegate* requestAlertDelegate() override { return this; }

    // Timers and delayed calls owned by the screen.
    platform::foundation::TimerHandle scheduleTimer(double interval, bool repeats,
                                                    std::function<void()> fn);
    void performAfter(std::string name, double delay, std::function<void()> fn);
    void cancelPerforms(std::string_view name);

    void didLeaveNavigationStack() override;

protected:
    explicit Screen(std::string layoutName, RequestOptions options = {});
    // Screens the desks keep and push again keep their timers off the stack.
    virtual bool keptOffStack() const { return false; }
    // The help button opens the help page of `seccion`, the tips button the
    // tips of `consejos`, both laid on this screen's view.
    void showHelpOf(const platform::ui::Control& sender, const std::string& seccion,
                    const std::string& consejos, const platform::ui::Control* info,
                    const platform::ui::Control* tips);

private:
    ServerRequest request_;
    std::vector<platform::foundation::TimerHandle> repeating_;
};

} // namespace zarvo::common
