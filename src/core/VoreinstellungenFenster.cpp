// The state of the user interface: window geometry, open flags, window values, list columns, status
// buttons, warnings and the two start-up flags.

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/db/Database.h"
#include "platform/gui/Application.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/Screen.h"
#include "platform/gui/TextField.h"

namespace {

// The column titles of the personal-account list, with and without bookkeeping; their leading digits
// are the columns' default visibility.
constexpr platform::LocalizedText::Constant kPersKtoSpaltenKonten{
    "PersKtoAnzeigen.ResHauptlisteKonten",
    "1Account;2Type;0Invoice;0Impersonal-account;0Text;0Titel;1Name;0Additional;0Street;0ZIP;0City;0Country;"
    "0Telephone;0Mobile;0Fax;0Mail;0Web;0Online;0Account name;0Owner;0ABA;0Number;0Mandats-ID;0Creation;0Type;"
    "01. Reminder;02. Reminder;03. Reminder"};
constexpr platform::LocalizedText::Constant kPersKtoSpaltenNutzer{
    "PersKtoAnzeigen.ResHauptlisteNutzer",
    "1User;2Type;0Invoice;2Impersonal-account;0Text;0Titel;1Name;0Additional;0Street;0ZIP;0City;0Country;"
    "0Telephone;0Mobile;0Fax;0Mail;0Web;2Online;2Account name;2Owner;2ABA;0Number;2Mandats-ID;2Creation;2Type;"
    "21. Reminder;22. Reminder;23. Reminder"};

std::function<std::optional<std::pair<int, int>>()>& ScreenSizeSource() {
    static std::function<std::optional<std::pair<int, int>>()> source;
    return source;
}

std::string OhneLeerzeichen(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

std::vector<std::string> Teile(const std::string& text, char trenn) {
    std::vector<std::string> teile;
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = text.find(trenn, start);
        teile.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            return teile;
        start = pos + 1;
    }
}

} // namespace

void Voreinstellungen::SetScreenSizeSource(std::function<std::optional<std::pair<int, int>>()> source) {
    ScreenSizeSource() = std::move(source);
}

std::string Voreinstellungen::ErgaenzeScreenSize() {
    std::optional<std::pair<int, int>> groesse;
    if (ScreenSizeSource()) {
        groesse = ScreenSizeSource()();
    } else if (platform::gui::Application::ToolkitReady() && platform::gui::Screen::Count() > 0) {
        // The usable area of the main screen: panels and docks take the rest.
        const auto bereich = platform::gui::Screen::AvailableBounds(0);
        groesse = std::pair{bereich.width, bereich.height};
    }
    if (!groesse)
        return {};
    return "-" + StringUtils::IntegerText(groesse->first) + "-" + StringUtils::IntegerText(groesse->second);
}

// --- Geometry ----------------------------------------------------------------------------------------

bool Voreinstellungen::SetFensterInfo(const std::string& fenster, std::int64_t left, std::int64_t top,
                                      std::int64_t width, std::int64_t height) {
    std::string schluessel = "Win" + StringUtils::IntegerText(Hilfsroutinen::GetTargetOS()) + fenster;
    if (!BenutzerName.empty())
        schluessel += "-" + BenutzerName;
    const std::string wert = StringUtils::IntegerText(left) + "," + StringUtils::IntegerText(top) + "," +
                             StringUtils::IntegerText(width) + "," + StringUtils::IntegerText(height);
    // The plain key holds the last close anywhere, the suffixed one the last close on a screen of
    // this size, so a window comes back where it stood on the same monitor.
    bool ok = SpeichereFeld(GlobaleDaten::Mandant, schluessel + ErgaenzeScreenSize(), wert);
    ok = SpeichereFeld(GlobaleDaten::Mandant, schluessel, wert) && ok;
    return ok;
}

bool Voreinstellungen::GetFensterInfo(const std::string& fenster, std::int64_t& left, std::int64_t& top,
                                      std::int64_t& width, std::int64_t& height) {
    const std::string basis = "Win" + StringUtils::IntegerText(Hilfsroutinen::GetTargetOS()) + fenster;
    const std::string bildschirm = ErgaenzeScreenSize();
    std::vector<std::string> schluessel;
    if (!BenutzerName.empty()) {
        schluessel.push_back(basis + "-" + BenutzerName + bildschirm);
        schluessel.push_back(basis + "-" + BenutzerName);
    }
    schluessel.push_back(basis + bildschirm);
    schluessel.push_back(basis);
    for (const auto& s : schluessel) {
        std::string wert;
        if (!LadeFeld(GlobaleDaten::Mandant, s, wert))
            continue;
        const auto teile = Teile(wert, ',');
        auto feld = [&teile](std::size_t i) { return i < teile.size() ? StringUtils::Val(teile[i]) : 0; };
        left = feld(0);
        top = feld(1);
        width = feld(2);
        height = feld(3);
        return true;
    }
    return false;
}

// --- Open flags and start-up flags -------------------------------------------------------------------

bool Voreinstellungen::SetOffen(const std::string& fenster) {
    return SetBoolean(GlobaleDaten::Mandant, "Offen" + fenster, true);
}

bool Voreinstellungen::ResetOffen(const std::string& fenster) {
    return SetBoolean(GlobaleDaten::Mandant, "Offen" + fenster, false);
}

bool Voreinstellungen::IstOffen(const std::string& fenster) {
    return LadeFlag("Offen" + fenster, false);
}

bool Voreinstellungen::GetFensterMerken() {
    return LadeAllgFlag("FensterMerken", true);
}

bool Voreinstellungen::SetFensterMerken(bool merken) {
    return SetBoolean(GlobaleDaten::AllgMandant(), "FensterMerken", merken);
}

bool Voreinstellungen::GetInitFenster() {
    return LadeAllgFlag("InitFenster", true);
}

bool Voreinstellungen::SetInitFenster(bool init) {
    return SetBoolean(GlobaleDaten::AllgMandant(), "InitFenster", init);
}

void Voreinstellungen::GetHilfePositionen(std::int64_t& p1, std::int64_t& p2, std::int64_t& p3, std::int64_t& p4) {
    const std::int64_t vorgaben[4] = {600, 350, 80, 50};
    std::int64_t* ziele[4] = {&p1, &p2, &p3, &p4};
    for (int i = 0; i < 4; ++i) {
        std::string wert;
        *ziele[i] = LadeFeld(GlobaleDaten::Mandant, "UHelpFenster", i + 1, wert) ? StringUtils::Val(wert) : vorgaben[i];
    }
}

bool Voreinstellungen::SetHilfePositionen(std::int64_t p1, std::int64_t p2, std::int64_t p3, std::int64_t p4) {
    const std::int64_t werte[4] = {p1, p2, p3, p4};
    bool ok = true;
    for (int i = 0; i < 4; ++i)
        ok = SpeichereFeld(GlobaleDaten::Mandant, "UHelpFenster", i + 1, StringUtils::IntegerText(werte[i])) && ok;
    return ok;
}

// --- Window values -----------------------------------------------------------------------------------

bool Voreinstellungen::GetFensterWert(const std::string& fenster, std::int64_t n, std::string& wert) {
    const std::string schluessel = "Wert" + fenster;
    if (!BenutzerName.empty() && LadeFeld(GlobaleDaten::Mandant, schluessel + "-" + BenutzerName, n, wert))
        return true;
    if (LadeFeld(GlobaleDaten::Mandant, schluessel, n, wert))
        return true;
    wert.clear();
    return false;
}

void Voreinstellungen::GetFensterWert(const std::string& fenster, std::int64_t n, platform::gui::TextField& feld) {
    std::string wert;
    if (GetFensterWert(fenster, n, wert))
        feld.SetText(wert);
}

void Voreinstellungen::GetFensterWert(const std::string& fenster, std::int64_t n, platform::gui::PopupMenu& menue,
                                      std::int64_t vorgabe) {
    std::string wert;
    const std::int64_t index = GetFensterWert(fenster, n, wert) ? StringUtils::Val(wert) : vorgabe;
    menue.SetListIndex(static_cast<int>(index));
}

void Voreinstellungen::GetFensterWert(const std::string& fenster, std::int64_t n, platform::gui::CheckBox& box,
                                      bool vorgabe) {
    std::string wert;
    box.SetValue(GetFensterWert(fenster, n, wert) ? wert == "1" : vorgabe);
}

void Voreinstellungen::GetFensterWert(const std::string& fenster, std::int64_t n, platform::gui::RadioButton& knopf,
                                      bool vorgabe) {
    std::string wert;
    knopf.SetValue(GetFensterWert(fenster, n, wert) ? wert == "1" : vorgabe);
}

void Voreinstellungen::GetFensterWert(const std::string& fenster, std::int64_t n, platform::gui::RadioButton& erster,
                                      platform::gui::RadioButton& zweiter) {
    std::string wert;
    if (!GetFensterWert(fenster, n, wert))
        wert = "1";
    // A value that is neither leaves both clear, so the user has to choose again.
    erster.SetValue(wert == "1");
    zweiter.SetValue(wert == "0");
}

bool Voreinstellungen::SetFensterWert(const std::string& fenster, std::int64_t n, const std::string& wert) {
    std::string schluessel = "Wert" + fenster;
    if (!BenutzerName.empty())
        schluessel += "-" + BenutzerName;
    return SpeichereFeld(GlobaleDaten::Mandant, schluessel, n, wert);
}

bool Voreinstellungen::SetFensterWert(const std::string& fenster, std::int64_t n, bool wert) {
    return SetFensterWert(fenster, n, std::string(wert ? "1" : "0"));
}

void Voreinstellungen::DeleteFensterWert(const std::string& fenster, std::int64_t n) {
    std::vector<std::string> schluessel;
    if (!BenutzerName.empty())
        schluessel.push_back("Wert" + fenster + "-" + BenutzerName);
    schluessel.push_back("Wert" + fenster);
    platform::db::Connection* db = GlobaleDaten::Datenbank;
    for (const auto& s : schluessel) {
        PufferEntferne(GlobaleDaten::Mandant, s, n);
        if (db == nullptr)
            continue;
        db->Execute("DELETE FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = ?",
                    {GlobaleDaten::Mandant, s, static_cast<long long>(n)});
        Debug::DBErrorDebug(*db);
    }
}

bool Voreinstellungen::SetListenSpalten(const std::string& fenster, std::int64_t n,
                                        const platform::gui::ListBox& liste) {
    std::string breiten;
    for (int i = 0; i < liste.ColumnCount(); ++i) {
        if (i > 0)
            breiten += ",";
        breiten += StringUtils::IntegerText(liste.ColumnWidthActual(i));
    }
    return SetFensterWert(fenster, n, breiten);
}

// --- Columns, status buttons and warnings ------------------------------------------------------------

std::string Voreinstellungen::GetSpaltenAktiv(const std::string& liste) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, liste + "Spalten", wert))
        return GetSpaltenAktivSonder(liste);
    return wert;
}

void Voreinstellungen::GetSpaltenAktiv(const std::string& liste, std::vector<bool>& spalten) {
    const std::string text = GetSpaltenAktiv(liste);
    for (std::size_t i = 0; i < spalten.size(); ++i)
        spalten[i] = !(i < text.size() && text[i] == '0');
}

bool Voreinstellungen::SetSpaltenAktiv(const std::string& liste, const std::string& spalten) {
    return SpeichereFeld(GlobaleDaten::Mandant, liste + "Spalten", spalten);
}

std::string Voreinstellungen::GetSpaltenAktivSonder(const std::string& liste) {
    if (liste != "PersKtoListe")
        return {};
    // The personal-account list opens with its contact and bank columns hidden; the first twelve
    // (number, kind, name and address) always show.
    const auto titel = Teile(Buchhaltung ? kPersKtoSpaltenKonten() : kPersKtoSpaltenNutzer(), ';');
    std::string flags;
    for (std::size_t i = 0; i < titel.size(); ++i) {
        if (i < 12)
            flags += '1';
        else
            flags += titel[i].empty() ? '1' : titel[i][0];
    }
    return flags;
}

bool Voreinstellungen::GetStatusButtonAktiv(const std::string& caption) {
    return LadeFlag("StatusButtonAktiv" + OhneLeerzeichen(caption), true);
}

bool Voreinstellungen::SetStatusButtonAktiv(const std::string& caption, bool aktiv) {
    return SetBoolean(GlobaleDaten::Mandant, "StatusButtonAktiv" + OhneLeerzeichen(caption), aktiv);
}

bool Voreinstellungen::GetWarnMeldung(std::int64_t nummer) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, "WarnMeldung", nummer, wert))
        return true;
    return wert == "1";
}

bool Voreinstellungen::SetWarnMeldung(std::int64_t nummer, bool anzeigen) {
    return SetBoolean("WarnMeldung", nummer, anzeigen);
}
