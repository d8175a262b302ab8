#pragma once
// Asks before a stored entry of the same text is replaced.

#include "platform/LocalizedText.h"
#include "ui/dialogs/ConfirmDialog.h"

class ErsetzeMeldung : public ui::ConfirmDialog {
public:
    static constexpr platform::LocalizedText::Constant ResFensterTitel{"ErsetzeMeldung.ResFensterTitel", "Replace"};
    static constexpr platform::LocalizedText::Constant ResMeldung{"ErsetzeMeldung.ResMeldung",
                                                                  "Do you want to replace the existing entry?"};
    ErsetzeMeldung();
};
