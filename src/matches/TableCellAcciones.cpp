/*
 * Allocates the row cell, moving the reuse identifier into it, and returns it under shared
 * ownership.
 */
#include "matches/TableCellAcciones.h"

namespace zarvo::matches {

std::shared_ptr<TableCellAcciones> TableCellAcciones::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellAcciones>(new TableCellAcciones(std::move(reuseIdentifier)));
}

} // namespace zarvo::matches
