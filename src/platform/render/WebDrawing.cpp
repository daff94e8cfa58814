#include "platform/render/ControlDrawing.h"

namespace zarvo::platform::render {

bool drawWebParts(Renderer&, const ui::View&, Canvas&, ui::Rect) { return false; }

} // namespace zarvo::platform::render
