#include "ui/dialogs/LoeschMeldung.h"

#include "platform/gui/Label.h"

// The OK caption is the fixed "OK" here, as in the form. The message label is as wide as the form's
// but starts level with the icon and takes two lines, because at the distributions' text sizes the
// question does not fit on one.
LoeschMeldung::LoeschMeldung() : ui::ConfirmDialog(Form{374, 109, 20, 293, 45, 90, "OK"}) {
    SetTitle(ResFensterTitel());
    Meldungstext().SetText(ResMeldung());
}
