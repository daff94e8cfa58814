/*
 * Creates either prize row's cell; the layout decides which outlets it gets.
 */
#include "club/TableCellPremios.h"

namespace zarvo::club {

std::shared_ptr<TableCellPremios> TableCellPremios::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellPremios>(new TableCellPremios(std::move(reuseIdentifier)));
}

} // namespace zarvo::club
