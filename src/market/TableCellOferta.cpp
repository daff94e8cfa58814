/*
 * Makes the offer cell under shared ownership, moving the reuse identifier into it.
 */
#include "market/TableCellOferta.h"

namespace zarvo::market {

std::shared_ptr<TableCellOferta> TableCellOferta::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellOferta>(new TableCellOferta(std::move(reuseIdentifier)));
}

} // namespace zarvo::market
