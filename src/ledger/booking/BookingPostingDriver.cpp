#include "ledger/booking/BookingPostingDriver.h"

#include <exception>
#include <type_traits>
#include <utility>

#include "core/Berechnungen.h"
#include "core/DBInterfaceStammdaten.h"
#include "core/Date.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/MandantSperre.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "core/Widerrufen.h"
#include "core/WriteAction.h"
#include "core/ZeitUtils.h"
#include "ledger/BuchenTexte.h"
#include "ledger/booking/BookingBankWriteBack.h"
#include "ledger/booking/BookingEntryForm.h"
#include "ledger/booking/BookingSideModes.h"
#include "platform/Utf8.h"
#include "ui/DialogHilfsroutinenNummern.h"
#include "ui/helpers/DialogHilfsroutinen.h"
#include "ui/helpers/HelperLogic.h"

namespace Utf8 = platform::Utf8;
using platform::db::Connection;
using platform::db::DateTime;
using platform::db::Record;
using F_ = BookingEntryForm::Feld;
using K_ = BookingEntryForm::Knopf;
using M_ = BookingEntryForm::Menue;

namespace {

constexpr std::int64_t kKeinPersKonto = 100000;
constexpr std::int64_t kKeineKostStelle = 1000000000;
const DateTime kKeinDatum{1715, 1, 1};

DateTime Datum(const std::string& text) {
    const auto d = StringUtils::Text2Date(text);
    if (!d || d->IstKeinDatum())
        return kKeinDatum;
    return DateTime{static_cast<int>(d->Year), static_cast<int>(d->Month), static_cast<int>(d->Day)};
}

std::int64_t KostStellAnzahl() {
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetKostStellAnzahl() : 3;
}

// A failure inside the transaction: its message; the scope rolls everything back.
struct Abbruch {
    std::string meldung;
};

} // namespace

// What every row of one posting shares, read from the form once before the transaction.
struct BookingPostingDriver::Kopf {
    std::int64_t monat = 0;
    DateTime belegDatum = kKeinDatum;
    std::string belegNummer;
    bool belegAutomatisch = false;
    // The service columns of the net rows.
    bool leistung = false;
    std::string leistungName, objektText, einheitText;
    DateTime leistVon = kKeinDatum, leistBis = kKeinDatum;
    double leistAnzahl = 0;
    std::string anhangAbs, anhangShell;
    // The captured value of the service.
    bool wert = false;
    DateTime wertVon = kKeinDatum, wertBis = kKeinDatum;
    double wertAnzahl = 0;
    bool initialWert = false;
    bool steuerSchl = false; // the tax-key field holds a text: the values' net amount is gross less tax
    std::string text;
    bool mehrfach = false;
};

// One posting inside its transaction.
class BookingPostingDriver::Lauf {
public:
    Lauf(Connection& db, const Kopf& kopf, BookingEntryForm& form) : db_(db), kopf_(kopf), form_(form) {}

    std::int64_t buchNummer = 0;
    std::string belegNummer;
    std::vector<std::string> widerruf;

    void Nummern() {
        // The client's lock first: the year's highest number is read only once no other workstation can
        // still be writing one.
        if (!MandantSperre::Sperre(db_, GlobaleDaten::Mandant))
            throw Abbruch{db_.Error() ? db_.ErrorMessage() : BuchenTexte::ResNummernSperre()};
        const auto gesperrt = GesperrtesJahr();
        if (gesperrt && GlobaleDaten::BuchungsJahr <= *gesperrt)
            throw Abbruch{
                StringUtils::ErsetzeText(BuchenTexte::ResJahrGesperrt(), std::to_string(GlobaleDaten::BuchungsJahr))};
        const auto nummer =
            DialogHilfsroutinen::DrawBookingNumber(db_, GlobaleDaten::Mandant, GlobaleDaten::BuchungsJahr);
        if (!nummer)
            throw Fehler();
        buchNummer = *nummer;
        belegNummer = kopf_.belegNummer;
        if (kopf_.belegAutomatisch) {
            // The number shown was only a proposal: another workstation may have used it since.
            for (int versuch = 0; versuch < 1000; ++versuch) {
                const auto vergeben = DialogHilfsroutinen::VoucherNumberTaken(db_, GlobaleDaten::Mandant,
                                                                              GlobaleDaten::BuchungsJahr, belegNummer);
                if (!vergeben)
                    throw Fehler();
                if (!*vergeben && !belegNummer.empty())
                    return;
                // The next free one: after the year's highest, or after this one where rows outside the
                // months 1 to 12 hold it.
                const auto frei =
                    DialogHilfsroutinen::DrawVoucherNumber(db_, GlobaleDaten::Mandant, GlobaleDaten::BuchungsJahr);
                if (!frei)
                    throw Fehler();
                belegNummer = *frei == belegNummer ? std::to_string(StringUtils::Val(belegNummer) + 1) : *frei;
            }
            throw Abbruch{BuchenTexte::ResNummernSperre()};
        }
    }

    void Leistungsspalten() {
        if (!kopf_.leistung)
            return;
        objektID_ = Geprueft([&] { return Hilfsroutinen::GetObjektID(StringUtils::Text2Objekt(kopf_.objektText)); });
        if (objektID_.empty() && !kopf_.objektText.empty())
            throw Abbruch{StringUtils::ErsetzeText(BuchenTexte::ResObjektFehlt(), kopf_.objektText)};
        einheitID_ =
            Geprueft([&] { return Hilfsroutinen::GetEinheitenID(StringUtils::Text2Einheit(kopf_.einheitText)); });
        if (einheitID_.empty() && !kopf_.einheitText.empty())
            throw Abbruch{StringUtils::ErsetzeText(BuchenTexte::ResEinheitFehlt(), kopf_.einheitText)};
    }

    void Zeile(const BookingPostingDriver::Zeile& z) {
        const auto soll = Aufloesen(z.soll, z.sollKost);
        const auto haben = Aufloesen(z.haben, z.habenKost);
        const std::string netto = NettoBuchung(z, soll, haben);
        const std::string steuer = SteuerBuchung(z, soll, haben);
        const std::string opSoll = OPBuchung(z.soll, z.haben, z.habenKost, z.brutto, 0, z.text);
        const std::string opHaben = OPBuchung(z.haben, z.soll, z.sollKost, 0, z.brutto, z.text);
        widerruf.push_back(Widerrufen::JournalEintrag(netto, steuer, opSoll, opHaben));
        if (kopf_.mehrfach)
            LeistungEinfuegen(z.brutto, z.steuer, z.soll, z.haben);
    }

    // The service value of the plain and split modes, once for the whole posting.
    void LeistungEinfuegen(std::int64_t brutto, std::int64_t steuer, const std::string& soll,
                           const std::string& haben) {
        if (!kopf_.wert)
            return;
        if (art_ == Art::Offen)
            art_ = Geprueft([&] {
                if (DBInterface::DBAvailKostenName(kopf_.leistungName))
                    return Art::Kosten;
                if (DBInterface::DBAvailZaehlerName(kopf_.leistungName))
                    return Art::Zaehler;
                if (DBInterface::DBAvailZahlungenName(kopf_.leistungName))
                    return Art::Zahlung;
                return Art::Keine;
            });
        if (art_ == Art::Keine)
            return;
        const std::string objektID = Geprueft([&] { return form_.CalcObjektID(soll, haben); });
        Record r;
        const std::string id = NeueID();
        r.SetText("ID", id);
        r.SetText("Mandant", GlobaleDaten::Mandant);
        const std::int64_t netto = kopf_.steuerSchl ? brutto - steuer : brutto;
        std::string tabelle;
        std::array<std::string, 3> felder;
        switch (art_) {
        case Art::Kosten:
            Debug::SchreibeDebug("Kosten einfuegen");
            tabelle = "KostenWerte";
            r.SetText("KostenID", Geprueft([&] { return Hilfsroutinen::GetKostenID(kopf_.leistungName); }));
            felder[0] = id;
            break;
        case Art::Zaehler:
            Debug::SchreibeDebug(" ZaehlerStaende bearbeiten");
            tabelle = "ZaehlerStaende";
            r.SetText("ZaehlerID", Geprueft([&] { return Hilfsroutinen::GetZaehlerID(kopf_.leistungName); }));
            felder[1] = id;
            break;
        default:
            Debug::SchreibeDebug("ZahlungBetrag bearbeiten");
            tabelle = "ZahlungBetraege";
            r.SetText("ZahlungID", Geprueft([&] { return Hilfsroutinen::GetZahlungenID(kopf_.leistungName); }));
            felder[2] = id;
            break;
        }
        r.SetText("ObjektID", objektID);
        r.SetBoolean("Aenderbar", false);
        r.SetInteger("Netto", netto);
        r.SetInteger("Brutto", brutto);
        if (art_ == Art::Zaehler) {
            r.SetBoolean("InitialWert", kopf_.initialWert);
            r.SetDouble("Stand", kopf_.wertAnzahl);
            r.SetDate("Datum", kopf_.wertBis);
        } else {
            r.SetDate("DatumVon", kopf_.wertVon);
            r.SetDate("DatumBis", kopf_.wertBis);
            if (art_ == Art::Kosten)
                r.SetDouble("Anzahl", kopf_.wertAnzahl);
        }
        r.SetText("Textfeld", kopf_.text);
        Einfuegen(tabelle, r);
        Debug::SchreibeDebug("Schliesse  " + tabelle);
        if (!widerruf.empty())
            widerruf.back() += ";" + felder[0] + ";" + felder[1] + ";" + felder[2];
    }

    // Every account the rows moved, each once.
    void Veraltet() {
        for (std::int64_t konto : sach_)
            Geprueft([&] {
                Berechnungen::SetzeSachDirty(konto);
                return true;
            });
        for (std::int64_t konto : pers_)
            Geprueft([&] {
                Berechnungen::SetzePersDirty(konto);
                return true;
            });
    }

private:
    enum class Art { Offen, Keine, Kosten, Zaehler, Zahlung };

    Abbruch Fehler() const {
        Debug::DBErrorDebug(db_);
        return Abbruch{db_.ErrorMessage()};
    }

    // Runs a routine that reads or writes without answering whether it worked; a statement that failed
    // meanwhile ends the posting.
    template <class Fn> std::invoke_result_t<Fn&> Geprueft(Fn&& fn) {
        const auto vorher = db_.FailedStatements();
        auto ergebnis = fn();
        if (db_.FailedStatements() != vorher)
            throw Abbruch{db_.Error() ? db_.ErrorMessage() : BuchenTexte::ResSchrittFehler()};
        return ergebnis;
    }

    std::optional<std::int64_t> GesperrtesJahr() {
        auto rs = db_.Select("SELECT Wert FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = 1",
                             {GlobaleDaten::Mandant, "SperrZeitraum"});
        if (!rs)
            throw Fehler();
        if (rs->AtEnd())
            return std::nullopt;
        return StringUtils::Val(rs->StringValue("Wert"));
    }

    std::string NeueID() {
        // By the connection's own kind: a server's shared counter, never the local one.
        return Hilfsroutinen::DrawUniqueID(db_, db_.kind(), GlobaleDaten::LastUniqueID);
    }

    void Einfuegen(const std::string& tabelle, const Record& r) {
        if (!db_.InsertRecord(tabelle, r))
            throw Fehler();
    }

    // Ledger account, personal account and cost centre of a side, read again from the client's master
    // data; a code no longer there ends the posting.
    BookingPostingDriver::Seite Aufloesen(const std::string& konto, const std::string& kost) {
        const std::string schluessel = konto + "\t" + kost;
        if (auto it = seiten_.find(schluessel); it != seiten_.end())
            return it->second;
        BookingPostingDriver::Seite s{10000, kKeinPersKonto, kKeineKostStelle};
        const std::int64_t nummer = StringUtils::Val(konto);
        if (Utf8::Length(konto) == 4) {
            auto rs = db_.Select("SELECT Konto FROM Konten WHERE Mandant = ? AND Konto = ?",
                                 {GlobaleDaten::Mandant, static_cast<long long>(nummer)});
            if (!rs)
                throw Fehler();
            if (rs->AtEnd())
                throw Abbruch{StringUtils::ErsetzeText(BuchenTexte::ResKontoFehlt(), konto)};
            s.sach = nummer;
            if (!kost.empty() && Utf8::Length(kost) == KostStellAnzahl()) {
                const std::int64_t k = StringUtils::Text2KostStell(kost);
                auto ks = db_.Select("SELECT Kostenstelle FROM Kostenstellen WHERE Mandant = ? AND Kostenstelle = ?",
                                     {GlobaleDaten::Mandant, static_cast<long long>(k)});
                if (!ks)
                    throw Fehler();
                if (ks->AtEnd())
                    throw Abbruch{StringUtils::ErsetzeText(BuchenTexte::ResKostStellFehlt(), kost)};
                s.kost = k;
            }
        } else {
            auto rs = db_.Select("SELECT SachKonto FROM Personenkonten WHERE Mandant = ? AND Konto = ?",
                                 {GlobaleDaten::Mandant, static_cast<long long>(nummer)});
            if (!rs)
                throw Fehler();
            if (rs->AtEnd())
                throw Abbruch{StringUtils::ErsetzeText(BuchenTexte::ResKontoFehlt(), konto)};
            s.sach = rs->Int64Value("SachKonto");
            s.pers = nummer;
        }
        seiten_.emplace(schluessel, s);
        return s;
    }

    std::int64_t SteuerKonto(const std::string& schluessel) {
        if (auto it = steuerKonten_.find(schluessel); it != steuerKonten_.end())
            return it->second;
        auto rs = db_.Select("SELECT Konto FROM SteuerSchluessel WHERE Mandant = ? AND Schluessel = ?",
                             {GlobaleDaten::Mandant, schluessel});
        if (!rs)
            throw Fehler();
        if (rs->AtEnd())
            throw Abbruch{StringUtils::ErsetzeText(BuchenTexte::ResSteuerSchlFehlt(), schluessel)};
        const std::int64_t konto = rs->Int64Value("Konto");
        steuerKonten_.emplace(schluessel, konto);
        return konto;
    }

    void Kopfspalten(Record& r, const std::string& id) {
        r.SetText("ID", id);
        r.SetText("Mandant", GlobaleDaten::Mandant);
        r.SetInteger("BuchungsJahr", GlobaleDaten::BuchungsJahr);
        r.SetInteger("BuchungsMonat", kopf_.monat);
        r.SetDate("BelegDatum", kopf_.belegDatum);
        r.SetText("BelegNummer", belegNummer);
    }

    void Seiten(Record& r, const BookingPostingDriver::Seite& soll, const BookingPostingDriver::Seite& haben) {
        r.SetInteger("Soll", soll.sach);
        r.SetInteger("SollPers", soll.pers);
        r.SetInteger("SollKstSt", soll.kost);
        r.SetInteger("Haben", haben.sach);
        r.SetInteger("HabenPers", haben.pers);
        r.SetInteger("HabenKstSt", haben.kost);
        for (const auto* s : {&soll, &haben}) {
            sach_.insert(s->sach);
            if (s->pers != kKeinPersKonto)
                pers_.insert(s->pers);
        }
    }

    std::string NettoBuchung(const BookingPostingDriver::Zeile& z, const BookingPostingDriver::Seite& soll,
                             const BookingPostingDriver::Seite& haben) {
        Record r;
        const std::string id = NeueID();
        Kopfspalten(r, id);
        r.SetInteger("BuchNummer", buchNummer);
        Seiten(r, soll, haben);
        r.SetBoolean("OPAnteil", Utf8::Length(z.soll) == 5 || Utf8::Length(z.haben) == 5);
        const bool steuer = !z.schluessel.empty();
        r.SetBoolean("SteuerAnteil", steuer && !z.splitt);
        r.SetInteger("BruttoBetrag", z.brutto);
        r.SetInteger("Betrag", steuer ? z.brutto - z.steuer : z.brutto);
        r.SetBoolean("Storniert", false);
        r.SetBoolean("SteuerBuchung", false);
        r.SetBoolean("KeloExportiert", false);
        r.SetBoolean("DatevExportiert", false);
        if (kopf_.leistung) {
            r.SetText("Leistung", kopf_.leistungName);
            r.SetText("LeistObjektID", objektID_);
            r.SetText("LeistEinheitID", einheitID_);
            r.SetDate("LeistVon", kopf_.leistVon);
            r.SetDate("LeistBis", kopf_.leistBis);
            r.SetDouble("LeistAnzahl", kopf_.leistAnzahl);
        } else {
            OhneLeistung(r);
        }
        r.SetText("Textfeld", z.text);
        r.SetText("AnhangPfadAbs", kopf_.anhangAbs);
        r.SetText("AnhangPfadShell", kopf_.anhangShell);
        Debug::SchreibeDebug("Schreibe Nettobuchung");
        Einfuegen("Buchungen", r);
        Debug::SchreibeDebug("Schliesse Nettobuchung");
        return id;
    }

    static void OhneLeistung(Record& r) {
        r.SetText("Leistung", "");
        r.SetText("LeistObjektID", "");
        r.SetText("LeistEinheitID", "");
        r.SetDate("LeistVon", kKeinDatum);
        r.SetDate("LeistBis", kKeinDatum);
        r.SetDouble("LeistAnzahl", 0.0);
    }

    std::string SteuerBuchung(const BookingPostingDriver::Zeile& z, BookingPostingDriver::Seite soll,
                              BookingPostingDriver::Seite haben) {
        if (z.schluessel.empty())
            return "0";
        const std::int64_t steuerKonto = SteuerKonto(z.schluessel);
        BookingPostingDriver::Seite& netto = z.nettoSoll ? soll : haben;
        netto.sach = steuerKonto;
        netto.kost = kKeineKostStelle;
        Record r;
        const std::string id = NeueID();
        Kopfspalten(r, id);
        r.SetInteger("BuchNummer", buchNummer);
        Seiten(r, soll, haben);
        r.SetInteger("BruttoBetrag", 0);
        r.SetInteger("Betrag", z.steuer);
        r.SetBoolean("OPAnteil", false);
        r.SetBoolean("SteuerAnteil", false);
        r.SetBoolean("Storniert", false);
        r.SetBoolean("KeloExportiert", false);
        r.SetBoolean("DatevExportiert", false);
        r.SetBoolean("SteuerBuchung", true);
        OhneLeistung(r);
        r.SetText("Textfeld",
                  Utf8::Left(StringUtils::ErsetzeText(Resourcen::ResSteuerBuchung(), z.schluessel, z.text), 250));
        r.SetText("AnhangPfadAbs", kopf_.anhangAbs);
        r.SetText("AnhangPfadShell", kopf_.anhangShell);
        Debug::SchreibeDebug("Schreibe SteuerBuchung");
        Einfuegen("Buchungen", r);
        Debug::SchreibeDebug("Schliesse SteuerBuchung");
        return id;
    }

    std::string OPBuchung(const std::string& persKonto, const std::string& gegenKonto, const std::string& gegenKost,
                          std::int64_t soll, std::int64_t haben, const std::string& text) {
        if (Utf8::Length(persKonto) != 5)
            return "0";
        Record r;
        const std::string id = NeueID();
        Kopfspalten(r, id);
        const std::int64_t kunde = StringUtils::Val(persKonto);
        const std::int64_t sach = StringUtils::Val(gegenKonto);
        r.SetInteger("KundenNr", kunde);
        r.SetInteger("SachKonto", sach);
        r.SetInteger("SachKstSt", StringUtils::Text2KostStell(gegenKost));
        r.SetInteger("Soll", soll);
        r.SetInteger("Haben", haben);
        r.SetInteger("AusgleichsNr", 0);
        r.SetBoolean("Uebergeben", false);
        r.SetDate("AusgleichsDatum", kKeinDatum);
        r.SetText("Textfeld", text);
        pers_.insert(kunde);
        sach_.insert(sach);
        Debug::SchreibeDebug("Schreibe OPBuchung");
        Einfuegen("OP", r);
        Debug::SchreibeDebug("Schliesse OPBuchung");
        return id;
    }

    Connection& db_;
    const Kopf& kopf_;
    BookingEntryForm& form_;
    std::map<std::string, BookingPostingDriver::Seite> seiten_;
    std::map<std::string, std::int64_t> steuerKonten_;
    std::set<std::int64_t> sach_, pers_;
    std::string objektID_, einheitID_;
    Art art_ = Art::Offen;
};

BookingPostingDriver::Dienste BookingPostingDriver::Standard() {
    Dienste d;
    d.nettoSeite = [](bool& soll, bool& haben) { DialogHilfsroutinen::DoppelKontoArten(soll, haben); };
    d.meldung = [](const std::string& text) {
        if (auto& melde = Environment::Current().message)
            melde(text);
    };
    d.aktualisieren = [] {
        if (auto& refresh = Environment::Current().refreshWindows)
            refresh(true, false);
    };
    return d;
}

BookingPostingDriver::BookingPostingDriver(BookingSideModes& modi, BookingBankWriteBack& bank, Dienste dienste)
    : dienste_(std::move(dienste)), modi_(modi), bank_(bank) {}

std::vector<BookingPostingDriver::Zeile> BookingPostingDriver::Zeilen(const BookingEntryForm& form) const {
    const std::int64_t betrag = StringUtils::Text2Betrag(form.Text(F_::Betrag));
    const std::int64_t steuer = StringUtils::Text2Betrag(form.Text(F_::Steuer));
    const std::string& schluessel = form.Text(F_::SteuerSchl);
    const std::string& text = form.Text(F_::Text);
    std::vector<Zeile> zeilen;
    if (form.Gedrueckt(K_::SollMehrfachBut) || form.Gedrueckt(K_::HabenMehrfachBut)) {
        const bool soll = form.Gedrueckt(K_::SollMehrfachBut);
        for (const auto& konto : modi_.MehrfachAngehakt()) {
            Zeile z;
            if (soll) {
                z.soll = konto;
                z.haben = form.Text(F_::HabenKto);
                z.habenKost = form.Text(F_::HabenKost);
            } else {
                z.soll = form.Text(F_::SollKto);
                z.sollKost = form.Text(F_::SollKost);
                z.haben = konto;
            }
            z.brutto = betrag;
            z.schluessel = schluessel;
            z.steuer = steuer;
            z.text = text;
            zeilen.push_back(std::move(z));
        }
        return zeilen;
    }
    zeilen.push_back(Zeile{form.Text(F_::SollKto), form.Text(F_::SollKost), form.Text(F_::HabenKto),
                           form.Text(F_::HabenKost), betrag, schluessel, steuer, text, false, false});
    for (K_ knopf : {K_::SollSplittBut, K_::HabenSplittBut}) {
        if (!form.Gedrueckt(knopf))
            continue;
        const bool soll = knopf == K_::SollSplittBut;
        const F_ kto = soll ? F_::SollKto : F_::HabenKto;
        const F_ kost = soll ? F_::SollKost : F_::HabenKost;
        for (const auto& row : modi_.SplittListe) {
            Zeile z;
            if (soll) {
                z.soll = row.zellen[0];
                z.sollKost = row.zellen[2];
                z.haben = form.Text(kto);
                z.habenKost = form.Text(kost);
            } else {
                z.soll = form.Text(kto);
                z.sollKost = form.Text(kost);
                z.haben = row.zellen[0];
                z.habenKost = row.zellen[2];
            }
            z.brutto = StringUtils::Text2Betrag(row.zellen[4]);
            z.schluessel = row.zellen[3];
            z.steuer = StringUtils::Text2Betrag(row.zellen[5]);
            z.text = row.zellen[6];
            z.splitt = true;
            zeilen.push_back(std::move(z));
        }
    }
    return zeilen;
}

bool BookingPostingDriver::Buche(BookingEntryForm& form) {
    meldung_.clear();
    Debug::SchreibeDebug("Buchung schreiben");
    const auto melde = [this](std::string text) {
        meldung_ = std::move(text);
        if (dienste_.meldung)
            dienste_.meldung(StringUtils::ErsetzeText(BuchenTexte::ResBuchungFehler(), meldung_));
        return false;
    };
    Connection* db = GlobaleDaten::Datenbank;
    if (!db)
        return melde(BuchenTexte::ResEingabeUnvollstaendig());
    // The gate once more: a press that reached OK by another way than the enabled button posts nothing.
    form.DimOK();
    std::vector<Zeile> zeilen = Zeilen(form);
    if (!form.K(K_::OK).aktiv || zeilen.empty())
        return melde(BuchenTexte::ResEingabeUnvollstaendig());

    // Which side carries the net amount, asked now for every taxed line, before anything is written.
    std::map<std::string, bool> aufwand;
    const auto istAufwand = [&aufwand](const std::string& konto) {
        if (auto it = aufwand.find(konto); it != aufwand.end())
            return it->second;
        auto rs = DialogHilfsroutinen::GetSachKonto(konto);
        const bool a = rs && !rs->AtEnd() && rs->Int64Value("AuswerteArt") == 2;
        aufwand.emplace(konto, a);
        return a;
    };
    std::map<std::pair<bool, std::string>, bool> antworten;
    for (auto& z : zeilen) {
        if (z.schluessel.empty())
            continue;
        bool soll = istAufwand(z.soll);
        bool haben = istAufwand(z.haben);
        if (soll != haben) {
            z.nettoSoll = soll;
            continue;
        }
        // The same two accounts get the same answer within one posting.
        const auto frage = std::make_pair(soll, z.soll + "\t" + z.haben);
        if (auto it = antworten.find(frage); it != antworten.end()) {
            z.nettoSoll = it->second;
            continue;
        }
        if (dienste_.nettoSeite)
            dienste_.nettoSeite(soll, haben);
        else
            soll = false;
        z.nettoSoll = soll;
        antworten.emplace(frage, soll);
    }

    Kopf kopf;
    kopf.monat = ZeitUtils::Rel2AbsBuchungsmonat(StringUtils::Val(form.Text(F_::Monat)));
    kopf.belegDatum = Datum(form.Text(F_::BelegDatum));
    kopf.belegNummer = form.Text(F_::BelegNummer);
    kopf.belegAutomatisch = !form.Aktiv(F_::BelegNummer);
    kopf.leistung = form.Aktiv(F_::Leistung) && !form.Text(F_::Leistung).empty();
    if (kopf.leistung) {
        kopf.leistungName = form.Text(F_::Leistung);
        kopf.objektText = form.Text(F_::Objekt);
        kopf.einheitText = form.Text(F_::Einheit);
        kopf.leistVon = form.Aktiv(F_::DatumVon) ? Datum(form.Text(F_::DatumVon)) : kKeinDatum;
        kopf.leistBis = form.Aktiv(F_::DatumBis) ? Datum(form.Text(F_::DatumBis)) : kKeinDatum;
        kopf.leistAnzahl = form.Aktiv(F_::Anzahl) ? StringUtils::Text2Double(form.Text(F_::Anzahl)) : 0.0;
    }
    kopf.anhangAbs = form.AnhangPfadAbsolut;
    kopf.anhangShell = form.AnhangPfadShell;
    kopf.wert = kopf.leistung && form.LeistungOK;
    kopf.wertVon = Datum(form.Text(F_::DatumVon));
    kopf.wertBis = Datum(form.Text(F_::DatumBis));
    kopf.wertAnzahl = StringUtils::Text2Double(form.Text(F_::Anzahl));
    kopf.initialWert = form.Gedrueckt(K_::InitialWertCheck);
    kopf.steuerSchl = !form.Text(F_::SteuerSchl).empty();
    kopf.text = form.Text(F_::Text);
    kopf.mehrfach = form.Gedrueckt(K_::SollMehrfachBut) || form.Gedrueckt(K_::HabenMehrfachBut);

    Lauf lauf(*db, kopf, form);
    try {
        TransactionScope scope(*db);
        lauf.Nummern();
        lauf.Leistungsspalten();
        {
            const auto vorher = db->FailedStatements();
            if (!bank_.SchreibeZurueck(form, modi_) || db->FailedStatements() != vorher)
                throw Abbruch{db->Error() ? db->ErrorMessage() : BuchenTexte::ResBankFehler()};
        }
        for (const auto& z : zeilen)
            lauf.Zeile(z);
        if (!kopf.mehrfach)
            lauf.LeistungEinfuegen(zeilen.front().brutto, zeilen.front().steuer, zeilen.front().soll,
                                   zeilen.front().haben);
        lauf.Veraltet();
        if (auto fehler = WriteAction::MarkiereNeuberechnung())
            throw Abbruch{*fehler};
        if (!scope.Commit())
            return melde(db->ErrorMessage());
    } catch (const Abbruch& a) {
        return melde(a.meldung);
    } catch (const std::exception& e) {
        Debug::SchreibeDebug(std::string("Buchung: ") + e.what());
        return melde(e.what());
    }

    // Committed: now what only a posting that happened may change.
    letzteBuchNummer_ = lauf.buchNummer;
    letzteBelegNummer_ = lauf.belegNummer;
    Widerrufen::WiderrufAddGruppe(lauf.widerruf);
    DynBuchTextEinfuegen(form.Text(F_::Text));
    form.Baue(M_::DynTextPop, "");
    form.SetzeText(F_::BelegNummer, ui::HelperLogic::NextVoucherNumber(lauf.belegNummer));
    modi_.NachBuchung(form);
    if (dienste_.aktualisieren)
        dienste_.aktualisieren();
    return true;
}

int BookingPostingDriver::DynBuchTextPos(const std::string& text) {
    for (int i = 1; i <= 30; ++i)
        if (GlobaleDaten::DynBuchText[static_cast<std::size_t>(i)] == text)
            return i;
    return 30;
}

void BookingPostingDriver::DynBuchTextEinfuegen(const std::string& text) {
    auto& liste = GlobaleDaten::DynBuchText;
    const int p = DynBuchTextPos(text);
    for (int q = p - 1; q >= 1; --q)
        liste[static_cast<std::size_t>(q + 1)] = liste[static_cast<std::size_t>(q)];
    liste[1] = text;
}
