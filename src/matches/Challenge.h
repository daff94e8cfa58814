#pragma once

#include "platform/foundation/FormBody.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"

#include <array>
#include <string>
#include <vector>

// What the three screens that play a challenge share: the rivals list, the
// team card and the result screen with its rematch.
namespace zarvo::matches {

// A key of a reply's dictionary as shown ("" when absent), as an integer
// (0 when absent or unreadable), and a list of records (a missing key, JSON
// null or a value that is no list: none).
std::string text(const platform::foundation::Value& v, const char* key);
int integer(const platform::foundation::Value& v, const char* key);
std::vector<platform::foundation::Value> listOf(const platform::foundation::Value* list);

inline constexpr const char* kChallengeScript = "partidos_lanzar_reto_iphone.php";

// The challenge's fields after the session: "&id_usuario1=%d&id_usuario2=%d&juego_rival=%d".
platform::foundation::FormBody challengeFields(int idUsuario1, int idUsuario2, int juegoRival);

// The session record's energy against a challenge's cost; equal is enough.
bool enoughEnergyForChallenge();

// Equipment's line icons, goalkeepers to forwards: all dimmed, then the one
// line of "posicion" 1 to 4 lit, or all four for 5.
void lightLines(const std::array<platform::ui::ImageView*, 4>& icons, int posicion);
// The four icons, named icoP1 to icoP4, side by side from (x, y) in `parent`.
void addLineIcons(platform::ui::Layout& layout, const platform::ui::ViewPtr& parent, float x,
                  float y, const std::array<platform::ui::ImageViewPtr*, 4>& outlets);

// The ball animation a screen lays over itself while a challenge is played:
// the panel AnimacionView with its caption txtOk_wrong and, each time, a new
// image view imgAnimacion at (81, 52) cycling the four frames every 0.3 s
// until the panel goes.
struct ChallengeAnimation {
    platform::ui::ViewPtr AnimacionView;
    platform::ui::LabelPtr txtOk_wrong;
    platform::ui::ImageViewPtr imgAnimacion;

    // Adds the panel to the layout as a top-level object.
    void build(platform::ui::Layout& layout);
    void animacionPartidos(platform::ui::View& over);
    // Takes the panel, and the animation in it, away.
    void remove();
    bool shown() const;
};

} // namespace zarvo::matches
