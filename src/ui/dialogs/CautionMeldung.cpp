#include "ui/dialogs/CautionMeldung.h"

#include "core/Resourcen.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"

CautionMeldung::CautionMeldung() : ui::ConfirmDialog(Form{412, 158, 20, 331, 85, 100, Resourcen::ResOK()}) {
    SetTitle(ResFensterTitel());
    Meldungstext().SetText("Meldung");
}

void CautionMeldung::SetzeWert(const std::string& meldung) {
    Meldungstext().SetText(ui::MessageLines(meldung));
}

void CautionMeldung::SetzeWert(const std::string& meldung, const std::string& titel) {
    SetTitle(titel);
    Meldungstext().SetText(ui::MessageLines(meldung));
}

void CautionMeldung::SetzeWert(const std::string& meldung, const std::string& titel, const std::string& okText,
                               const std::string& abbrechenText) {
    SetTitle(titel);
    Meldungstext().SetText(ui::MessageLines(meldung));
    OK().SetCaption(okText);
    Abbrechen().SetCaption(abbrechenText);
}
