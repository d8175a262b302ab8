#include "ui/dialogs/LoeschMeldung.h"

#include "platform/gui/Label.h"

// The OK caption is the fixed "OK" here, as in the form.
LoeschMeldung::LoeschMeldung() : ui::ConfirmDialog(Form{374, 109, 27, 293, 18, 90, "OK"}) {
    SetTitle(ResFensterTitel());
    Meldungstext().SetText(ResMeldung());
}
