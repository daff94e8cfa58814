#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"
#include "platform/ui/WebView.h"
#include "platform/ui/WebViewDelegate.h"
#include "shell/TipsCarousel.h"

#include <memory>
#include <string>

namespace zarvo::common {
class AppContext;
}

namespace zarvo::shell {

class CompactHeaderPanel;
class LoadingOverlay;

// The help page of the current screen's help section, in a web view, and the
// tips carousel of its tips section: each opened and closed by the same call,
// laid on the loading overlay's current view, with the compact header hidden
// while open. Tapped links go to the system browser; the panel keeps its page.
class HelpAndTips final : public platform::ui::WebViewDelegate {
public:
    // app: the base URL and the language of the help page.
    HelpAndTips(const common::AppContext& app, LoadingOverlay& overlay, CompactHeaderPanel& compact)
        : app_(app), overlay_(overlay), compact_(compact) {}

    // Both panels, top-level objects of the main layout file.
    void build(platform::ui::Layout& layout);
    // At start-up: the close buttons and the web view's delegate.
    void wire();

    void setSeccion(std::string name) { seccion_ = std::move(name); }
    void setSecConsejos(std::string name) { secConsejos_ = std::move(name); }
    const std::string& seccion() const { return seccion_; }
    const std::string& secConsejos() const { return secConsejos_; }

    void mostrarAyuda();
    void muestraConsejo();
    bool helpShown() const { return helpView && helpView->superview(); }
    bool tipsShown() const { return consejosView && consejosView->superview(); }
    const TipsCarousel& tips() const { return tips_; }
    const std::shared_ptr<platform::ui::WebView>& webView() const { return webViewHelp; }

    bool shouldStartLoad(platform::ui::WebView& web, const platform::foundation::Request& request,
                         platform::ui::WebNavigationType type) override;
    void didStartLoad(platform::ui::WebView& web) override;
    void didFinishLoad(platform::ui::WebView& web) override;

    platform::foundation::Lifetime& lifetime() { return lifetime_; }

private:
    const common::AppContext& app_;
    LoadingOverlay& overlay_;
    CompactHeaderPanel& compact_;
    std::string seccion_;
    std::string secConsejos_;
    platform::ui::ViewPtr helpView;
    std::shared_ptr<platform::ui::WebView> webViewHelp;
    platform::ui::ButtonPtr cerrarAyuda;
    platform::ui::ViewPtr consejosView;
    platform::ui::ButtonPtr cerrarConsejos;
    TipsCarousel tips_;
    platform::foundation::Lifetime lifetime_;
};

} // namespace zarvo::shell
