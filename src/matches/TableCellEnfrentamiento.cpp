/*
 * Creates the squad table's cell from a reuse identifier, which is moved in, and returns it
 * already shared.
 */
#include "matches/TableCellEnfrentamiento.h"

namespace zarvo::matches {

std::shared_ptr<TableCellEnfrentamiento>
TableCellEnfrentamiento::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellEnfrentamiento>(
        new TableCellEnfrentamiento(std::move(reuseIdentifier)));
}

} // namespace zarvo::matches
