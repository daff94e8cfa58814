#pragma once

#include "platform/foundation/Connection.h"
#include "platform/foundation/ConnectionDelegate.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <string>

namespace zarvo::common {

// A view that downloads one picture from a URL in the background and shows it
// scaled to fit, aspect kept. The old picture stays until the new one has
// arrived; a download still running when the view goes is cancelled.
class AsyncImageView : public platform::ui::View, private platform::foundation::ConnectionDelegate {
public:
    static std::shared_ptr<AsyncImageView> make(platform::ui::Rect frame);
    ~AsyncImageView() override;
    const char* className() const override { return "AsyncImageView"; }

    void loadImageFromURL(const std::string& url);
    // The picture shown; none before one has arrived.
    platform::ui::ImagePtr image() const;
    bool isLoading() const { return connection != nullptr; }

protected:
    explicit AsyncImageView(platform::ui::Rect frame);

private:
    void didReceiveResponse(const platform::foundation::Response& response) override;
    void didReceiveData(std::string_view bytes) override;
    void didFinishLoading() override;
    void didFailWithError(const platform::foundation::Error& error) override;
    void dropConnection();

    std::shared_ptr<platform::foundation::Connection> connection;
    std::optional<std::string> data;
};

using AsyncImageViewPtr = std::shared_ptr<AsyncImageView>;

} // namespace zarvo::common
