#pragma once

#include "lineup/TableCellConvocatoria.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

// The 65-point row of a called-up player, laid into the cell from `top`,
// with the points in the column from `pointsX`, `pointsWidth` wide: the call-up
// view's two cell files and the editor's share it.
void addConvocatoriaRow(platform::ui::Layout& layout, TableCellConvocatoria& cell, float top,
                        float pointsX, float pointsWidth);

} // namespace zarvo::lineup
