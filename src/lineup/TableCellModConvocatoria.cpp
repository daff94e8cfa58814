/*
 * Creates a bare call-up editor cell; its layout builder then adds the shared row and the tick.
 */
#include "lineup/TableCellModConvocatoria.h"

namespace zarvo::lineup {

std::shared_ptr<TableCellModConvocatoria>
TableCellModConvocatoria::make(std::string reuseIdentifier) {
    return std::shared_ptr<TableCellModConvocatoria>(
        new TableCellModConvocatoria(std::move(reuseIdentifier)));
}

} // namespace zarvo::lineup
