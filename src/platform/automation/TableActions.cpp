/*
 * Carries out a tap on a table row or a drag of a row to another place, and reports failures as
 * readable text. Both first resolve the target to a visible table. The tap then checks the
 * indexes, scrolls, lays out and hit-tests, in that order, since each step needs the geometry the
 * one before it leaves.
 */
#include "platform/automation/TableActions.h"

#include "platform/automation/ViewQuery.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include <string>

namespace zarvo::platform::automation {

namespace {

std::shared_ptr<ui::TableView> findTable(const ui::Window& window, std::string_view target,
                                         std::string& error) {
    auto view = findView(window, target);
    if (!view) {
        error = notFoundReason(window, target);
        return nullptr;
    }
    // Only the front-most match is tried: if the target names a label in front of a table, this
    // cast fails and the table is not looked for.
    auto table = std::dynamic_pointer_cast<ui::TableView>(view);
    if (!table) {
        error = describe(*view) + " is not a table";
        return nullptr;
    }
    if (!isVisible(*table)) {
        error = describe(*table) + " is not visible: " + invisibleReason(*table);
        return nullptr;
    }
    return table;
}

std::string rowName(int section, int row) {
    return "row " + std::to_string(row) + " in section " + std::to_string(section);
}

} // namespace

ActionResult tapRow(ui::Window& window, std::string_view tableTarget, int section, int row) {
    std::string error;
    auto table = findTable(window, tableTarget, error);
    if (!table) {
        return ActionResult::failure(error);
    }
    const ui::IndexPath path{section, row};
    const int sections = table->numberOfSections();
    // The section is tested before numberOfRows gets it, and the message repeats that test. With 2
    // sections, section 5 reports only the section count.
    if (section < 0 || section >= sections || row < 0 || row >= table->numberOfRows(section)) {
        return ActionResult::failure(
            describe(*table) + " has no " + rowName(section, row) + " (it has " +
            std::to_string(sections) + " sections" +
            (section >= 0 && section < sections
                 ? ", " + std::to_string(table->numberOfRows(section)) + " rows there"
                 : std::string()) +
            ")");
    }
    // Off screen: a person drags the row into view first (the least move).
    const ui::Rect r = table->rectForRow(path);
    const ui::Rect shown = table->bounds();
    if ((r.y() < shown.y() || r.maxY() > shown.maxY()) && table->scrollEnabled()) {
        // A row above the shown part, or at least as tall as it, is aligned at its top, others at
        // their bottom. With 100 to 500 shown and a row at 520 to 564, y is 564 - 400 = 164, a
        // scroll of 64.
        const float y =
            r.y() < shown.y() || r.height() >= shown.height() ? r.y() : r.maxY() - shown.height();
        table->userScroll(0, y - shown.y());
    }
    // The cells of the rows now in view come from the table's layout.
    table->layoutIfNeeded();
    auto cell = table->cellForRow(path);
    if (!cell) {
        return ActionResult::failure(describe(*table) + " shows no cell for " +
                                     rowName(section, row));
    }
    // A point of the row that is the row's own, not a control's in it.
    const ui::Rect b = cell->bounds();
    // Centre first, then nearer the edges: 100, 30, 170, 6 and 194 in a cell 200 wide. A point
    // where another view answers the hit test is passed over.
    for (float fx : {0.5f, 0.15f, 0.85f, 0.03f, 0.97f}) {
        const ui::Point windowPoint =
            cell->convertPoint({b.x() + b.width() * fx, b.midY()}, nullptr);
        if (window.hitTest(windowPoint) == cell) {
            ui::ViewPtr keep = cell;
            const ui::Point local = window.alertLayer()->convertPoint(windowPoint, cell.get());
            cell->touchBegan(local);
            cell->touchEnded(local);
            return ActionResult::success();
        }
    }
    // Covered, locked or out of reach: the tap says why.
    return tapView(window, cell);
}

ActionResult moveRow(ui::Window& window, std::string_view tableTarget, int fromSection, int fromRow,
                     int toSection, int toRow) {
    std::string error;
    auto table = findTable(window, tableTarget, error);
    if (!table) {
        return ActionResult::failure(error);
    }
    std::string why;
    // The indexes go in unchecked; userMoveRow judges them and supplies the reason.
    if (!table->userMoveRow({fromSection, fromRow}, {toSection, toRow}, &why)) {
        return ActionResult::failure(describe(*table) + ": " + why);
    }
    return ActionResult::success();
}

} // namespace zarvo::platform::automation
