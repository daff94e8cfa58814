/*
 * Creates the cell of a finance row, whose outlets the layout fills later.
 */
#include "club/TableCellFinanzas.h"

namespace zarvo::club {

std::shared_ptr<TableCellFinanzas> TableCellFinanzas::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellFinanzas>(new TableCellFinanzas(std::move(reuseIdentifier)));
}

} // namespace zarvo::club
