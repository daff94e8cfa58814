#pragma once

#include <filesystem>

namespace zarvo::platform::ui {
class View;
class Window;
} // namespace zarvo::platform::ui

namespace zarvo::platform::render {

// Renders the window (status strip included) and saves it as a 320 x 480 PNG.
// Needs no display. False when the picture could not be made or written.
bool writeScreenshot(const ui::Window& window, const std::filesystem::path& path);
// One view tree, at its own size (its frame origin ignored), on black.
bool writeScreenshot(const ui::View& view, const std::filesystem::path& path);

} // namespace zarvo::platform::render
