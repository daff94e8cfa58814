#pragma once

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace zarvo::shell {

// The loading overlay that covers a screen while its request runs: the
// transition image zooming back from three times its size, a spinner and an
// empty message label, laid on the current view. The help page and the tips
// are laid on the same view.
class LoadingOverlay {
public:
    void setCurrentView(const platform::ui::ViewPtr& view) { currentView_ = view; }
    const platform::ui::ViewPtr& currentView() const { return currentView_; }

    // The current view takes no touches until stop(). A show while the
    // overlay is up lays the same overlay again.
    void show();
    void stop();

    // "transicion.png", made on first use; screens borrow it for their own animations.
    const platform::ui::ImageViewPtr& transitionImage();
    // The one spinner of the overlay and the help page, centred at (160, 200).
    const platform::ui::ActivityIndicatorPtr& spinner();
    void stopSpinner();
    // The message label, made by the first show().
    const platform::ui::LabelPtr& transactionLabel() const { return lblTransaccion; }

private:
    platform::ui::ViewPtr currentView_;
    platform::ui::ImageViewPtr imgTransicion;
    platform::ui::ActivityIndicatorPtr spinner_;
    platform::ui::LabelPtr lblTransaccion;
};

} // namespace zarvo::shell
