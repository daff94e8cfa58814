#pragma once

#include "platform/foundation/Error.h"
#include "platform/foundation/Lifetime.h"
#include "platform/services/AdBannerViewDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::services {

// The stand-in for the advertising banner: one shared view, moved from screen
// to screen. Nothing is fetched; in the running program it reports an ad
// loaded 2.0 s after it first enters a window and shows a plain strip.
class AdBannerView : public ui::View {
public:
    // Normal: loads 2.0 s after entering a window. NeverLoads: stays empty.
    // Fails: reports a failure at that point instead.
    enum class Mode { Normal, NeverLoads, Fails };

    static constexpr std::string_view kPortraitIdentifier = "320x50";
    static constexpr std::string_view kLandscapeIdentifier = "480x32";
    static constexpr double kLoadDelay = 2.0;

    // Made on first use, portrait-sized, kept for the life of the process.
    static std::shared_ptr<AdBannerView> shared();
    // Drops the shared banner and restores the settings (Normal, no test mode).
    static void resetForTesting();

    // The running program's setting; read when the load falls due.
    static void setMode(Mode mode);
    static Mode mode();
    // Tests: the banner never loads or fails by itself, only when told.
    static void setTestMode(bool on = true);
    static bool testMode();

    // The size of an identifier; zero for an unknown one.
    static ui::Size sizeFor(std::string_view identifier);

    ~AdBannerView() override;
    const char* className() const override { return "AdBannerView"; }
    bool handlesTouches() const override { return true; }

    bool bannerLoaded() const { return loaded_; }

    const std::vector<std::string>& requiredContentSizeIdentifiers() const { return required_; }
    void setRequiredContentSizeIdentifiers(std::vector<std::string> ids) {
        required_ = std::move(ids);
    }
    const std::string& currentContentSizeIdentifier() const { return current_; }
    // Resizes the banner (origin kept). Unknown identifiers are refused.
    bool setCurrentContentSizeIdentifier(std::string_view identifier);

    AdBannerViewDelegate* delegate() const;
    void setDelegate(AdBannerViewDelegate* delegate);

    // Tests (and the load in the running program). The state changes at once;
    // the delegate hears of it on a later turn.
    void simulateLoad();
    void simulateFailure(foundation::Error error = foundation::Error::make(
                             foundation::Error::Kind::Other, "The ad could not be loaded."));
    // As a tap on the ad: asks should-begin and, when allowed, finishes the
    // action on the next turn. True when the action began.
    bool simulateAction(bool willLeaveApplication = false);
    bool actionInProgress() const { return actionInProgress_; }

    // A tap on a loaded ad starts its action.
    void touchEnded(ui::Point p) override;
    void layoutSubviews() override;

protected:
    AdBannerView();
    void didMoveToWindow() override;

private:
    void loadDue();

    std::vector<std::string> required_;
    std::string current_;
    bool loaded_ = false;
    bool loadScheduled_ = false;
    bool actionInProgress_ = false;
    AdBannerViewDelegate* delegate_ = nullptr;
    foundation::Lifetime::Token delegateToken_;
    std::shared_ptr<ui::Label> label_;
};

using AdBannerViewPtr = std::shared_ptr<AdBannerView>;

} // namespace zarvo::platform::services
