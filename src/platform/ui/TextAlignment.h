/*
 * Horizontal placement choices for text, shared by views that draw it.
 */
#pragma once

namespace zarvo::platform::ui {

enum class TextAlignment { Left, Center, Right };

} // namespace zarvo::platform::ui
