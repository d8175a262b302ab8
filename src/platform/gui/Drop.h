#pragma once
// Controls that take what the user drags onto them from other programs: texts, pictures and files.
// A drag that carries a list of addresses gives the files among them as files and every other address
// as text, so that a file manager's files arrive as files and a browser's links as text.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform::gui {

class Control;

struct DropItem {
    std::vector<std::string> texts;
    std::vector<std::filesystem::path> files;
    bool picture = false;
};

namespace Drop {

// Makes the control a drop target for text, pictures and files of any type; the handler runs for each
// drop. Registering again replaces the handler.
void Accept(Control& control, std::function<void(const DropItem&)> onDrop);
// Hands an item to the control as a drop would (window tests); false when the control takes no drops.
bool Deliver(Control& control, const DropItem& item);

} // namespace Drop
} // namespace platform::gui
