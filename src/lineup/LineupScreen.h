#pragma once

#include "common/Screen.h"
#include "lineup/LineupLoadingOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"

#include <memory>
#include <string>

namespace zarvo::lineup {

// A screen of the line-up editing: its requests lay its own loading overlay
// (LineupLoadingOverlay) instead of the app delegate's.
class LineupScreen : public common::Screen {
public:
    void showLoadingView();
    void stopLoadingView();
    LineupLoadingOverlay& loadingOverlay() { return *overlay_; }

protected:
    // When the view loads: the club header over the screen, home pops to the
    // home desk, `info` and `tips` open the help of `seccion` and the line-up
    // tips (showLineupHelp).
    void wireHomeAndHelp(const platform::ui::ButtonPtr& home, const platform::ui::ButtonPtr& info,
                         const platform::ui::ButtonPtr& tips, std::string seccion);
    // The help page of the screen's section from `info`, the line-up tips
    // from `tips`.
    void showLineupHelp(platform::ui::Control& sender, const std::string& seccion,
                        const platform::ui::Control* info, const platform::ui::Control* tips) {
        showHelpOf(sender, seccion, "ajuste_alineacion", info, tips);
    }
    explicit LineupScreen(std::string layoutName);

private:
    LineupScreen(std::string layoutName, std::shared_ptr<LineupLoadingOverlay> overlay);

    std::shared_ptr<LineupLoadingOverlay> overlay_;
};

} // namespace zarvo::lineup
