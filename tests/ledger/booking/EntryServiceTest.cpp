// The service assignment on both backends: the fields each kind and level asks for, the property, unit
// and occupancy checks, the period and the quantity, the identifiers posting writes, the kind menus and
// their choices, and the quantity formula.

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "core/Resourcen.h"

namespace {

using testsupport::EntryFixture;

class EntryService : public EntryFixture {
protected:
    struct Offen {
        bool objekt, einheit, von, bis, anzahl, initial;
        bool operator==(const Offen&) const = default;
    };
    Offen Felder() const {
        return {form->Aktiv(F::Objekt),   form->Aktiv(F::Einheit), form->Aktiv(F::DatumVon),
                form->Aktiv(F::DatumBis), form->Aktiv(F::Anzahl),  form->K(K::InitialWertCheck).sichtbar};
    }
};

TEST_P(EntryService, EachKindAndLevelOpensItsFields) {
    Buecher();
    Oeffne();
    EXPECT_TRUE(form->LeistungOK) << "no service passes";
    EXPECT_EQ(Felder(), (Offen{false, false, false, false, false, false}));
    struct Fall {
        const char* name;
        const char* aus;
        Offen offen;
        const char* anzahlText;
        const char* einheit;
        const char* bisText;
        bool pflicht;
        bool nutzerEbene;
    };
    const Fall faelle[] = {
        {"HEIZ", "Heizkosten", {true, false, true, true, true, false}, "Amnt.:", "kWh", "Till:", false, false},
        {"WASSER", "Wasser", {true, true, true, true, true, false}, "Amnt.:", "m3", "Till:", false, false},
        {"MIETE", "Mieteinnahme", {false, false, true, true, true, false}, "Amnt.:", "", "Till:", false, true},
        {"STROM", "Stromzaehler", {true, true, false, true, true, true}, "Count:", "kWh", "Date:", true, false},
        {"VORAUS", "Vorauszahlung", {true, false, true, true, false, false}, nullptr, nullptr, "Till:", false, false},
        {"ABSCH", "Abschlag", {false, false, true, true, false, false}, nullptr, nullptr, "Till:", false, true},
    };
    for (const Fall& c : faelle) {
        Tippe(F::Leistung, c.name);
        EXPECT_TRUE(form->LeistungOK) << c.name;
        EXPECT_EQ(Label(A::LeistungAus), c.aus);
        EXPECT_EQ(Felder(), c.offen) << c.name;
        if (c.anzahlText) {
            EXPECT_EQ(Label(A::AnzahlText), c.anzahlText) << c.name;
            EXPECT_EQ(Label(A::AnzahlEinheit), c.einheit) << c.name;
        }
        EXPECT_EQ(Label(A::DatumBisText), c.bisText) << c.name;
        EXPECT_EQ(form->AnzahlPflicht, c.pflicht) << c.name;
        EXPECT_EQ(form->NutzerEbene, c.nutzerEbene) << c.name;
        EXPECT_FALSE(form->K(K::SollSplittBut).aktiv) << "a named service keeps the split modes shut";
        EXPECT_FALSE(form->DatumBisOK) << "the period end is asked for every kind";
    }
    Tippe(F::Leistung, "");
    EXPECT_TRUE(form->LeistungOK);
    EXPECT_EQ(Felder(), (Offen{false, false, false, false, false, false}));
    EXPECT_TRUE(form->K(K::SollSplittBut).aktiv);
    EXPECT_TRUE(form->K(K::HabenSplittBut).aktiv);
}

TEST_P(EntryService, TypingANameFailsUntilItIsWholeAndEmptiesWhatWasTyped) {
    Buecher();
    Oeffne();
    Tippe(F::Leistung, "WASSER");
    Tippe(F::Objekt, "012");
    Tippe(F::DatumVon, "01.01.2024");
    Tippe(F::Anzahl, "3");
    ASSERT_EQ(Text(F::Objekt), "012");
    Tippe(F::Leistung, "WASSE");
    EXPECT_FALSE(form->LeistungOK);
    EXPECT_EQ(Label(A::LeistungAus), " ");
    EXPECT_EQ(Text(F::Objekt), "");
    EXPECT_EQ(Text(F::DatumVon), "");
    EXPECT_EQ(Text(F::Anzahl), "");
    EXPECT_FALSE(form->Aktiv(F::Objekt));
    std::vector<bool> ok;
    Tippe(F::Leistung, "");
    for (const char* teil : {"H", "HE", "HEI", "HEIZ"}) {
        Tippe(F::Leistung, teil);
        ok.push_back(form->LeistungOK);
    }
    EXPECT_EQ(ok, (std::vector<bool>{false, false, false, true}));
}

TEST_P(EntryService, PropertyUnitAndTheirMenus) {
    Buecher();
    Oeffne();
    Tippe(F::Leistung, "WASSER"); // the unit level: property and unit
    EXPECT_FALSE(form->EinheitOK) << "an empty unit fails";
    Tippe(F::Objekt, "099");
    EXPECT_FALSE(form->ObjektOK);
    Tippe(F::Objekt, "");
    // A valid unit with the property empty passes both.
    Tippe(F::Einheit, "0002");
    EXPECT_TRUE(form->EinheitOK);
    EXPECT_TRUE(form->ObjektOK);
    EXPECT_EQ(Label(A::EinheitAus), "WE 2");
    // A property given: the unit menu holds its units, the unit is emptied and must be one of them.
    Tippe(F::Objekt, "012");
    EXPECT_TRUE(form->ObjektOK);
    EXPECT_EQ(Text(F::Einheit), "");
    EXPECT_FALSE(form->EinheitOK);
    EXPECT_EQ(form->LetztObjekt, "012");
    EXPECT_EQ(form->Eintraege(M::EinheitPop).Texts(), (std::vector<std::string>{"0001 WE 1"}));
    Tippe(F::Einheit, "0002");
    EXPECT_FALSE(form->EinheitOK) << "a unit of another property";
    Tippe(F::Einheit, "0001");
    EXPECT_TRUE(form->EinheitOK);

    // Choosing from the menus puts the key and shows the text.
    form->ObjektPop_MouseDown();
    form->ObjektPop_Action(1);
    EXPECT_EQ(Text(F::Objekt), "015");
    EXPECT_EQ(Label(A::ObjektAus), "Haus Birkenweg");
    EXPECT_EQ(Text(F::Einheit), "") << "a changed property empties the unit";
    form->EinheitPop_MouseDown();
    ASSERT_EQ(form->Eintraege(M::EinheitPop).Texts(), (std::vector<std::string>{"0002 WE 2"}));
    form->EinheitPop_Action(0);
    EXPECT_EQ(Text(F::Einheit), "0002");
    EXPECT_TRUE(form->EinheitOK);
    EXPECT_EQ(form->Auftraege().back(), (Form::Auftrag{Form::Auftrag::Art::Fokus, F::Einheit, {}}));

    // The identifier posting writes: the unit's for a unit-level service, even with a property.
    EXPECT_EQ(form->CalcObjektID("", ""), Id("E2"));
    EXPECT_EQ(form->CalcLeistungID(), Id("L2"));
    Tippe(F::Leistung, "HEIZ");
    Tippe(F::Objekt, "012");
    EXPECT_EQ(form->CalcObjektID("", ""), Id("O12"));
    EXPECT_EQ(form->CalcLeistungID(), Id("L1"));
    Tippe(F::Leistung, "STROM");
    EXPECT_EQ(form->CalcLeistungID(), Id("Z1"));
}

TEST_P(EntryService, OccupancyOfThePersonalAccount) {
    Buecher();
    Oeffne();
    Tippe(F::Leistung, "MIETE");
    ASSERT_TRUE(form->NutzerEbene);
    EXPECT_TRUE(form->NutzerOK) << "while the accounts fail, the occupancy is not asked";
    Tippe(F::SollKto, "10001");
    Tippe(F::HabenKto, "4000");
    EXPECT_TRUE(form->NutzerOK) << "Meier has an occupancy period";
    EXPECT_EQ(form->CalcObjektID("10001", "4000"), Id("P1"));
    Tippe(F::SollKto, "10002");
    EXPECT_FALSE(form->NutzerOK) << "Schulz has none";
    EXPECT_TRUE(form->SollKtoOK);
    EXPECT_TRUE(form->F(F::SollKto).fehler) << "the failing occupancy marks the personal account";
    // Both sides personal accounts: the credit side decides.
    Tippe(F::HabenKto, "10001");
    EXPECT_TRUE(form->NutzerOK);
    Tippe(F::SollKto, "10001");
    Tippe(F::HabenKto, "10002");
    EXPECT_FALSE(form->NutzerOK);
    // In multiple mode a ticked personal account is enough.
    form->K(K::SollMehrfachBut).gedrueckt = true;
    modi.angehakt = {"10002"};
    Tippe(F::HabenKto, "4000");
    EXPECT_TRUE(form->NutzerOK);
}

TEST_P(EntryService, PeriodAndQuantity) {
    Buecher();
    Oeffne();
    Tippe(F::Leistung, "HEIZ");
    struct Fall {
        const char* von;
        const char* bis;
        bool vonOK, bisOK;
    };
    const Fall faelle[] = {
        {"01.01.2024", "31.12.2024", true, true},
        {"31.12.2024", "01.01.2024", true, false}, // start after end fails the end
        {"01.06.2024", "01.06.2024", true, true},  // the same day passes
        {"01.01.2024", "", true, false},
        {"", "31.12.2024", false, true},
        {"xx", "31.12.2024", false, true}, // an unparsable start never fails the end
        {"1.1.24", "31.12.2024", true, true},
    };
    for (const Fall& c : faelle) {
        Tippe(F::DatumVon, c.von);
        Tippe(F::DatumBis, c.bis);
        EXPECT_EQ(form->DatumVonOK, c.vonOK) << c.von << " - " << c.bis;
        EXPECT_EQ(form->DatumBisOK, c.bisOK) << c.von << " - " << c.bis;
        EXPECT_EQ(form->F(F::DatumBis).fehler, !c.bisOK);
    }
    Verlasse(F::DatumVon);
    EXPECT_EQ(Text(F::DatumVon), "01.01.2024") << "rewritten in the preferred format";

    // A cost kind's quantity is optional; a meter's reading is not.
    Tippe(F::Anzahl, "");
    EXPECT_TRUE(form->AnzahlOK);
    Tippe(F::Anzahl, "12,5");
    EXPECT_TRUE(form->AnzahlOK);
    Tippe(F::Anzahl, "12a");
    EXPECT_FALSE(form->AnzahlOK);
    Tippe(F::Leistung, "");
    Tippe(F::Leistung, "STROM");
    EXPECT_EQ(Text(F::Anzahl), "");
    EXPECT_FALSE(form->AnzahlOK) << "mandatory for a meter";
    Tippe(F::Anzahl, "12,5");
    EXPECT_TRUE(form->AnzahlOK);
    EXPECT_FALSE(form->Aktiv(F::DatumVon));
}

TEST_P(EntryService, QuantityFormulas) {
    Buecher();
    Oeffne();
    Tippe(F::Leistung, "HEIZ");
    Tippe(F::Anzahl, "2*3");
    EXPECT_TRUE(form->F(F::Anzahl).formel);
    Verlasse(F::Anzahl);
    EXPECT_EQ(Text(F::Anzahl), "6");
    EXPECT_EQ(form->AnzahlFormel, "2*3");
    EXPECT_TRUE(form->AnzahlOK);
    form->Anzahl_GotFocus();
    EXPECT_EQ(Text(F::Anzahl), "2*3");
    Tippe(F::Anzahl, "(2*3");
    Verlasse(F::Anzahl);
    EXPECT_EQ(Text(F::Anzahl), Resourcen::ResFehler());
    EXPECT_FALSE(form->AnzahlOK);
    EXPECT_EQ(form->AnzahlFormel, "(2*3");
}

TEST_P(EntryService, KindMenusAndTheirChoices) {
    Buecher();
    Oeffne();
    Tippe(F::Leistung, "HEI");
    form->LeistungPop_MouseDown(M::LeistungKostenPop);
    EXPECT_EQ(form->Eintraege(M::LeistungKostenPop).Texts(), (std::vector<std::string>{"HEIZ Heizkosten"}));
    Tippe(F::Leistung, "HEIZ");
    Verlasse(F::Leistung);
    EXPECT_EQ(form->Eintraege(M::LeistungKostenPop).entries.size(), 3u) << "an existing name lists them all";
    EXPECT_TRUE(form->Eintraege(M::LeistungZaehlerPop).entries.empty()) << "a cost kind's name is no meter's";
    Tippe(F::Leistung, "WASSER");
    Verlasse(F::Leistung);
    EXPECT_EQ(form->Eintraege(M::LeistungZaehlerPop).entries.size(), 1u) << "six characters list them all";
    Tippe(F::Leistung, "");
    form->LeistungPop_MouseDown(M::LeistungZaehlerPop);
    form->LeistungPop_Action(M::LeistungZaehlerPop, 0);
    EXPECT_EQ(Text(F::Leistung), "STROM");
    EXPECT_EQ(Label(A::LeistungAus), "Stromzaehler");
    EXPECT_TRUE(form->Aktiv(F::Einheit));
    EXPECT_EQ(form->Auftraege().back(), (Form::Auftrag{Form::Auftrag::Art::Fokus, F::Leistung, {}}));
    // A name shorter than the field takes is chosen without the text after it.
    Tippe(F::Leistung, "");
    form->LeistungPop_MouseDown(M::LeistungKostenPop);
    form->LeistungPop_Action(M::LeistungKostenPop, 0);
    EXPECT_EQ(Text(F::Leistung), "HEIZ");
    EXPECT_TRUE(form->LeistungOK);
    EXPECT_EQ(Label(A::LeistungAus), "Heizkosten");
}

INSTANTIATE_BACKENDS(EntryService);

} // namespace
