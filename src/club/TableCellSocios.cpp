/*
 * Builds the cell on the heap and hands it out under shared ownership.
 */
#include "club/TableCellSocios.h"

namespace zarvo::club {

std::shared_ptr<TableCellSocios> TableCellSocios::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellSocios>(new TableCellSocios(std::move(reuseIdentifier)));
}

} // namespace zarvo::club
