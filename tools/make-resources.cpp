// Makes the resources folder "Lin-Vexa Resources" at build time: the example database Example.rsd (the
// program's own schema with two sample clients), the program's picture Muehle.png and the lettering
// SchriftzugLin.png. Usage: make-resources <folder>.

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "platform/Files.h"
#include "platform/PagePicture.h"
#include "platform/PictureFile.h"
#include "platform/db/Database.h"

namespace {

using platform::db::Connection;
using platform::db::Record;

bool Zeile(Connection& db, const std::string& tabelle, Record r) {
    if (!db.InsertRecord(tabelle, r)) {
        std::fprintf(stderr, "%s: %s\n", tabelle.c_str(), db.ErrorMessage().c_str());
        return false;
    }
    return true;
}

struct Beispiel {
    const char* mandant;
    const char* objekt;
    const char* einheiten[3];
    const char* personen[3];
};

bool BeispielDatenbank(const std::filesystem::path& datei) {
    platform::Files::Delete(datei);
    if (!DBSchema::DBAnlegen(datei.string(), false, true))
        return false;
    Connection db(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = datei.string();
    if (!db.Connect(p))
        return false;
    const Beispiel beispiele[] = {
        {"Beispiel Eigentuemergemeinschaft",
         "Wohnanlage Lindenweg 4",
         {"Wohnung 1 EG links", "Wohnung 2 EG rechts", "Wohnung 3 OG"},
         {"Anna Berger", "Carl Dietrich", "Eva Fischer"}},
        {"Beispiel Mietshaus",
         "Mietshaus Hafenstrasse 12",
         {"Laden EG", "Wohnung 1 OG", "Wohnung 2 DG"},
         {"Gerd Hansen", "Ines Jansen", "Kurt Lorenz"}},
    };
    int id = 1000;
    bool ok = true;
    for (const Beispiel& b : beispiele) {
        Record client;
        client.SetText("Mandant", GlobaleDaten::AllgMandant());
        client.SetText("Feld", "Mandanten");
        client.SetInteger("Nummer", 1);
        client.SetText("Wert", b.mandant);
        ok = Zeile(db, "Voreinstellung", client) && ok;
        Record objekt;
        objekt.SetText("ID", std::to_string(++id));
        objekt.SetText("Mandant", b.mandant);
        objekt.SetInteger("Nummer", 1);
        objekt.SetText("Textfeld", b.objekt);
        ok = Zeile(db, "Objekte", objekt) && ok;
        for (int i = 0; i < 3; ++i) {
            Record einheit;
            einheit.SetText("ID", std::to_string(++id));
            einheit.SetText("Mandant", b.mandant);
            einheit.SetInteger("Nummer", i + 1);
            einheit.SetInteger("ObjektNummer", 1);
            einheit.SetText("Textfeld", b.einheiten[i]);
            ok = Zeile(db, "Einheiten", einheit) && ok;
            Record person;
            person.SetText("ID", std::to_string(++id));
            person.SetText("Mandant", b.mandant);
            person.SetInteger("Konto", 10001 + i);
            person.SetText("KdName", b.personen[i]);
            person.SetInteger("KundenArt", 2);
            person.SetInteger("AbrechnungArt", 2);
            person.SetInteger("SachKonto", 10000);
            person.SetInteger("OnlineKonto", 1);
            person.SetInteger("MandatsArt", 1);
            ok = Zeile(db, "Personenkonten", person) && ok;
        }
    }
    // The identifier counter of the example starts above its rows.
    Record zaehler;
    zaehler.SetText("Mandant", GlobaleDaten::AllgMandant());
    zaehler.SetText("Feld", "UniqueID");
    zaehler.SetInteger("Nummer", 1);
    zaehler.SetText("Wert", std::to_string(id + 1));
    ok = Zeile(db, "Voreinstellung", zaehler) && ok;
    return ok && db.Commit();
}

bool Schreibe(const std::filesystem::path& datei, const platform::PagePicture& bild) {
    const auto bytes = platform::PictureFile::Encode(bild.ToPicture(), platform::PictureFile::Encoding::PNG);
    return platform::Files::WriteAll(datei, std::string(bytes.begin(), bytes.end()));
}

// A windmill on a hill under a light sky.
bool Muehle(const std::filesystem::path& datei) {
    auto bild = platform::PagePicture::Create(128, 238, 72);
    if (!bild)
        return false;
    auto& g = bild->Graphics();
    g.SetForeColor({214, 232, 247});
    g.FillRect(0, 0, 128, 238);
    g.SetForeColor({120, 170, 90});
    g.FillRect(0, 190, 128, 48);
    g.SetForeColor({150, 110, 80});
    for (int y = 90; y < 190; ++y) {
        const int halb = 12 + (y - 90) / 5;
        g.DrawLine(64 - halb, y, 64 + halb, y);
    }
    g.SetForeColor({90, 60, 40});
    g.FillRect(58, 170, 12, 20);
    g.SetForeColor({60, 60, 60});
    for (int d = -40; d <= 40; ++d) {
        g.DrawLine(64 + d, 90 + d, 64 + d + 1, 90 + d);
        g.DrawLine(64 + d, 90 - d, 64 + d + 1, 90 - d);
    }
    return Schreibe(datei, *bild);
}

// The program's name in blue letters.
bool Schriftzug(const std::filesystem::path& datei) {
    auto bild = platform::PagePicture::Create(301, 52, 72);
    if (!bild)
        return false;
    auto& g = bild->Graphics();
    g.SetForeColor({255, 255, 255});
    g.FillRect(0, 0, 301, 52);
    g.SetFontName("Sans");
    g.SetTextSize(34);
    g.SetBold(true);
    g.SetForeColor({14, 34, 130});
    g.DrawString("Lin-Vexa", 4, 40);
    return Schreibe(datei, *bild);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-resources <folder>\n");
        return 2;
    }
    const std::filesystem::path ordner = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    if (!BeispielDatenbank(ordner / "Example.rsd") || !Muehle(ordner / "Muehle.png") ||
        !Schriftzug(ordner / "SchriftzugLin.png")) {
        std::fprintf(stderr, "make-resources: the resources could not be made in %s\n", ordner.c_str());
        return 1;
    }
    return 0;
}
