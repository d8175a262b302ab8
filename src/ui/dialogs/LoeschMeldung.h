#pragma once
// Asks before a delete command removes the selected rows of a list.

#include "platform/LocalizedText.h"
#include "ui/dialogs/ConfirmDialog.h"

class LoeschMeldung : public ui::ConfirmDialog {
public:
    static constexpr platform::LocalizedText::Constant ResFensterTitel{"LoeschMeldung.ResFensterTitel", "Delete"};
    static constexpr platform::LocalizedText::Constant ResMeldung{"LoeschMeldung.ResMeldung",
                                                                  "Do you want to delete the selected entries?"};
    LoeschMeldung();
};
