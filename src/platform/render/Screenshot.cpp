#include "platform/render/Screenshot.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/Log.h"
#include "platform/render/Canvas.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Renderer.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>

namespace zarvo::platform::render {

namespace {

bool save(SDL_Surface* surface, const std::filesystem::path& path) {
    auto bytes = ImageCodec::encodeSurface(surface, ui::Image::Format::PNG, 1.0f);
    if (!bytes) {
        foundation::logf("render: cannot encode screenshot: %s", SDL_GetError());
        return false;
    }
    // Written whole or not at all, with ordinary file permissions.
    if (!foundation::Files::writeAtomically(path, *bytes, 0644)) {
        foundation::logf("render: cannot write screenshot %s", path.string().c_str());
        return false;
    }
    return true;
}

} // namespace

bool writeScreenshot(const ui::Window& window, const std::filesystem::path& path) {
    Renderer renderer;
    SDL_Surface* surface = renderer.render(window);
    return surface != nullptr && save(surface, path);
}

bool writeScreenshot(const ui::View& view, const std::filesystem::path& path) {
    Renderer renderer;
    const ui::Rect frame = view.frame();
    const auto clampSide = [](float v) {
        return std::isfinite(v) ? std::clamp(static_cast<int>(std::lround(v)), 1, 4096) : 1;
    };
    SurfacePtr surface = Sdl::makeSurface(clampSide(frame.width()), clampSide(frame.height()));
    if (!surface) {
        return false;
    }
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    Canvas canvas(surface.get());
    canvas.state().ox = -frame.x();
    canvas.state().oy = -frame.y();
    renderer.drawView(view, canvas);
    return save(surface.get(), path);
}

} // namespace zarvo::platform::render
