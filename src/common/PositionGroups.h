#pragma once

#include "common/PlayerRecord.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <array>
#include <memory>
#include <string_view>

namespace zarvo::common {

// The four positions, in the order of the position lists and table sections.
struct Position {
    int posicion;                        // the records' "posicion": 1 to 4
    std::string_view listKey;            // "porteros", "defensas", "medios", "delanteros"
    std::string_view groupTextKey;       // the group's label text in section "plantilla"
    std::string_view toggleTitle;        // the group button's title
    std::string_view smallIcon;          // "posicion_gk_peq.png" ...
    std::string_view colourImage;        // "cat_verde.png" ...
    std::string_view colourImageInverse; // "cat_verde_i.png" ...
    std::string_view toggleShownImage;   // "portero3.png" ...
    std::string_view toggleHiddenImage;  // "portero3_off.png" ...
    std::string_view shirtConfigKey;     // the ZVConfig key of the shirt image name
};

inline constexpr int kPositionCount = 4;
const std::array<Position, kPositionCount>& positions();
// By "posicion" 1 to 4; null for anything else.
const Position* positionFor(int posicion);
// The section a group button's title names; -1 for none.
int sectionForToggleTitle(std::string_view title);
// The shirt of a section's players (0-3): the configuration's image; null
// without an app, a section in range or a configured name.
platform::ui::ImagePtr shirtImage(int section);
// The four group names, goalkeepers first, from their keys in `texts`
// (section "plantilla"); labels not there are passed over.
void showGroupNames(const platform::foundation::Value& texts,
                    const std::shared_ptr<platform::ui::Label>& gk,
                    const std::shared_ptr<platform::ui::Label>& df,
                    const std::shared_ptr<platform::ui::Label>& me,
                    const std::shared_ptr<platform::ui::Label>& fw);

// The position lists of a screen with the group toggle: per section the shown
// list (the table's rows), the full list as last loaded and a switch (shown or
// not). The buttons and count labels are the screen's outlets, held weakly.
//
//   groups.setButtons(btnGK, btnDF, btnME, btnFW);
//   groups.setCountLabels(lblGK, lblDF, lblME, lblFW);
//   groups.load(dictPlantilla); groups.showAllGroups(); table->reloadData();
//   groups.muestraNumJugadores(PositionGroups::kAllGroups);
class PositionGroups {
public:
    // Any value outside 0-3 names every group.
    static constexpr int kAllGroups = 9;

    void setButtons(const std::shared_ptr<platform::ui::Button>& gk,
                    const std::shared_ptr<platform::ui::Button>& df,
                    const std::shared_ptr<platform::ui::Button>& me,
                    const std::shared_ptr<platform::ui::Button>& fw);
    void setCountLabels(const std::shared_ptr<platform::ui::Label>& gk,
                        const std::shared_ptr<platform::ui::Label>& df,
                        const std::shared_ptr<platform::ui::Label>& me,
                        const std::shared_ptr<platform::ui::Label>& fw);

    // Rebuilds every shown and full list from the reply's four lists (a
    // missing key or JSON null: no rows). Switches and buttons are left alone.
    void load(const platform::foundation::Value* reply);
    // The toggle, once, on every hidden group: all shown, every switch on,
    // every button back in its normal state.
    void showAllGroups();
    // mostrarOcultarJugadores: the group named by the button's current title
    // is hidden or shown again. Returns its section, or -1 when the title names
    // none (only the selected state flips). The caller reloads its table; the
    // count labels keep what load wrote.
    int toggle(platform::ui::Button& sender);
    // "%d" of the shown list's size into the group's count label, or into all
    // four for a value outside 0-3.
    void muestraNumJugadores(int group) const;

    // Sections outside 0-3 have no rows.
    std::size_t numberOfRows(int section) const;
    const platform::foundation::Value* player(int section, std::size_t row) const;
    const PlayerList& shown(int section) const;
    const PlayerList& full(int section) const;
    // Null outside 0-3.
    PlayerList* mutableShown(int section);
    bool isShown(int section) const;

private:
    struct Group {
        PlayerList shown;
        PlayerList full;
        bool on = true;
        std::weak_ptr<platform::ui::Button> button;
        std::weak_ptr<platform::ui::Label> count;
    };
    void toggleGroup(int section, platform::ui::Button* sender);
    static bool valid(int section) { return section >= 0 && section < kPositionCount; }

    std::array<Group, kPositionCount> groups_{};
};

} // namespace zarvo::common
