#pragma once

#include "platform/drawing/Drawing.h"

namespace zarvo::platform::render {

// This renderer as the drawing backend: what the client program gets from
// the library it opens, and what programs that link the renderer in hand
// to drawing::setBackend (Renderer::installHooks does).
drawing::Backend& renderBackend();

} // namespace zarvo::platform::render
