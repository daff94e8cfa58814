#pragma once

#include "platform/services/AdBannerView.h"
#include "platform/services/AdBannerViewDelegate.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <string_view>

namespace zarvo::common {

// Numeric per dotted part, a missing part counting as 0: "4.10" > "4.9",
// "4.1.3" < "4.2", "" == "0". Negative, zero or positive like strcmp.
int compareVersions(std::string_view a, std::string_view b);

// The banner rule: a session record whose "config_iad_abierto" is 1 and a
// system version at least its "config_iad_min_version" (none means any).
bool bannerAllowed();

// The one banner of the process, made on first use with both content sizes.
std::shared_ptr<platform::services::AdBannerView> sharedBannerView();

// Each banner screen's own numbers: the banner sits `offset` points above the
// bottom edge; `tableHeight` is the height b of the one table or scroll view
// it resizes without banner (0: the screen moves only its content view).
struct BannerNumbers {
    float offset = 44;
    float tableHeight = 0;
};

// Where the layout puts things, for one view bounds and banner state.
struct BannerPlacement {
    float bannerHeight = 0;
    float centerY = 0;
    platform::ui::Rect content;
    float tableHeight = 0;
};
BannerPlacement placeBanner(platform::ui::Rect bounds, bool loaded, bool landscape,
                            BannerNumbers numbers);

// A screen that carries the shared banner derives from this and calls
// attachBannerIfAllowed() at the end of its viewWillAppear:
//
//     class BancoViewController : public Screen, public common::BannerHost {
//         BancoViewController() : Screen("Banco"), BannerHost(*this, {44, 290}) {}
//         // viewDidLoad: contentView = ...; bannerTable = tabla;
//         // viewWillAppear: ... attachBannerIfAllowed();
//
// The ad's load and failure lay it out again animated; its action may begin.
class BannerHost : public platform::services::AdBannerViewDelegate {
public:
    BannerHost(platform::ui::ViewController& screen, BannerNumbers numbers)
        : screen_(screen), numbers_(numbers) {}

    // The rule; when it allows, takes the banner onto the screen's view (away
    // from whichever screen had it), becomes its delegate and lays it out.
    bool attachBannerIfAllowed();
    // The shared layout, animated in 0.2 s or at once. Screens with extra
    // steps override it and call placeSharedBanner().
    virtual void layoutForCurrentOrientation(bool animated) { placeSharedBanner(animated); }

    void didLoadAd(platform::services::AdBannerView&) override {
        layoutForCurrentOrientation(true);
    }
    void didFailToReceiveAd(platform::services::AdBannerView&,
                            const platform::foundation::Error&) override {
        layoutForCurrentOrientation(true);
    }
    bool actionShouldBegin(platform::services::AdBannerView&, bool) override { return true; }
    void actionDidFinish(platform::services::AdBannerView&) override {}

    // The banner while this screen holds it, and the views the layout moves.
    std::shared_ptr<platform::services::AdBannerView> iADBannerView;
    platform::ui::ViewPtr contentView;
    platform::ui::ViewPtr bannerTable;

protected:
    ~BannerHost() override = default;
    // Takes the banner without the rule (the caller has checked it).
    void attachSharedBanner();
    // `counts` false lays it out as not loaded (a screen whose panel covers it).
    void placeSharedBanner(bool animated, bool counts = true);

private:
    platform::ui::ViewController& screen_;
    BannerNumbers numbers_;
};

} // namespace zarvo::common
