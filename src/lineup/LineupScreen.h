#pragma once

#include "common/Screen.h"
#include "common/ZoomLoadingOverlay.h"

#include <memory>
#include <string>

namespace zarvo::lineup {

// A screen of the line-up editing: its requests lay its own loading overlay
// (common::ZoomLoadingOverlay) instead of the app delegate's.
class LineupScreen : public common::Screen {
public:
    void showLoadingView();
    void stopLoadingView();
    common::ZoomLoadingOverlay& loadingOverlay() { return *overlay_; }

protected:
    // Every line-up screen's tips button opens the tips of the line-up.
    static constexpr const char* kConsejos = "ajuste_alineacion";

    explicit LineupScreen(std::string layoutName);

private:
    LineupScreen(std::string layoutName, std::shared_ptr<common::ZoomLoadingOverlay> overlay);

    std::shared_ptr<common::ZoomLoadingOverlay> overlay_;
};

} // namespace zarvo::lineup
