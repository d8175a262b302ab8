#pragma once
#include <functional>
#include <string>

#include "platform/gui/Control.h"

namespace platform::gui {

// A pop-up menu (drop-down list) of text rows. Rows count from 0; -1 is no row.
class PopupMenu : public Control {
public:
    PopupMenu();
    void AddRow(const std::string& text, Tag tag = {});
    void InsertRow(int index, const std::string& text, Tag tag = {});
    void RemoveRow(int index);
    void RemoveAllRows();
    int RowCount() const;
    std::string RowText(int index) const;
    Tag RowTag(int index) const;
    void SetRowTag(int index, Tag tag);
    int ListIndex() const;
    // Fires OnChange when the index changes, also when code sets it.
    void SetListIndex(int index);
    std::string Text() const;

    std::function<void()> OnChange;
    // The pointer enters the control.
    std::function<void()> OnMouseEnter;
};

} // namespace platform::gui
