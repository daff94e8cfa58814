/*
 * Creates the cell class shared by the receipts table's header, stand and totals rows, under
 * shared ownership.
 */
#include "matches/TableCellRecaudaciones.h"

namespace zarvo::matches {

std::shared_ptr<TableCellRecaudaciones> TableCellRecaudaciones::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellRecaudaciones>(
        new TableCellRecaudaciones(std::move(reuseIdentifier)));
}

} // namespace zarvo::matches
