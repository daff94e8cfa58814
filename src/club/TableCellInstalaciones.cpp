/*
 * Creates the one cell class that serves each row kind of the facilities screen.
 */
#include "club/TableCellInstalaciones.h"

namespace zarvo::club {

std::shared_ptr<TableCellInstalaciones> TableCellInstalaciones::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellInstalaciones>(
        new TableCellInstalaciones(std::move(reuseIdentifier)));
}

} // namespace zarvo::club
