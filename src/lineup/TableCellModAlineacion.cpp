/*
 * Creates a bare line-up editor cell; the layout builders then attach its labels and images.
 */
#include "lineup/TableCellModAlineacion.h"

namespace zarvo::lineup {

std::shared_ptr<TableCellModAlineacion> TableCellModAlineacion::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellModAlineacion>(
        new TableCellModAlineacion(std::move(reuseIdentifier)));
}

} // namespace zarvo::lineup
