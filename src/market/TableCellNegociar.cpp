/*
 * Makes the seller's cell under shared ownership, moving the reuse identifier into it.
 */
#include "market/TableCellNegociar.h"

namespace zarvo::market {

std::shared_ptr<TableCellNegociar> TableCellNegociar::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellNegociar>(new TableCellNegociar(std::move(reuseIdentifier)));
}

} // namespace zarvo::market
