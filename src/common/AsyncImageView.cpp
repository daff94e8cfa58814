/*
 * Runs at most one download at a time and shows its result as a single ImageView subview. The
 * connection reports back through the delegate methods: a response clears the buffer, chunks
 * append to it, and the finish decodes it and swaps the subview. That subview is the sole record
 * of the picture shown, so a failed load leaves it untouched.
 */
#include "common/AsyncImageView.h"

#include "platform/foundation/Log.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ImageView.h"

namespace zarvo::common {

namespace fd = platform::foundation;
namespace ui = platform::ui;

std::shared_ptr<AsyncImageView> AsyncImageView::make(ui::Rect frame) {
    return std::shared_ptr<AsyncImageView>(new AsyncImageView(frame));
}

AsyncImageView::AsyncImageView(ui::Rect frame) : View(frame) {}

AsyncImageView::~AsyncImageView() {
    dropConnection();
}

void AsyncImageView::dropConnection() {
    if (connection) {
        connection->cancel();
        connection.reset();
    }
}

void AsyncImageView::loadImageFromURL(const std::string& url) {
    dropConnection();
    // Bytes already gathered by the cancelled load must not end up in front of the new picture's.
    data.reset();
    fd::Request request;
    request.url = url;
    request.timeout = 60.0;
    // A larger reply fails: the old picture stays.
    request.maxBytes = ui::Image::kMaxDownloadBytes;
    connection = fd::Connection::start(std::move(request), lifetime(), *this);
    if (!connection) {
        fd::log("Could not create connection");
        ui::AlertView::make("", "Could not create connection", nullptr, "Accept")->show();
    }
}

// Takes the front subview to be the picture, as didFinishLoading does when it removes the old one;
// another kind of view there gives null.
ui::ImagePtr AsyncImageView::image() const {
    if (subviews().empty()) {
        return nullptr;
    }
    const auto* shown = dynamic_cast<const ui::ImageView*>(subviews().front().get());
    return shown ? shown->image() : nullptr;
}

void AsyncImageView::didReceiveResponse(const fd::Response&) {
    // Each hop of a redirect starts the picture again.
    data.reset();
}

void AsyncImageView::didReceiveData(std::string_view bytes) {
    if (!data) {
        data.emplace();
        data->reserve(2048);
    }
    data->append(bytes);
}

void AsyncImageView::didFinishLoading() {
    connection.reset();
    // A reply without a body never fills the buffer and is decoded as an empty string.
    auto picture = ui::Image::fromData(data ? *data : std::string());
    data.reset();
    // Bytes that are no picture leave the old one: nothing false is shown.
    if (!picture) {
        return;
    }
    if (!subviews().empty()) {
        subviews().front()->removeFromSuperview();
    }
    // Sized to the bounds at arrival; the flexible mask below lets it follow later resizes.
    auto shown = ui::ImageView::make(bounds(), std::move(picture));
    shown->setContentMode(ui::ContentMode::AspectFit);
    shown->setAutoresizingMask(ui::Autoresizing::FlexibleWidth | ui::Autoresizing::FlexibleHeight);
    addSubview(shown);
    setNeedsLayout();
}

void AsyncImageView::didFailWithError(const fd::Error&) {
    connection.reset();
    data.reset();
}

} // namespace zarvo::common
