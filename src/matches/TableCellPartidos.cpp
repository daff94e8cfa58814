/*
 * Creates a rival's cell with the given reuse identifier and shares its ownership.
 */
#include "matches/TableCellPartidos.h"

namespace zarvo::matches {

std::shared_ptr<TableCellPartidos> TableCellPartidos::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellPartidos>(new TableCellPartidos(std::move(reuseIdentifier)));
}

} // namespace zarvo::matches
