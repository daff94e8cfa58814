#pragma once

#include "common/PositionGroups.h"
#include "platform/foundation/Lifetime.h"
#include "platform/foundation/Value.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <functional>
#include <memory>

namespace zarvo::common {

// A squad's four position groups as a screen's table: one section per
// position with the rows of its shown list; the group toggles and counts are
// PositionGroups'. The screen gives the cell of a row and what a tap on it
// does; whatever else its rows mean (ticks, marks) stays its own.
//
//   // viewDidLoad, after the outlets are set: rows 111 high, the screen's
//   // cellForRow(table, path, player) and didSelectRow(path, player).
//   groups.attach(*tablaJugadores, *this, 111, &PlantillaViewController::cellForRow,
//                 &PlantillaViewController::didSelectRow);
//   groups.setButtons(btnGK, btnDF, btnME, btnFW);
//   // A group button's action:
//   groups.toggle(sender);
//   tablaJugadores->reloadData();
class GroupedPlayerTable final : public PositionGroups,
                                 public platform::ui::TableViewDataSource,
                                 public platform::ui::TableViewDelegate {
public:
    struct Rules {
        // The cell of a row; `player` is the row's record of the shown list.
        std::function<std::shared_ptr<platform::ui::TableViewCell>(
            platform::ui::TableView&, platform::ui::IndexPath, const platform::foundation::Value*)>
            cell;
        // A tapped row; `player` is null past the shown list.
        std::function<void(platform::ui::IndexPath, const platform::foundation::Value*)> select =
            nullptr;
        // A row's own height; without it every row is the table's height.
        std::function<float(platform::ui::IndexPath)> rowHeight = nullptr;
    };

    // The table as the screens set theirs up (see setUpScreenTable), with
    // this as its data source and delegate for the owner's lifetime.
    void attach(platform::ui::TableView& table, const platform::foundation::Lifetime& owner,
                float rowHeight, Rules rules);
    // The same with the owner's own member functions for the cell and the tap.
    template <typename Owner>
    void attach(platform::ui::TableView& table, Owner& owner, float rowHeight,
                std::shared_ptr<platform::ui::TableViewCell> (Owner::*cell)(
                    platform::ui::TableView&, platform::ui::IndexPath,
                    const platform::foundation::Value*),
                void (Owner::*select)(platform::ui::IndexPath,
                                      const platform::foundation::Value*) = nullptr) {
        Rules rules;
        rules.cell = [&owner, cell](platform::ui::TableView& t, platform::ui::IndexPath path,
                                    const platform::foundation::Value* player) {
            return (owner.*cell)(t, path, player);
        };
        if (select) {
            rules.select = [&owner, select](platform::ui::IndexPath path,
                                            const platform::foundation::Value* player) {
                (owner.*select)(path, player);
            };
        }
        attach(table, owner.lifetime(), rowHeight, std::move(rules));
    }

    using PositionGroups::numberOfRows;
    int numberOfSections(platform::ui::TableView&) override { return kPositionCount; }
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    std::optional<float> heightForRow(platform::ui::TableView&,
                                      platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;
    // Rows are never deleted or inserted in place.
    platform::ui::TableViewCellEditingStyle editingStyle(platform::ui::TableView&,
                                                         platform::ui::IndexPath) override {
        return platform::ui::TableViewCellEditingStyle::None;
    }

private:
    Rules rules_;
};

} // namespace zarvo::common
