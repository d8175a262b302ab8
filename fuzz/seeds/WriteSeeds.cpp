// Writes the seed corpus of every fuzz target with the program's own writers: fuzz_seeds <fuzz folder>.
// Files that exist are replaced; seeds of a reader whose input no writer of ours makes (vCards, chart
// files, formulas, names) are written from typical texts. Database files are compacted (small pages,
// VACUUM) so that the fuzzer can mutate them quickly.

#include <array>
#include <filesystem>
#include <iostream>

#include <gtkmm/main.h>
#include <string>
#include <vector>

#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/ServerSemaphore.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Jpeg.h"
#include "platform/PictureFile.h"
#include "platform/StyledText.h"
#include "platform/db/Database.h"
#include "platform/gui/Printing.h"
#include "print/LayoutXML.h"
#include "support/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

fs::path gCorpus;

void Seed(const std::string& target, const std::string& name, std::string_view bytes) {
    const fs::path folder = gCorpus / target;
    fs::create_directories(folder);
    if (!platform::Files::WriteAll(folder / name, bytes)) {
        std::cerr << "cannot write " << (folder / name) << "\n";
        std::exit(1);
    }
}

std::string Bytes(const std::vector<std::uint8_t>& data) {
    return std::string(data.begin(), data.end());
}

platform::Picture Bild(int breite, int hoehe) {
    platform::Picture bild(breite, hoehe);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            auto* p = bild.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 40);
            p[1] = static_cast<std::uint8_t>(y * 40);
            p[2] = 128;
        }
    return bild;
}

// A database file of the program, compacted, written as seed and removed.
void DatenbankSeed(const std::string& target, const std::string& name, int schema) {
    const fs::path datei = fuzz::Scratch() / name;
    std::error_code ec;
    fs::remove(datei, ec);
    {
        auto db = fuzz::OpenDatabase(datei);
        db->ExecuteOutsideTransaction("PRAGMA page_size = 512");
        if (schema == DBSchema::kSchemaVersion) {
            DBSchema::DBAnlegen(*db, true, false, platform::db::Kind::SQLite);
        } else {
            DBSchema::CreateTables(*db, platform::db::Kind::SQLite, schema);
            Hilfsroutinen::SetDBSchema(*db, schema);
        }
        db->Commit();
        db->ExecuteOutsideTransaction("VACUUM");
        db->Close();
    }
    // The copy a backup makes of it.
    const fs::path kopie = fuzz::Scratch() / (name + ".copy");
    platform::db::CopyDatabase(datei, kopie);
    Seed(target, name, *platform::Files::ReadAll(kopie));
}

void Texte() {
    platform::StyledText text;
    platform::TextStyle normal;
    platform::TextStyle fett;
    fett.bold = true;
    fett.font = "Helvetica";
    fett.size = 14;
    fett.colour = {200, 0, 0};
    fett.alignment = platform::ParagraphAlignment::Center;
    text.Append("Nebenkostenabrechnung 2024\n", fett);
    text.Append("Sehr geehrte Damen und Herren, die Grundsteuer für ü Straße beträgt 12,50 € – siehe Anlage.\n", normal);
    platform::TextStyle kursiv;
    kursiv.italic = true;
    kursiv.underline = true;
    text.Append("Mit freundlichen Grüßen 😀", kursiv);
    Seed("Rtf", "brief.rtf", text.ToRTF());
    Seed("Rtf", "stil.rtf", platform::StyleCarrier(fett));
    Seed("Rtf", "leer.rtf", platform::StyledText().ToRTF());
    Seed("Rtf", "fremd.rtf",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
         "\\uc1\\pard\\plain\\f0\\fs24 Gr\\'fc\\'dfe \\b fett\\b0 \\cf1 rot\\u8364?\\par}");

    for (const auto& [name, wert] : std::vector<std::pair<std::string, std::string>>{
             {"zeilen", "Erste Zeile\r\nZweite & <dritte>\nVierte"},
             {"umlaute", "Größe: 5 €, „Zitat“ – Ende"},
         }) {
        Seed("XmlText", name + ".txt", wert);
        Seed("XmlText", name + ".xml",
             "<?xml version=\"1.0\"?><Layout><Text>" +
                 StringUtils::ConvertToXML(wert, StringUtils::XMLZeilenEnden::Referenz) + "</Text></Layout>");
    }
}

void Bilder() {
    const platform::Picture bild = Bild(6, 4);
    const std::string jpeg = Bytes(platform::Jpeg::Encode(bild, 90));
    const std::string png = Bytes(platform::PictureFile::Encode(bild, platform::PictureFile::Encoding::PNG));
    Seed("Jpeg", "bild.jpg", jpeg);
    Seed("Jpeg", "zeilen.jpg",
         Bytes(platform::Jpeg::EncodeRows(5, 3, 300, [](int y, std::uint8_t* zeile) {
             for (int x = 0; x < 15; ++x)
                 zeile[x] = static_cast<std::uint8_t>(y * 50 + x);
         })));
    Seed("PictureBlob", "bild.png", png);
    Seed("PictureBlob", "bild.jpg", Bytes(platform::PictureFile::Encode(bild, platform::PictureFile::Encoding::JPEG)));
    Seed("PdfImage", "bild.jpg", std::string(1, '\0') + jpeg);
    Seed("PdfImage", "bild.png", std::string(1, '\1') + png);
    Seed("BildText", "bild.txt", StringUtils::Bild2Text(&bild));
}

void Layouts() {
    std::array<const DragCanvas*, 6> leer{};
    Seed("LayoutXml", "leer.xml", LayoutXML::Schreiben(leer));
    const platform::Picture bild = Bild(3, 3);
    std::string element = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Layout><Text><Briefkopf>";
    for (const auto& [tag, wert] : std::vector<std::pair<std::string, std::string>>{
             {"Links", "10"}, {"Oben", "20"}, {"Breite", "300"}, {"Hoehe", "40"}})
        LayoutXML::ExportXMLElement(element, tag, wert, false);
    LayoutXML::ExportXMLElement(element, "Text", platform::StyleCarrier(platform::TextStyle{}, "Hausverwaltung"), true);
    element += "</Briefkopf></Text><Bild><Logo>";
    for (const auto& [tag, wert] : std::vector<std::pair<std::string, std::string>>{
             {"Links", "400"}, {"Oben", "20"}, {"Breite", "60"}, {"Hoehe", "60"}})
        LayoutXML::ExportXMLElement(element, tag, wert, false);
    LayoutXML::ExportXMLElement(element, "Image", StringUtils::Bild2Text(&bild), false);
    element += "</Logo></Bild></Layout>";
    Seed("LayoutXml", "elemente.xml", element);
}

void Einstellungen() {
    GlobaleDaten::DatenbankTyp = 1;
    GlobaleDaten::DatenbankPfad = "/home/verwalter/Lin-Vexa.sqlite";
    GlobaleDaten::DatenbankName = "";
    GlobaleDaten::DatenbankHost = "";
    GlobaleDaten::DatenbankPort = 0;
    GlobaleDaten::DatenbankUserName = "";
    GlobaleDaten::DatenbankPassword = "";
    Seed("PrefFile", "lokal.ini", Voreinstellungen::PrefDateiBytes());
    GlobaleDaten::DatenbankTyp = 5;
    GlobaleDaten::DatenbankPfad = "";
    GlobaleDaten::DatenbankName = "verwaltung";
    GlobaleDaten::DatenbankHost = "db.example.org";
    GlobaleDaten::DatenbankPort = 5432;
    GlobaleDaten::DatenbankUserName = "müller";
    GlobaleDaten::DatenbankPassword = "geheim";
    Seed("PrefFile", "server.ini", Voreinstellungen::PrefDateiBytes());

    // The amounts and dates as the program shows them, behind the byte that chooses the settings.
    Seed("Zahlen", "betrag.txt", std::string(1, '\x10') + "-1.234,56");
    Seed("Zahlen", "datum.txt", std::string(1, '\x00') + "29.02.2024");
    Seed("Zahlen", "datum-us.txt", std::string(1, '\x02') + "12/31/99");
    Seed("Zahlen", "datum-iso.txt", std::string(1, '\x03') + "2024/03/05");
    Seed("Zahlen", "kurz.txt", std::string(1, '\x00') + "010224");
    Seed("Zahlen", "prozent.txt", std::string(1, '\x24') + "12.5");

    Seed("Formel", "summe.txt", "12,5 + 7,25 * 2");
    Seed("Formel", "klammern.txt", "2(3 + 4) - -1 / 3");
    Seed("NamensRegel", "name.txt", "GRUNDS");
    Seed("NamensRegel", "summe.txt", "SUMME1");

    Seed("DBVersion", "programm.txt", StringUtils::GetProgVersion());
    Seed("DBVersion", "alt.txt", StringUtils::FormatVersion(8, 0, 0));
    Seed("DBVersion", "patch.txt", StringUtils::FormatVersion(19, 3, 12));

    platform::gui::Printing::PageSetup setup;
    Seed("PageSetup", "standard.txt", setup.ToText());
}

void Dateien() {
    Seed("VCard", "v30.vcf",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Anna;;;\r\nFN:Anna Müller\r\n"
         "ADR;TYPE=WORK:;;Hauptstraße 5;Köln;;50667;Deutschland\r\nTEL;TYPE=WORK,VOICE:+49 221 123456\r\n"
         "END:VCARD\r\n");
    Seed("VCard", "v21.vcf",
         platform::Encoding::FromUtf8("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Schäfer;Jörg\r\nADR;HOME:;;Weg 1;Ulm;;89073\r\n"
                                      "TEL;HOME:0731 1\r\nEND:VCARD\r\n",
                                      platform::Encoding::Charset::MacRoman));

    const auto mac = [](const std::string& text) {
        return platform::Encoding::FromUtf8(text, platform::Encoding::Charset::MacRoman);
    };
    Seed("Kontenplan", "index.txt", mac("skr04.txt\tSKR 04\tKontenrahmen für Hausverwaltungen\rweg.txt\tWEG\tWohnungseigentum\r"));
    Seed("Kontenplan", "plan.txt",
         mac("Nr\tArt\tAusw\tSt\tA\tText\r0100\tD\tB\t\t\tGrundstücke\r1200\tD\tB\tV19\tA\tBank\r\n4000\tC\tE\t\t\tMieten\r"));

    // Redirects as web servers send them, then a file name of the index.
    Seed("Weiterleitung", "absolut.txt", "https://cdn.example.org/kontenplaene/index.txt" + std::string(1, '\0') + "skr04.txt");
    Seed("Weiterleitung", "relativ.txt", "../neu/index.txt?x=1#a" + std::string(1, '\0') + "Plan für WEG.txt");

    // The control file and the semaphore file as written on another computer.
    fuzz::QuietProcess();
    const auto sema = fuzz::Scratch() / "sema-seed.txt";
    ServerSemaphore::SchreibeDaten(sema, true, 3'899'999'000);
    Seed("Semaphore", "belegt.txt",
         "/mnt/server/Lin-Vexa (Sema).txt\r/mnt/server/Lin-Vexa.sqlite\rmount /mnt/server\rsync\r" + std::string(1, '\0') +
             *platform::Files::ReadAll(sema));
    ServerSemaphore::SchreibeDaten(sema, false, 3'900'000'100);
    Seed("Semaphore", "frei.txt", "/tmp/s.txt\n\n\n\n" + std::string(1, '\0') + *platform::Files::ReadAll(sema));

    Seed("HandOver", "ids.txt", Hilfsroutinen::FormatUniqueID(1001) + "\t" + Hilfsroutinen::FormatUniqueID(20051) + "\t");

    DatenbankSeed("DBDatei", "aktuell.sqlite", DBSchema::kSchemaVersion);
    DatenbankSeed("DBDatei", "schema1.sqlite", 1);
    DatenbankSeed("RueckSicherung", "sicherung.rsd", DBSchema::kSchemaVersion);
    DatenbankSeed("KopieAusDatei", "mandant.sqlite", DBSchema::kSchemaVersion);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds <fuzz folder>\n";
        return 2;
    }
    gCorpus = fs::path(argv[1]) / "corpus";
    // The printer set-up is toolkit objects, which need the toolkit's types but no display.
    Gtk::Main::init_gtkmm_internals();
    Texte();
    Bilder();
    Layouts();
    Einstellungen();
    Dateien();
    return 0;
}
