#include "lineup/LineupScreen.h"

#include "common/AppContext.h"

namespace zarvo::lineup {

namespace {

common::RequestOptions withOverlay(std::shared_ptr<LineupLoadingOverlay> overlay) {
    common::RequestOptions options;
    options.ownOverlay = std::move(overlay);
    return options;
}

} // namespace

LineupScreen::LineupScreen(std::string layoutName)
    : LineupScreen(std::move(layoutName), LineupLoadingOverlay::make()) {}

LineupScreen::LineupScreen(std::string layoutName, std::shared_ptr<LineupLoadingOverlay> overlay)
    : Screen(std::move(layoutName), withOverlay(overlay)), overlay_(std::move(overlay)) {}

void LineupScreen::showLoadingView() {
    overlay_->show(view());
}

void LineupScreen::stopLoadingView() {
    overlay_->stop();
}

void LineupScreen::wireHomeAndHelp(const platform::ui::ButtonPtr& home,
                                   const platform::ui::ButtonPtr& info,
                                   const platform::ui::ButtonPtr& tips, std::string seccion) {
    namespace ui = platform::ui;
    auto* app = common::AppContext::current();
    if (app) {
        app->showClubHeader();
    }
    home->addTarget(this, "goHome", ui::ControlEvent::TouchUpInside, lifetime(),
                    [app](ui::Control&) {
                        if (app) {
                            app->goHome();
                        }
                    });
    for (const auto& b : {info, tips}) {
        b->addTarget(this, "showHelp", ui::ControlEvent::TouchUpInside, lifetime(),
                     [this, seccion, info = info.get(), tips = tips.get()](ui::Control& sender) {
                         showLineupHelp(sender, seccion, info, tips);
                     });
    }
}

} // namespace zarvo::lineup
