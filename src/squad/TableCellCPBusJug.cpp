/*
 * Allocates a search-result cell, moves the reuse identifier into it and returns shared ownership.
 */
#include "squad/TableCellCPBusJug.h"

namespace zarvo::squad {

std::shared_ptr<TableCellCPBusJug> TableCellCPBusJug::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellCPBusJug>(new TableCellCPBusJug(std::move(reuseIdentifier)));
}

} // namespace zarvo::squad
