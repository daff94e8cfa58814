/*
 * Decides whether the stored session may show the ad banner, and moves the one shared banner view
 * onto a screen and in or out of sight. A BannerHost takes the view, becomes its delegate and lays
 * it out; ad loads and failures then come back through layoutForCurrentOrientation, which by
 * default calls placeSharedBanner. The arithmetic sits apart in placeBanner, which touches no
 * view. Attaching has to come first, as the layout does nothing until iADBannerView is set.
 */
#include "common/Banner.h"

#include "common/SessionStore.h"
#include "platform/foundation/Device.h"
#include "platform/ui/Animation.h"

#include <charconv>

namespace zarvo::common {

namespace ui = platform::ui;
namespace services = platform::services;

namespace {

// The next dotted part as a number; a part that is not a number reads 0.
long nextPart(std::string_view& rest) {
    const auto dot = rest.find('.');
    const std::string_view part = rest.substr(0, dot);
    // Taking the last part leaves `rest` empty, which is what lets the loop in compareVersions
    // end; a further call then reads 0.
    rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
    long value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

} // namespace

int compareVersions(std::string_view a, std::string_view b) {
    // Runs until both are used up, so "4" against "4.0.1" compares 4 with 4, 0 with 0, then 0 with
    // 1 and gives -1.
    while (!a.empty() || !b.empty()) {
        const long x = nextPart(a);
        const long y = nextPart(b);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

bool bannerAllowed() {
    if (!SessionStore::hasRecord()) {
        return false;
    }
    if (SessionStore::integer("config_iad_abierto") != 1) {
        return false;
    }
    // An equal version passes: a minimum of "4.3" admits both "4.3" and "4.10".
    return compareVersions(platform::foundation::Device::current().systemVersion(),
                           SessionStore::text("config_iad_min_version")) >= 0;
}

std::shared_ptr<services::AdBannerView> sharedBannerView() {
    auto banner = services::AdBannerView::shared();
    // An empty list marks the first use; later calls leave the sizes as they are.
    if (banner->requiredContentSizeIdentifiers().empty()) {
        banner->setRequiredContentSizeIdentifiers(
            {std::string(services::AdBannerView::kPortraitIdentifier),
             std::string(services::AdBannerView::kLandscapeIdentifier)});
    }
    return banner;
}

BannerPlacement placeBanner(ui::Rect bounds, bool loaded, bool landscape, BannerNumbers numbers) {
    BannerPlacement p;
    p.bannerHeight = landscape ? 32.0f : 50.0f;
    const float bottom = bounds.maxY();
    p.content = bounds;
    if (loaded) {
        // With the bottom at 480, offset 44 and height 50 the centre is 411, so the banner covers
        // 386 to 436.
        p.centerY = bottom - p.bannerHeight / 2 - numbers.offset;
        p.content.size.height -= p.bannerHeight;
        p.tableHeight = numbers.tableHeight - p.bannerHeight;
    } else {
        // Below the visible area; the table gets back what the banner took (a + h).
        p.centerY = bottom + p.bannerHeight / 2 + numbers.offset;
        p.tableHeight = (numbers.tableHeight - 50.0f) + p.bannerHeight;
    }
    return p;
}

bool BannerHost::attachBannerIfAllowed() {
    if (!bannerAllowed()) {
        return false;
    }
    attachSharedBanner();
    return true;
}

void BannerHost::attachSharedBanner() {
    iADBannerView = sharedBannerView();
    iADBannerView->setDelegate(this);
    screen_.view()->addSubview(iADBannerView);
    // Goes through the virtual call, so a screen's own extra steps run on attaching too.
    layoutForCurrentOrientation(false);
}

void BannerHost::placeSharedBanner(bool animated, bool counts) {
    if (!iADBannerView) {
        return;
    }
    const ui::ViewPtr view = screen_.view();
    const auto orientation = screen_.interfaceOrientation();
    const bool landscape = orientation == ui::InterfaceOrientation::LandscapeLeft ||
                           orientation == ui::InterfaceOrientation::LandscapeRight;
    iADBannerView->setCurrentContentSizeIdentifier(
        landscape ? services::AdBannerView::kLandscapeIdentifier
                  : services::AdBannerView::kPortraitIdentifier);
    // With `counts` false the banner goes below the edge even when an ad is loaded.
    const BannerPlacement p =
        placeBanner(view->bounds(), counts && iADBannerView->bannerLoaded(), landscape, numbers_);
    const float middle = view->bounds().midX();
    ui::Animation::animate(animated ? 0.2 : 0.0, [&] {
        if (contentView) {
            contentView->setFrame(p.content);
            contentView->layoutIfNeeded();
        }
        // Without a table height the computed one can be negative (0 - 50 when loaded), so the
        // table is left alone.
        if (bannerTable && numbers_.tableHeight > 0) {
            ui::Rect frame = bannerTable->frame();
            frame.size.height = p.tableHeight;
            bannerTable->setFrame(frame);
            bannerTable->layoutIfNeeded();
        }
        iADBannerView->setCenter(ui::Point{middle, p.centerY});
    });
}

} // namespace zarvo::common
