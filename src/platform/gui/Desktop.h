#pragma once
// Handing addresses and documents to the desktop's default applications. The path or address is passed
// as one argument to the desktop's opener; no shell sees it.

#include <filesystem>
#include <functional>
#include <string>

namespace platform::gui::Desktop {

// Opens a web address, a mailto: address or any other URI with the desktop's default application.
bool OpenURL(const std::string& uri);
// Opens a document with the application the desktop associates with its type.
bool OpenFile(const std::filesystem::path& path);

// Test hook: while set, the URIs go to the function instead of the desktop.
void SetOpener(std::function<bool(const std::string& uri)> opener);

} // namespace platform::gui::Desktop
