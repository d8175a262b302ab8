// The personal account editor loads a stored account: for change under its own identifier, or as the
// template of a copy under the identifier the list drew for it.

#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "ledger/PersKtoBearbeiten.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

// The position (from 0) a stored code (from 1) takes in its list; none for a code without an entry.
int Position(std::int64_t code, int eintraege) {
    return code >= 1 && code <= eintraege ? static_cast<int>(code - 1) : -1;
}

// A letter field shows the first letter of its menu's entry; a code without an entry leaves it empty,
// and the field's check marks it.
void Letter(gui::TextField& feld, gui::BevelButton& pop, std::int64_t code) {
    const int i = Position(code, pop.RowCount());
    pop.SetMenuValue(i);
    feld.SetText(i >= 0 ? platform::Utf8::Left(pop.RowText(i), 1) : std::string());
}

} // namespace

bool PersKtoBearbeiten::SetzeAendern(std::int64_t konto) {
    // The row is read first: a number the client does not have (or that cannot be read) opens nothing.
    auto rs = DBInterface::DBSelPersKtoKonto(konto);
    if (!rs || rs->AtEnd())
        return false;
    Verlasse();
    {
        auto halt = TextAenderung.Setze();
        const std::string alterTitel = Title();
        SetTitle(DBInterface::DBAvailKonten() ? ResFensterTitelAendernKonto() : ResFensterTitelAendernNutzer());
        Oeffne(kAendern, alterTitel);
        KontoOK = true;
        Konto->SetReadOnly(true);
        const gui::Color rot{GlobaleDaten::Rot.red, GlobaleDaten::Rot.green, GlobaleDaten::Rot.blue};
        KontoText->SetTextColor(rot);
        Konto->SetTextColor(rot);
        Aendern = true;
        OK->SetCaption(Resourcen::ResAendern());
        OK->SetEnabled(true);
        Fuelle(*rs, true);
        PersKtoID = rs->StringValue("ID");
        FuellePanels(PersKtoID);
        DimBanking();
    }
    Testen();
    DialogHilfsroutinen::AllesSelektieren(*Art);
    Geaendert = false;
    return true;
}

bool PersKtoBearbeiten::SetzeKopieren(std::int64_t konto, const std::string& neueID) {
    auto rs = DBInterface::DBSelPersKtoKonto(konto);
    if (!rs || rs->AtEnd())
        return false;
    Verlasse();
    {
        auto halt = TextAenderung.Setze();
        Oeffne(kEinfuegen, Title());
        PersKtoID = neueID;
        FuellePanels(PersKtoID);
        Fuelle(*rs, false);
        // The banking state of the loaded choice, before the checks: the mandate date's check then finds
        // its field as the choice leaves it.
        DimBanking();
    }
    Testen();
    Konto->SetFocus();
    Geaendert = false;
    return true;
}

void PersKtoBearbeiten::Fuelle(const platform::db::RecordSet& rs, bool mitNummer) {
    if (mitNummer)
        Konto->SetText(StringUtils::PersKto2Text(rs.Int64Value("Konto")));
    Letter(*Art, *ArtPop, rs.Int64Value("KundenArt"));
    Letter(*Abrechnung, *AbrechnungPop, rs.Int64Value("AbrechnungArt"));
    // The statement kind is not among the checks of a loaded form: the load judges it here.
    AbrechnungOK = !Abrechnung->Text().empty();
    SachKto->SetText(DBInterface::DBAvailKonten() ? StringUtils::Konto2Text(rs.Int64Value("SachKonto"))
                                                  : std::string());
    TextFeld->SetText(rs.StringValue("Textfeld"));
    Anrede->SetText(rs.StringValue("KdAnrede"));
    Name->SetText(rs.StringValue("KdName"));
    Zusatz->SetText(rs.StringValue("KdZusatz"));
    Strasse->SetText(rs.StringValue("KdStrasse"));
    PLZ->SetText(rs.StringValue("KdPLZ"));
    Ort->SetText(rs.StringValue("KdOrt"));
    Land->SetText(rs.StringValue("KdLand"));
    OnlineBankingPop->SetListIndex(Position(rs.Int64Value("OnlineKonto"), OnlineBankingPop->RowCount()));
    Kontoname->SetText(rs.StringValue("KontoName"));
    KontoInhaber->SetText(rs.StringValue("KontoInhaber"));
    BLZ->SetText(rs.StringValue("KontoBLZ"));
    KtoNr->SetText(rs.StringValue("KontoNummer"));
    MandatsID->SetText(rs.StringValue("MandatsID"));
    std::string datum;
    if (const auto d = rs.DateValue("MandatsDatum"))
        datum = StringUtils::Date2Text(Date(d->year, d->month, d->day));
    MandatsDatum->SetText(datum);
    MandatsArtPop->SetListIndex(Position(rs.Int64Value("MandatsArt"), MandatsArtPop->RowCount()));
    Telefon->SetText(rs.StringValue("KdTelefon"));
    Mobil->SetText(rs.StringValue("KdMobil"));
    Fax->SetText(rs.StringValue("KdFax"));
    Mail->SetText(rs.StringValue("KdMail"));
    Web->SetText(rs.StringValue("KdWeb"));
    Mahnung1->SetText(StringUtils::Zahl2Text(rs.Int64Value("MahnungTage1")));
    Mahnung2->SetText(StringUtils::Zahl2Text(rs.Int64Value("MahnungTage2")));
    Mahnung3->SetText(StringUtils::Zahl2Text(rs.Int64Value("MahnungTage3")));
}
