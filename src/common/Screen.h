#pragma once

#include "common/ServerRequest.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::common {

// The foot bar's buttons a screen wires, and what help and tips they open.
// A button left null is not wired (its layout may connect it itself).
struct BarWiring {
    platform::ui::ButtonPtr back = nullptr, home = nullptr, info = nullptr, tips = nullptr;
    // The help page of `info` and the tips of `tips`; a section left empty
    // keeps the one the app has set (a desk that sets them per panel).
    std::string seccion = {}, consejos = {};
    // What back does instead of popping one screen.
    std::function<void()> onBack = nullptr;
};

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
    // Posts "&misesion=<the stored session array>" and then `extra`, in its
    // order, to the script under the tag. With a prefix the body is logged
    // after it, redacted; with none it is not logged.
    //
    //   post("plantilla", "plantilla_iphone.php");
    //   post("ficha_jugador", "plantilla_ficha_jug_iphone.php",
    //        fd::FormBody().add("ident", id_jug_sel));
    //   post("trabajos", "trabajos_iphone.php", {}, "Post trabajos: ");
    bool post(const std::string& tag, const std::string& script,
              const platform::foundation::FormBody& extra = {}, std::string_view logPrefix = {});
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

    // The help page from the bar's info button, the tips from its tips
    // button, of the sections given to wireBar, laid on this screen's view.
    virtual void showHelp(platform::ui::Control& sender);

protected:
    explicit Screen(std::string layoutName, RequestOptions options = {});
    // Screens the desks keep and push again keep their timers off the stack.
    virtual bool keptOffStack() const { return false; }
    // Wires the foot bar, once, in viewDidLoad: back pops one screen (or runs
    // onBack), home pops to the home desk, info and tips call showHelp.
    //
    //   wireBar({.back = btnAtras, .home = btnHome, .info = btnInfo, .tips = btnConsejos,
    //            .seccion = "plantilla", .consejos = "plantilla"});
    //   wireBar({.back = btnAtras, .home = btnHome, .onBack = [this] { volver(); }});
    //   wireBar({.info = header.btnInfo22, .seccion = "plantilla_conf2"}); // help page only
    void wireBar(BarWiring wiring);
    // The help button opens the help page of `seccion`, the tips button the
    // tips of `consejos`, both laid on this screen's view; an empty section
    // keeps the one set already.
    void showHelpOf(const platform::ui::Control& sender, const std::string& seccion,
                    const std::string& consejos, const platform::ui::Control* info,
                    const platform::ui::Control* tips);

private:
    ServerRequest request_;
    std::vector<platform::foundation::TimerHandle> repeating_;
    // What wireBar set for showHelp.
    std::string helpSeccion_, helpConsejos_;
    std::weak_ptr<platform::ui::Control> helpInfo_, helpTips_;
};

} // namespace zarvo::common
