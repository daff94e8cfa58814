/*
 * Creates a cell for the score history, passing the reuse identifier on, and returns it as a
 * shared pointer.
 */
#include "matches/TableCellHcoPuntuaciones.h"

namespace zarvo::matches {

std::shared_ptr<TableCellHcoPuntuaciones>
TableCellHcoPuntuaciones::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellHcoPuntuaciones>(
        new TableCellHcoPuntuaciones(std::move(reuseIdentifier)));
}

} // namespace zarvo::matches
