// The rows of the personal-account list without a display, on both backends: which header entries each
// view shows for the stored column choice, the columns the select brings for them, and the text of
// every cell (code letters, zero-padded numbers, dates, reminder days), with their alignments and sort
// kinds.

#include <gtest/gtest.h>

#include "StammdatenBasis.h"
#include "core/DBInterfaceStammdaten.h"
#include "core/StringUtils.h"
#include "ledger/PersKtoAnzeigen.h"
#include "ledger/StammdatenListen.h"
#include "ui/ListColumns.h"

namespace {

using platform::gui::Alignment;

class PersKtoListe : public testsupport::StammdatenBasis {
protected:
    std::vector<StammdatenListen::Zelle> Zeile(const std::vector<std::size_t>& gezeigt) {
        auto rs = DBInterface::DBSelPersKto(StammdatenListen::PersKtoAbfrage(gezeigt));
        EXPECT_TRUE(rs && !rs->AtEnd());
        if (!rs || rs->AtEnd())
            return {};
        return StammdatenListen::PersKtoZeile(*rs, gezeigt);
    }
    static std::vector<std::string> Texte(const std::vector<StammdatenListen::Zelle>& z) {
        std::vector<std::string> t;
        for (const auto& zelle : z)
            t.push_back(zelle.text);
        return t;
    }
};

TEST(PersKtoListeSpalten, EntriesShownByViewAndColumnChoice) {
    const std::string konten = PersKtoAnzeigen::ResHauptlisteKonten();
    const std::string nutzer = PersKtoAnzeigen::ResHauptlisteNutzer();
    // The default choice gives the first twelve entries, then each entry's own digit.
    const std::string vorgabe = "111111111111" + std::string(16, '0');
    const std::string alle(28, '1');
    using V = std::vector<std::size_t>;
    const struct {
        const char* name;
        const std::string& header;
        std::string aktiv;
        bool buchhaltung;
        V gezeigt;
    } faelle[] = {
        {"accounts view, default", konten, vorgabe, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"users view, default", nutzer, vorgabe, false, {0, 2, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"accounts view, every column", konten, alle, true, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                             14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}},
        {"users view, every column", nutzer, alle, false, {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21}},
        {"number and name cannot be hidden", konten, std::string(28, '0'), true, {0, 6}},
        {"an empty choice shows every column", konten, "", true, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                                  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                                  20, 21, 22, 23, 24, 25, 26, 27}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ListColumns::ShownEntries(f.header, f.aktiv, f.buchhaltung), f.gezeigt) << f.name;
    EXPECT_EQ(ListColumns::ShownTitles(nutzer, vorgabe, false).front(), "User");
    // The select brings the number always and exactly the entries shown.
    const auto abfrage = StammdatenListen::PersKtoAbfrage({6, 25});
    EXPECT_TRUE(abfrage[0]);
    EXPECT_TRUE(abfrage[6]);
    EXPECT_TRUE(abfrage[25]);
    EXPECT_EQ(std::count(abfrage.begin(), abfrage.end(), true), 3);
}

TEST_P(PersKtoListe, CellsOfEveryEntry) {
    Add("Personenkonten", {{"ID", "P1"},
                           {"Konto", 1234},
                           {"KundenArt", 2},
                           {"AbrechnungArt", 1},
                           {"SachKonto", 1400},
                           {"Textfeld", "Mieter EG"},
                           {"KdAnrede", "Frau"},
                           {"KdName", "Anna Berg"},
                           {"KdZusatz", "c/o Hof"},
                           {"KdStrasse", "Weg 1"},
                           {"KdPLZ", "12345"},
                           {"KdOrt", "Ort"},
                           {"KdLand", "Austria"},
                           {"KdTelefon", "0123"},
                           {"KdMobil", "0170"},
                           {"KdFax", "0124"},
                           {"KdMail", "a@b.org"},
                           {"KdWeb", "b.org"},
                           {"OnlineKonto", 3},
                           {"KontoName", "Giro"},
                           {"KontoInhaber", "A. Berg"},
                           {"KontoBLZ", "BYLADEM1001"},
                           {"KontoNummer", "DE02"},
                           {"MandatsID", "M-1"},
                           {"MandatsDatum", platform::db::DateTime{2023, 2, 28}},
                           {"MandatsArt", 4},
                           {"MahnungTage1", 9},
                           {"MahnungTage2", 0},
                           {"MahnungTage3", 30}});
    std::vector<std::size_t> alle(28);
    for (std::size_t k = 0; k < alle.size(); ++k)
        alle[k] = k;
    const auto z = Zeile(alle);
    ASSERT_EQ(z.size(), 28u);
    const std::string datum = StringUtils::Date2Text(Date(2023, 2, 28));
    EXPECT_EQ(Texte(z),
              (std::vector<std::string>{"01234",   "D",       "N",     "1400", "Mieter EG", "Frau",    "Anna Berg",
                                        "c/o Hof", "Weg 1",   "12345", "Ort",  "Austria",   "0123",    "0170",
                                        "0124",    "a@b.org", "b.org", "S",    "Giro",      "A. Berg", "BYLADEM1001",
                                        "DE02",    "M-1",     datum,   "S",    "9",         "",        "30"}));
    const struct {
        std::size_t k;
        Alignment ausrichtung;
        std::int64_t sortierArt;
    } art[] = {{0, Alignment::Right, 0},  {1, Alignment::Center, 0},  {3, Alignment::Right, 0},
               {6, Alignment::Left, 0},   {17, Alignment::Center, 0}, {23, Alignment::Right, 0},
               {25, Alignment::Right, 4}, {27, Alignment::Right, 4}};
    for (const auto& a : art) {
        EXPECT_EQ(z[a.k].ausrichtung, a.ausrichtung) << a.k;
        EXPECT_EQ(z[a.k].sortierArt, a.sortierArt) << a.k;
    }
}

TEST_P(PersKtoListe, CodesWithoutAnEntryAndEmptyValuesGiveEmptyCells) {
    Add("Personenkonten", {{"ID", "P1"},
                           {"Konto", 100000},
                           {"KundenArt", 0},
                           {"AbrechnungArt", 3},
                           {"SachKonto", 10000},
                           {"OnlineKonto", -1},
                           {"MandatsDatum", platform::db::DateTime{1715, 1, 1}},
                           {"MandatsArt", 5},
                           {"MahnungTage1", 0}});
    const auto z = Zeile({0, 1, 2, 3, 17, 23, 24, 25});
    EXPECT_EQ(Texte(z), std::vector<std::string>(8, ""));
}

// A client that keeps no chart of accounts: type and ledger account are neither selected nor shown,
// even when their flags are set.
TEST_P(PersKtoListe, WithoutBookkeepingTheTypeIsNotSelected) {
    GlobaleDaten::VorEin->SetBuchhaltung(false);
    PersKonto("P1", 10001, "Anna", 2, 1400);
    auto rs = DBInterface::DBSelPersKto(StammdatenListen::PersKtoAbfrage({0, 1, 3, 6}));
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_FALSE(rs->HasColumn("KundenArt"));
    EXPECT_EQ(Texte(StammdatenListen::PersKtoZeile(*rs, {0, 1, 3, 6})),
              (std::vector<std::string>{"10001", "", "", "Anna"}));
}

INSTANTIATE_BACKENDS(PersKtoListe);

} // namespace
