// Pictures of the seven pitch views and the bench with a full line-up, for a
// person to look at (build/screens/), checked where the names must stand.
#include "common/Formation.h"
#include "common/Layouts.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Layout.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zarvo::common {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using platform::foundation::Value;
using testing::Picture;

// Built from the source directory and not the working directory, so the pictures land in the same
// place wherever the test is started. A folder that already exists is no error.
fs::path screensDir() {
    const fs::path dir = fs::path(ZARVO_SOURCE_DIR) / "build" / "screens";
    fs::create_directories(dir);
    return dir;
}

PlayerList named(std::initializer_list<const char*> names) {
    PlayerList out;
    for (const char* n : names) {
        out.push_back(Value{{"nombre", n}});
    }
    return out;
}

// The container has the size the pitch constants give, and the layout load fills the seven pitches
// and the bench.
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
    // Ten names to share out among the three outfield lines; accents and one long name are among
    // them so that the pictures show how those are drawn.
    const PlayerList outfield =
        named({"Bruno Vela", "Ciro Lago", "Dani Mora", "Enzo Paz", "Félix Roca", "Gil Montes",
               "Hugo Soria", "Sebastián Villaverde", "Jon Sáez", "Kike Pardo"});
    for (int f = 0; f < pitch::kFormationCount; ++f) {
        const std::string key(pitch::kFormationKeys[static_cast<std::size_t>(f)]);
        const auto d = static_cast<std::size_t>(key[1] - '0');
        const auto m = static_cast<std::size_t>(key[2] - '0');
        // Copies n names starting at from. For "1352" the calls give names 0 to 2, 3 to 7 and 8 to
        // 9, so no name is used twice.
        auto at = [&](std::size_t from, std::size_t n) {
            return PlayerList(outfield.begin() + static_cast<long>(from),
                              outfield.begin() + static_cast<long>(from + n));
        };
        // The forwards are what is left of ten, which keeps the total at eleven. The counts are
        // unsigned, so d and m together must not pass ten.
        pitch.posicionaJugadores(named({"Iñaki Sol"}), at(0, d), at(d, m), at(d + m, 10 - d - m),
                                 {});
        // Stops here if the key chose another pitch or none, since the next step draws *campoSel
        // into a file named after this key.
        ASSERT_EQ(pitch.campoSel, pitch.pitchView(f));

        const fs::path path = screensDir() / ("campo" + key + ".png");
        ASSERT_TRUE(platform::render::writeScreenshot(*pitch.campoSel, path));
        const Picture pic(path);
        ASSERT_TRUE(pic.ok()) << pic.error();
        for (int slot = 1; slot <= 11; ++slot) {
            const pitch::Spot s = pitch::slotCentre(f, slot);
            // The name starts one pixel under the marker's lower edge, and the box is centred on
            // the marker by going half a label width to the left.
            const int below = s.y + pitch::kMarkerRadius + 1;
            // More than 12 light pixels counts as a name. This shows that something is written
            // there, not which name it is.
            EXPECT_GT(pic.lightPixels({s.x - pitch::kLabelWidth / 2, below, pitch::kLabelWidth,
                                       pitch::kLabelHeight}),
                      12)
                << key << ": no name under place " << slot;
        }
    }
}

// With no starters the key matches no pitch, so the bench alone is drawn.
TEST_F(PitchScreenshot, TheBenchShowsSixNumberedPlaces) {
    pitch.posicionaJugadores(
        {}, {}, {}, {},
        named({"Luis Prado", "Mario Cano", "Nico Gil", "Óscar Luna", "Pau Ferrer", "Quique Ríos"}));
    const fs::path path = screensDir() / "banquilloView.png";
    ASSERT_TRUE(platform::render::writeScreenshot(*pitch.banquilloView, path));
    const Picture pic(path);
    ASSERT_TRUE(pic.ok()) << pic.error();
    // Places stand 68 pixels apart and each box is 64 wide, starting 2 in; the last begins at 5 *
    // 68 + 2 = 342. The number line holds just two characters, so it needs fewer light pixels than
    // the name.
    for (int place = 0; place < FormationPitch::kBenchPlaces; ++place) {
        // Two lines per place: the number on top, the name under it.
        EXPECT_GT(pic.lightPixels({place * 68 + 2, 2, 64, 22}), 6) << "place " << place;
        EXPECT_GT(pic.lightPixels({place * 68 + 2, 24, 64, 24}), 12) << "place " << place;
    }
}

} // namespace
} // namespace zarvo::common
