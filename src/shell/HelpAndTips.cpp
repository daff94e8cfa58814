/*
 * Opens and closes the help page and the tips over the loading overlay's current view. Whether a
 * panel is open is read from its having a superview, so no separate flag has to be kept in step.
 * The compact header is hidden and shown along with the panels, and the web view's callbacks drive
 * the overlay's spinner and send tapped links elsewhere.
 */
#include "shell/HelpAndTips.h"

#include "common/AppContext.h"
#include "common/ServerRequest.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"
#include "shell/CompactHeaderPanel.h"
#include "shell/LoadingOverlay.h"

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;

void HelpAndTips::wire() {
    cerrarAyuda->addTarget(this, "mostrarAyuda", ui::ControlEvent::TouchUpInside, lifetime_,
                           [this](ui::Control&) { mostrarAyuda(); });
    cerrarConsejos->addTarget(this, "muestraConsejo", ui::ControlEvent::TouchUpInside, lifetime_,
                              [this](ui::Control&) { muestraConsejo(); });
    webViewHelp->setDelegate(this, lifetime_);
}

void HelpAndTips::mostrarAyuda() {
    // Without a current view there is nothing to flip, so the call does nothing, even when it is
    // meant to close.
    const auto& view = overlay_.currentView();
    if (!view) {
        return;
    }
    if (helpShown()) {
        ui::Animation::transition(*view, ui::AnimationTransition::FlipFromLeft, 0.5, [this] {
            helpView->removeFromSuperview();
            compact_.setHidden(false);
            // The page may be closed while it is still loading, which would otherwise leave the
            // spinner turning.
            overlay_.stopSpinner();
        });
        return;
    }
    ui::Animation::transition(*view, ui::AnimationTransition::FlipFromRight, 0.5, [this] {
        // Requested anew at each opening, so the page follows the section and language of that
        // moment: section "x" with language "es" sends "ayuda_x_es".
        auto page = common::ServerRequest::formRequest(
            app_.urlConexion() + "help_iphone/ayuda_seccion.php",
            fd::FormBody().add("seccion", "ayuda_" + seccion_ + "_" + app_.language()).str());
        // The page's form names only its section: it may be served from anywhere.
        page.redirects = fd::Redirects::Follow;
        // A page is the web view's to cap.
        page.maxBytes.reset();
        webViewHelp->loadRequest(std::move(page));
        webViewHelp->setOpaque(false);
        webViewHelp->setBackgroundColor(ui::Color::clear());
        overlay_.currentView()->addSubview(helpView);
        compact_.setHidden(true);
    });
}

void HelpAndTips::muestraConsejo() {
    // Closing needs no current view; only opening does, and without one nothing changes.
    if (tipsShown()) {
        consejosView->removeFromSuperview();
        compact_.setHidden(false);
    } else if (const auto& view = overlay_.currentView()) {
        // The page is set up from both section names before the panel is laid on the view.
        tips_.setupPage(secConsejos_, seccion_);
        view->addSubview(consejosView);
        compact_.setHidden(true);
    }
}

bool HelpAndTips::shouldStartLoad(ui::WebView&, const fd::Request& request,
                                  ui::WebNavigationType type) {
    // The form request made by mostrarAyuda is not a tapped link, so it loads in the panel.
    if (type != ui::WebNavigationType::LinkClicked) {
        return true;
    }
    if (!ui::Application::shared().openURL(request.url)) {
        fd::logf("Failed to open url:%s", request.url.c_str());
    }
    // Refused even when the link could not be opened, so the help page stays where it is.
    return false;
}

void HelpAndTips::didStartLoad(ui::WebView&) {
    const auto& spinner = overlay_.spinner();
    spinner->startAnimating();
    if (const auto& view = overlay_.currentView()) {
        // Added after the panel's other content, the spinner comes to lie on top; without a
        // current view it is only set turning.
        view->addSubview(spinner);
    }
}

void HelpAndTips::didFinishLoad(ui::WebView&) {
    overlay_.stopSpinner();
}

} // namespace zarvo::shell
