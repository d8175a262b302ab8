#pragma once
// Writing a whole fixed-text list: the old rows of the list go, every row of the dialog is inserted in
// the order shown, and the work is committed only when every statement succeeded. On a failure the
// writes are rolled back, so the stored list is either the old one or the new one, never a half.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/dialogs/DialogLogic.h"

namespace platform::db {
class Connection;
}

namespace ui {

struct FixedTextSaveResult {
    bool ok = true;
    std::string error; // the database's message when a statement failed
};

// deleteList removes the client's rows of the list (the data layer's delete); newId gives each row
// its unique identifier.
FixedTextSaveResult SaveFixedTexts(platform::db::Connection& db, const std::string& mandant,
                                   const std::string& textName, const std::vector<DialogLogic::FixedTextRow>& rows,
                                   const std::function<void()>& deleteList, const std::function<std::string()>& newId);

} // namespace ui
