#pragma once

#include "common/Screen.h"
#include "lineup/LineupLoadingOverlay.h"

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
    // Every line-up screen's tips button opens the tips of the line-up.
    static constexpr const char* kConsejos = "ajuste_alineacion";

    explicit LineupScreen(std::string layoutName);

private:
    LineupScreen(std::string layoutName, std::shared_ptr<LineupLoadingOverlay> overlay);

    std::shared_ptr<LineupLoadingOverlay> overlay_;
};

} // namespace zarvo::lineup
