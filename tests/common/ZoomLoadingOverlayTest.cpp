// A screen's own loading overlay under the request machinery: laid
// on the screen's view instead of the app's, one object however often shown,
// taken away by the reply, a failure or the screen's going.
#include "common/ZoomLoadingOverlay.h"
#include "common/RequestStubs.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarvo::common {
namespace {

namespace ui = platform::ui;
using server::Json;
using testing::RequestHarness;
using testing::TestScreen;

// Counts by pointer, so a view that was added twice gives 2, where a plain search would only say
// that it is there.
long countOf(const ui::View& view, const ui::ViewPtr& sub) {
    return std::count(view.subviews().begin(), view.subviews().end(), sub);
}

// The options share the overlay with the test, which can therefore still inspect it after the
// request or the screen has ended.
common::RequestOptions ownOverlay(const std::shared_ptr<ZoomLoadingOverlay>& overlay) {
    common::RequestOptions options;
    options.ownOverlay = overlay;
    return options;
}

class ZoomLoadingOverlayTest : public ::testing::Test {
protected:
    RequestHarness h;
    std::shared_ptr<ZoomLoadingOverlay> overlay = ZoomLoadingOverlay::make();
};

TEST_F(ZoomLoadingOverlayTest, LaidOnTheScreensViewWhileTheRequestRunsThenTakenAway) {
    h.server().reply("alineacion_jug_iphone.php", Json::object());
    TestScreen screen(ownOverlay(overlay));
    h.window.contentView()->addSubview(screen.view);
    screen.send("modificar_alineacion", "alineacion_jug_iphone.php");

    EXPECT_EQ(h.app.shows, 0) << "not the app's overlay";
    ASSERT_TRUE(overlay->isShown());
    // Held by the test so that its superview can still be checked once the overlay has been taken
    // away.
    auto image = overlay->image();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->superview(), screen.view);
    EXPECT_EQ(overlay->spinner()->superview(), screen.view);
    EXPECT_EQ(screen.view->subviews().back(), overlay->spinner()) << "the spinner above the image";
    EXPECT_EQ(overlay->spinner()->style(), ui::ActivityIndicator::Style::LargeWhite);
    EXPECT_EQ(overlay->spinner()->center(), (ui::Point{160, 200}));
    EXPECT_TRUE(overlay->spinner()->isAnimating());
    // The screen's view takes no input while the overlay is up. Every way of ending must turn this
    // on again, or the screen would stay dead to touches.
    EXPECT_FALSE(screen.view->userInteractionEnabled());
    // Drawn at 3.0 at first, on its way to 1.0 within the second.
    EXPECT_EQ(ui::Animation::presentationTransform(*image).a, 3.0f);
    // Moves the harness clock past the whole animation, so the scale has gone from 3.0 to 1.0,
    // which is the identity transform.
    h.clock().advance(1.0);
    EXPECT_TRUE(ui::Animation::presentationTransform(*image).isIdentity());

    h.runUntilIdle();
    ASSERT_EQ(screen.finished.size(), 1u);
    EXPECT_FALSE(overlay->isShown());
    EXPECT_EQ(image->superview(), nullptr);
    EXPECT_FALSE(overlay->spinner()->isAnimating());
    EXPECT_TRUE(screen.view->userInteractionEnabled());
    EXPECT_EQ(h.app.stops, 0);
}

TEST_F(ZoomLoadingOverlayTest, ShownTwiceItIsStillOneImageAndOneSpinner) {
    auto view = ui::View::make(ui::Rect(0, 0, 320, 460));
    overlay->show(view);
    const auto spinner = overlay->spinner();
    // The second call on the same view must reuse the spinner and the image and not add them
    // again. One stop then undoes both calls, leaving no subviews and input enabled.
    overlay->show(view);
    EXPECT_EQ(overlay->spinner(), spinner);
    EXPECT_EQ(countOf(*view, spinner), 1);
    EXPECT_EQ(countOf(*view, overlay->image()), 1);
    overlay->stop();
    EXPECT_TRUE(view->subviews().empty());
    EXPECT_TRUE(view->userInteractionEnabled());
}

TEST_F(ZoomLoadingOverlayTest, AFailedConnectionOrTheScreensGoingTakesItAway) {
    h.server().reply("alineacion_jug_iphone.php", server::Reply::closeConnection());
    {
        TestScreen screen(ownOverlay(overlay));
        screen.send("modificar_alineacion", "alineacion_jug_iphone.php");
        h.runUntilIdle();
        EXPECT_EQ(screen.failed.size(), 1u);
        EXPECT_FALSE(overlay->isShown());
        EXPECT_TRUE(screen.view->userInteractionEnabled());
    }
    // Holding the reply keeps the request running when the block below ends, so only the end of
    // the screen can take the overlay away.
    h.server().hold("alineacion_jug_iphone.php");
    // Created outside the block because it must outlive the screen: its subviews and its input
    // flag are checked after the screen has gone.
    auto view = ui::View::make(ui::Rect(0, 0, 320, 460));
    {
        TestScreen screen(ownOverlay(overlay));
        screen.view = view;
        screen.send("modificar_alineacion", "alineacion_jug_iphone.php");
        EXPECT_TRUE(overlay->isShown());
    }
    EXPECT_FALSE(overlay->isShown());
    EXPECT_TRUE(view->subviews().empty());
    EXPECT_TRUE(view->userInteractionEnabled());
    // Lets the held reply go only after the checks, when the screen that asked for it no longer
    // exists.
    h.server().release("alineacion_jug_iphone.php");
}

} // namespace
} // namespace zarvo::common
