#pragma once

#include "club/PremiosListaViewController.h"
#include "platform/ui/View.h"

#include <memory>

namespace zarvo::club {

// The prizes of the second desk, opened with no data: each time it is shown
// the new-version notice covers it under its bar.
class PremiosViewController final : public PremiosListaViewController {
public:
    static std::shared_ptr<PremiosViewController> make();
    const char* className() const override { return "PremiosViewController"; }

    // The bar with back, help and home, kept in front of the notice.
    platform::ui::ViewPtr toolBar;
    // The notice while it is shown.
    platform::ui::ViewPtr changeVersionView;

protected:
    PremiosViewController() : PremiosListaViewController("Premios") {}
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};

} // namespace zarvo::club
