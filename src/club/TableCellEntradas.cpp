/*
 * Creates a bare stand cell; its outlets stay null until the layout sets them.
 */
#include "club/TableCellEntradas.h"

namespace zarvo::club {

std::shared_ptr<TableCellEntradas> TableCellEntradas::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellEntradas>(new TableCellEntradas(std::move(reuseIdentifier)));
}

} // namespace zarvo::club
