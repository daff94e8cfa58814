#pragma once

#include "platform/foundation/AppPaths.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sdl.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zarvo::testing {

// A manual clock, a fresh resources folder and the renderer's hooks.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() : harness_(Harness::Options{.startServer = false, .worldDir = ""}) {
        platform::render::Renderer::installHooks();
        platform::foundation::AppPaths::shared().setResourcesDir(resources_.path());
        platform::ui::Image::clearCache();
    }
    ~RenderFixture() override {
        platform::ui::Animation::resetForTesting();
        platform::ui::Image::clearCache();
        platform::foundation::AppPaths::shared().resetForTesting();
    }

    const std::filesystem::path& resources() const { return resources_.path(); }
    const std::filesystem::path& scratch() const { return scratch_.path(); }
    Harness& harness() { return harness_; }

    using Pixel = std::array<int, 4>;
    static Pixel pixelAt(SDL_Surface* s, int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // RGB within a small tolerance.
    static bool near(Pixel p, int r, int g, int b, int tolerance = 3) {
        return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
               std::abs(p[2] - b) <= tolerance;
    }
    // Pixels in the rectangle whose colour differs from (r, g, b).
    static int countOther(SDL_Surface* s, SDL_Rect area, int r, int g, int b) {
        int n = 0;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                if (!near(pixelAt(s, x, y), r, g, b, 8)) {
                    ++n;
                }
            }
        }
        return n;
    }

    // A solid PNG of the given size in the resources folder.
    void writePng(const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b);

    // A white 320 x 460 screen in the window's content layer.
    static platform::ui::ViewPtr addWhiteScreen(platform::ui::Window& window);
    // The window's screenshot written to the scratch folder and read back as
    // RGBA; null, with the failure recorded, when either step fails.
    platform::render::SurfacePtr screenshot(const platform::ui::Window& window,
                                            const std::string& fileName);

private:
    Harness harness_;
    TempDir resources_;
    TempDir scratch_;
};

} // namespace zarvo::testing
