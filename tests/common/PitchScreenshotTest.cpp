// Pictures of the seven pitch views and the bench with a full line-up, for a
// person to look at (build/screens/), checked where the names must stand.
#include "common/Formation.h"
#include "common/Layouts.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Layout.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace zarvo::common {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using platform::foundation::Value;

fs::path screensDir() {
    const fs::path dir = fs::path(ZARVO_SOURCE_DIR) / "build" / "screens";
    fs::create_directories(dir);
    return dir;
}

// Light pixels (the white names) in a rectangle of a PNG.
int lightPixels(SDL_Surface* s, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(s->h, y0 + h); ++y) {
        for (int x = std::max(0, x0); x < std::min(s->w, x0 + w); ++x) {
            const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            n += p[0] > 225 && p[1] > 225 && p[2] > 225 ? 1 : 0;
        }
    }
    return n;
}

struct Picture {
    explicit Picture(const fs::path& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    SDL_Surface* surface = nullptr;
};

PlayerList named(std::initializer_list<const char*> names) {
    PlayerList out;
    for (const char* n : names) {
        out.push_back(Value{{"nombre", n}});
    }
    return out;
}

class PitchScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::render::Renderer::installHooks());
        registerLayouts();
        ui::loadLayout("CamposAlineacion", pitch);
        pitch.campoView = ui::View::make(ui::Rect(0, 0, pitch::kWidth, pitch::kHeight));
    }
    FormationPitch pitch;
};

TEST_F(PitchScreenshot, EachPitchShowsElevenNamesUnderTheirMarkers) {
    const PlayerList outfield =
        named({"Bruno Vela", "Ciro Lago", "Dani Mora", "Enzo Paz", "Félix Roca", "Gil Montes",
               "Hugo Soria", "Sebastián Villaverde", "Jon Sáez", "Kike Pardo"});
    for (int f = 0; f < pitch::kFormationCount; ++f) {
        const std::string key(pitch::kFormationKeys[static_cast<std::size_t>(f)]);
        const auto d = static_cast<std::size_t>(key[1] - '0');
        const auto m = static_cast<std::size_t>(key[2] - '0');
        auto at = [&](std::size_t from, std::size_t n) {
            return PlayerList(outfield.begin() + static_cast<long>(from),
                              outfield.begin() + static_cast<long>(from + n));
        };
        pitch.posicionaJugadores(named({"Iñaki Sol"}), at(0, d), at(d, m), at(d + m, 10 - d - m),
                                 {});
        ASSERT_EQ(pitch.campoSel, pitch.pitchView(f));

        const fs::path path = screensDir() / ("campo" + key + ".png");
        ASSERT_TRUE(platform::render::writeScreenshot(*pitch.campoSel, path));
        Picture pic(path);
        ASSERT_TRUE(pic.surface) << path;
        for (int slot = 1; slot <= 11; ++slot) {
            const pitch::Spot s = pitch::slotCentre(f, slot);
            const int below = s.y + pitch::kMarkerRadius + 1;
            EXPECT_GT(lightPixels(pic.surface, s.x - pitch::kLabelWidth / 2, below,
                                  pitch::kLabelWidth, pitch::kLabelHeight),
                      12)
                << key << ": no name under place " << slot;
        }
    }
}

TEST_F(PitchScreenshot, TheBenchShowsSixNumberedPlaces) {
    pitch.posicionaJugadores(
        {}, {}, {}, {},
        named({"Luis Prado", "Mario Cano", "Nico Gil", "Óscar Luna", "Pau Ferrer", "Quique Ríos"}));
    const fs::path path = screensDir() / "banquilloView.png";
    ASSERT_TRUE(platform::render::writeScreenshot(*pitch.banquilloView, path));
    Picture pic(path);
    ASSERT_TRUE(pic.surface);
    for (int place = 0; place < FormationPitch::kBenchPlaces; ++place) {
        // Two lines per place: the number on top, the name under it.
        EXPECT_GT(lightPixels(pic.surface, place * 68 + 2, 2, 64, 22), 6) << "place " << place;
        EXPECT_GT(lightPixels(pic.surface, place * 68 + 2, 24, 64, 24), 12) << "place " << place;
    }
}

} // namespace
} // namespace zarvo::common
