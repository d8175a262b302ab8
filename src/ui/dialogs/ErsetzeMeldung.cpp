#include "ui/dialogs/ErsetzeMeldung.h"

#include "platform/gui/Label.h"

// The OK caption is the fixed "OK" here, as in the form.
ErsetzeMeldung::ErsetzeMeldung() : ui::ConfirmDialog(Form{374, 109, 27, 293, 18, 90, "OK"}) {
    SetTitle(ResFensterTitel());
    Meldungstext().SetText(ResMeldung());
}
