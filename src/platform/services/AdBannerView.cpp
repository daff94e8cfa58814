/*
 * Runs one shared banner strip and plays out the life of its ad on the main run loop. The first
 * entry into a window schedules a single load; when it falls due, the process-wide settings decide
 * between success, failure and silence. The outcome is stored in the banner first and posted
 * afterwards to the delegate, which is looked up only at delivery. A tap on a loaded banner takes
 * the same post-and-look-up path, with a flag that keeps a second action out until the first has
 * ended.
 */
#include "platform/services/AdBannerView.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextAlignment.h"

namespace zarvo::platform::services {

namespace fd = platform::foundation;

namespace {

struct Settings {
    AdBannerView::Mode mode = AdBannerView::Mode::Normal;
    bool testMode = false;
    std::shared_ptr<AdBannerView> shared;
};

Settings& settings() {
    static Settings s;
    return s;
}

} // namespace

std::shared_ptr<AdBannerView> AdBannerView::shared() {
    auto& s = settings();
    if (!s.shared) {
        // Plain new, since make_shared cannot reach the protected constructor.
        s.shared = std::shared_ptr<AdBannerView>(new AdBannerView());
    }
    return s.shared;
}

void AdBannerView::resetForTesting() {
    auto& s = settings();
    // A holder elsewhere may keep the old banner alive, so it is taken off the screen before the
    // settings let go of it.
    if (s.shared) {
        s.shared->removeFromSuperview();
    }
    s = Settings{};
}

void AdBannerView::setMode(Mode m) {
    settings().mode = m;
}
AdBannerView::Mode AdBannerView::mode() {
    return settings().mode;
}
void AdBannerView::setTestMode(bool on) {
    settings().testMode = on;
}
bool AdBannerView::testMode() {
    return settings().testMode;
}

ui::Size AdBannerView::sizeFor(std::string_view identifier) {
    if (identifier == kPortraitIdentifier) {
        return {320, 50};
    }
    if (identifier == kLandscapeIdentifier) {
        return {480, 32};
    }
    return {0, 0};
}

AdBannerView::AdBannerView()
    : ui::View(ui::Rect(0, 0, 320, 50)), required_{std::string(kPortraitIdentifier),
                                                   std::string(kLandscapeIdentifier)},
      current_(kPortraitIdentifier) {
    setName("adBannerView");
    setBackgroundColor(ui::Color::white(0.78f));
    setClipsToBounds(true);
    label_ = ui::Label::make(bounds(), "Advertisement");
    label_->setTextAlignment(ui::TextAlignment::Center);
    label_->setTextColor(ui::Color::white(0.35f));
    label_->setFont(ui::Font::system(13));
    label_->setAutoresizingMask(ui::Autoresizing::FlexibleWidth | ui::Autoresizing::FlexibleHeight);
    addSubview(label_);
}

AdBannerView::~AdBannerView() = default;

bool AdBannerView::setCurrentContentSizeIdentifier(std::string_view identifier) {
    const ui::Size size = sizeFor(identifier);
    // Zero width is how sizeFor reports an unknown identifier; nothing has changed by then. A
    // portrait banner at (0, 430) given "480x32" becomes (0, 430, 480, 32).
    if (size.width <= 0) {
        return false;
    }
    current_ = std::string(identifier);
    const ui::Rect f = frame();
    setFrame(ui::Rect(f.x(), f.y(), size.width, size.height));
    return true;
}

AdBannerViewDelegate* AdBannerView::delegate() const {
    // The token goes dead with the delegate, so the raw pointer is not handed out after that.
    return delegate_ && delegateToken_.alive() ? delegate_ : nullptr;
}

void AdBannerView::setDelegate(AdBannerViewDelegate* d) {
    delegate_ = d;
    delegateToken_ = d ? d->bannerDelegateLifetime_.token() : fd::Lifetime::Token{};
}

void AdBannerView::didMoveToWindow() {
    // A null window means the banner is in none. loadScheduled_ is not cleared again, so moving
    // between screens starts no second load.
    if (window() == nullptr || loadScheduled_) {
        return;
    }
    // Only the first entry into a window starts the (pretend) load.
    loadScheduled_ = true;
    fd::RunLoop::main().performAfter(lifetime(), "adBannerLoad", kLoadDelay, [this] { loadDue(); });
}

void AdBannerView::loadDue() {
    // Test mode and mode are read now, so a change made during the delay still counts.
    if (testMode()) {
        return;
    }
    switch (mode()) {
    case Mode::Normal:
        simulateLoad();
        break;
    case Mode::Fails:
        simulateFailure(
            fd::Error::make(fd::Error::Kind::Other, "The ad service is not available."));
        break;
    case Mode::NeverLoads:
        break;
    }
}

void AdBannerView::simulateLoad() {
    loaded_ = true;
    // The delegate of the moment of delivery hears of it.
    fd::RunLoop::main().post(lifetime(), [this] {
        if (auto* d = delegate()) {
            d->didLoadAd(*this);
        }
    });
}

void AdBannerView::simulateFailure(fd::Error error) {
    loaded_ = false;
    fd::RunLoop::main().post(lifetime(), [this, error = std::move(error)] {
        if (auto* d = delegate()) {
            d->didFailToReceiveAd(*this, error);
        }
    });
}

bool AdBannerView::simulateAction(bool willLeaveApplication) {
    if (actionInProgress_) {
        return false;
    }
    // The delegate is asked before the flag is set, so a refusal leaves nothing to undo. Without a
    // delegate the action goes ahead.
    if (auto* d = delegate(); d && !d->actionShouldBegin(*this, willLeaveApplication)) {
        return false;
    }
    // There is no ad behind it: the action ends at once.
    actionInProgress_ = true;
    fd::RunLoop::main().post(lifetime(), [this] {
        // Cleared first, so the delegate may begin a new action from inside actionDidFinish.
        actionInProgress_ = false;
        if (auto* d = delegate()) {
            d->actionDidFinish(*this);
        }
    });
    return true;
}

void AdBannerView::touchEnded(ui::Point p) {
    if (loaded_ && bounds().contains(p)) {
        simulateAction(false);
    }
}

void AdBannerView::layoutSubviews() {
    label_->setFrame(bounds());
}

} // namespace zarvo::platform::services
