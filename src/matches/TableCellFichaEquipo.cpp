/*
 * Makes the one cell class that all the team card's rows use, told apart by reuse identifier.
 */
#include "matches/TableCellFichaEquipo.h"

namespace zarvo::matches {

std::shared_ptr<TableCellFichaEquipo> TableCellFichaEquipo::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellFichaEquipo>(
        new TableCellFichaEquipo(std::move(reuseIdentifier)));
}

} // namespace zarvo::matches
