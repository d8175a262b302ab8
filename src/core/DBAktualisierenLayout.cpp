// Upgrade step 09's data work: the print-layout elements move from the settings rows, where older
// releases kept them, into table Layout, and each element's picture from its file into the row.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include "core/DBAktualisieren.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "platform/PictureFile.h"

namespace DBAktualisieren {

namespace {

bool StartsWithLayout(const std::string& feld) {
    static const char word[] = "layout";
    if (feld.size() < 6)
        return false;
    for (std::size_t i = 0; i < 6; ++i)
        if (std::tolower(static_cast<unsigned char>(feld[i])) != word[i])
            return false;
    return true;
}

// The number at the start of a text ("12.7" gives 12), cut toward zero; 0 without one.
std::int64_t Zahlwert(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negativ = text[i++] == '-';
    std::int64_t n = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        if (n > (INT64_MAX - 9) / 10)
            break;
        n = n * 10 + (text[i] - '0');
    }
    return negativ ? -n : n;
}

std::string OhneLeer(std::string text) {
    const std::string marker = GlobaleDaten::LeerEintrag();
    std::size_t pos = 0;
    while ((pos = text.find(marker, pos)) != std::string::npos)
        text.erase(pos, marker.size());
    return text;
}

// Stores the picture of the file in both picture columns of the row, as the layout storage keeps
// pictures. No commit: the upgrade step commits as a whole.
bool SpeichereLayoutBild(Connection& db, Kind kind, const std::string& id, const std::string& pfad) {
    if (pfad.empty())
        return true;
    const auto bild = platform::PictureFile::Read(pfad);
    if (!bild)
        return true; // the element stays without its picture
    auto rs = db.Select("Select * From Layout Where ID = ?", {id});
    if (!rs || rs->AtEnd())
        return true;
    return Hilfsroutinen::LayoutBildSpeichern(db, static_cast<std::int64_t>(kind), *rs, &*bild);
}

} // namespace

void GetLayoutFeldWerte(const std::string& feld, std::string& art, int& betriebssystem, std::string& name) {
    std::size_t p = feld.size(); // from 1, as the key's layout counts
    for (std::size_t i = 0; i < feld.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(feld[i]))) {
            p = i + 1;
            break;
        }
    art = p > 7 && feld.size() >= 7 ? feld.substr(6, p - 7) : std::string();
    betriebssystem =
        p >= 1 && p <= feld.size() && std::isdigit(static_cast<unsigned char>(feld[p - 1])) ? feld[p - 1] - '0' : 0;
    name = p < feld.size() ? feld.substr(p) : std::string();
}

bool InitialisiereDB09(Connection& db, Kind kind) {
    auto rs = db.Select("Select Mandant, Feld, Nummer, Wert From Voreinstellung Order By Mandant, Feld, Nummer");
    if (!rs)
        return false;
    // Identifiers continue above every one the database already holds and above the program's own
    // counter; the counter row is raised with them in this step's transaction.
    double zaehler = std::max(
        {Hilfsroutinen::UniqueIDSeed(db), GlobaleDaten::LastUniqueID, static_cast<double>(std::time(nullptr))});
    // The running values carry over from one element to the next, as they did in the old rows.
    std::int64_t links = 0, oben = 0, breite = 0, hoehe = 0;
    std::string bildPfad;
    bool ok = true;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::string feld = rs->StringValue("Feld");
        if (!StartsWithLayout(feld))
            continue;
        const std::string wert = rs->StringValue("Wert");
        switch (rs->Int64Value("Nummer")) {
        case 1:
            links = Zahlwert(wert);
            break;
        case 2:
            oben = Zahlwert(wert);
            break;
        case 3:
            breite = Zahlwert(wert);
            break;
        case 4:
            hoehe = Zahlwert(wert);
            break;
        case 5:
            bildPfad = wert;
            break;
        case 6: {
            std::string art, name;
            int bs = 0;
            GetLayoutFeldWerte(feld, art, bs, name);
            zaehler += 1;
            const std::string id = Hilfsroutinen::FormatUniqueID(zaehler);
            platform::db::Record r;
            r.SetText("ID", id);
            r.SetText("Mandant", rs->StringValue("Mandant"));
            r.SetText("Art", art);
            r.SetText("Name", name);
            r.SetInteger("Betriebssystem", bs);
            r.SetInteger("Links", links);
            r.SetInteger("Oben", oben);
            r.SetInteger("Breite", breite);
            r.SetInteger("Hoehe", hoehe);
            r.SetText("Text", OhneLeer(wert));
            db.InsertRecord("Layout", r);
            if (Debug::DBErrorDebug(db) || !SpeichereLayoutBild(db, kind, id, OhneLeer(bildPfad))) {
                Debug::DBErrorDebug(db);
                ok = false;
            }
            break;
        }
        default:
            break;
        }
    }
    return ok && Hilfsroutinen::RaiseStoredUniqueID(db, zaehler);
}

} // namespace DBAktualisieren
