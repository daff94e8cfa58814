/*
 * Creates the cell of a crest pack, with its outlets still null.
 */
#include "club/TableCellEscudos.h"

namespace zarvo::club {

std::shared_ptr<TableCellEscudos> TableCellEscudos::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellEscudos>(new TableCellEscudos(std::move(reuseIdentifier)));
}

} // namespace zarvo::club
