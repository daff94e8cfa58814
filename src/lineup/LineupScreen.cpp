/*
 * Gives a line-up screen its own loading overlay, shared between the request options and the show
 * and stop calls.
 */
#include "lineup/LineupScreen.h"

namespace zarvo::lineup {

namespace {

common::RequestOptions withOverlay(std::shared_ptr<common::ZoomLoadingOverlay> overlay) {
    common::RequestOptions options;
    options.ownOverlay = std::move(overlay);
    return options;
}

} // namespace

LineupScreen::LineupScreen(std::string layoutName)
    : LineupScreen(std::move(layoutName), common::ZoomLoadingOverlay::make()) {}

// The base is initialised before overlay_, so withOverlay copies the pointer before it is moved
// from.
LineupScreen::LineupScreen(std::string layoutName, std::shared_ptr<common::ZoomLoadingOverlay> overlay)
    : Screen(std::move(layoutName), withOverlay(overlay)), overlay_(std::move(overlay)) {}

void LineupScreen::showLoadingView() {
    overlay_->show(view());
}

void LineupScreen::stopLoadingView() {
    overlay_->stop();
}

} // namespace zarvo::lineup
