#pragma once

#include "common/ServerRequest.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <memory>

namespace zarvo::common {

// The loading overlay some screens draw themselves (the line-up screens, the
// match-day result): the app's transition image zooms from 3.0 to 1.0 in 1.0 s
// under a large white spinner at (160, 200), and the screen takes no touches
// meanwhile. One object per screen: a show while it is up lays it again on the
// view, a stop takes the image and the spinner out of the view.
class ZoomLoadingOverlay final : public OwnLoadingOverlay {
public:
    static std::shared_ptr<ZoomLoadingOverlay> make();

    void show(const std::shared_ptr<platform::ui::View>& view) override;
    void stop() override;
    bool isShown() const;

    const platform::ui::ActivityIndicatorPtr& spinner() const { return spinner_; }
    // The image laid last (the app's transition image, or one of our own
    // when the app has none).
    platform::ui::ImageViewPtr image() const { return image_.lock(); }

protected:
    ZoomLoadingOverlay() = default;

private:
    platform::ui::ActivityIndicatorPtr spinner_;
    std::weak_ptr<platform::ui::View> view_;
    std::weak_ptr<platform::ui::ImageView> image_;
    platform::ui::ImageViewPtr ownImage_;
};

} // namespace zarvo::common
