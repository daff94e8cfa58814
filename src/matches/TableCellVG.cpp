/*
 * Allocates an equipment row's cell and returns it with shared ownership.
 */
#include "matches/TableCellVG.h"

namespace zarvo::matches {

std::shared_ptr<TableCellVG> TableCellVG::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellVG>(new TableCellVG(std::move(reuseIdentifier)));
}

} // namespace zarvo::matches
