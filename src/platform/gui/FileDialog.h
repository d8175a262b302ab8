#pragma once
// The desktop's file dialogs: open a file, save a file, choose a folder. Each returns the chosen path,
// or nothing when the user cancelled. Window tests answer them through a responder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::gui::FileDialog {

// One entry of the type list: a name and its patterns ("*.rsd", "*.txt").
struct Filter {
    std::string name;
    std::vector<std::string> patterns;
};

enum class Kind { Open, Save, Folder };

struct Request {
    Kind kind = Kind::Open;
    std::string title;
    std::string suggestedName;
    std::vector<Filter> filters;
    std::filesystem::path initialFolder;
};

std::optional<std::filesystem::path> OpenFile(const std::string& title, const std::vector<Filter>& filters = {},
                                              const std::filesystem::path& initialFolder = {});
// Asks before a file is overwritten.
std::optional<std::filesystem::path> SaveFile(const std::string& title, const std::string& suggestedName,
                                              const std::vector<Filter>& filters = {},
                                              const std::filesystem::path& initialFolder = {});
std::optional<std::filesystem::path> SelectFolder(const std::string& title,
                                                  const std::filesystem::path& initialFolder = {});

// Test hook: while set, the dialogs answer with what the responder returns and show nothing.
void SetResponder(std::function<std::optional<std::filesystem::path>(const Request&)> responder);

} // namespace platform::gui::FileDialog
