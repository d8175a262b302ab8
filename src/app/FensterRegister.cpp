#include "app/FensterRegister.h"

#include <memory>

#include "app/FensterTabelle.h"
#include "app/Status.h"
#include "app/menu/Menue.h"
#include "ledger/Buchen.h"
#include "ledger/Journal.h"
#include "ledger/Kontenplan.h"
#include "ledger/KontoBearbeiten.h"
#include "ledger/KostStellAnzeigen.h"
#include "ledger/KostStellBearbeiten.h"
#include "ledger/PersKtoAnzeigen.h"
#include "ledger/PersKtoBearbeiten.h"
#include "ledger/SteuerSchlAnzeigen.h"
#include "ledger/SteuerSchlBearbeiten.h"
#include "ledger/booking/BookingEntryHandlers.h"
#include "print/DruckLayout.h"
#include "print/Drucken.h"
#include "property/FunktionenAnzeigen.h"
#include "property/FunktionenBearbeiten.h"
#include "property/EinheitAnzeigen.h"
#include "property/EinheitBearbeiten.h"
#include "property/ObjektAnzeigen.h"
#include "property/KonstantenBearbeiten.h"
#include "property/ObjektBearbeiten.h"
#include "property/TexteBearbeiten.h"
#include "property/VariablenAnzeigen.h"
#include "property/VariablenWerteListe.h"
#include "property/VerteilSchlAnzeigen.h"
#include "property/VerteilSchlBearbeiten.h"
#include "statements/AbrechnungBearbeitenFenster.h"
#include "ui/ListCommands.h"

namespace FensterRegister {

namespace {

// An edit dialog is replaced by a fresh one after it closed, so the adapter is made for the instance in
// force at each call.
template <class T> void Melde(const char* klasse) {
    FensterTabelle::Registriere(klasse, []() -> AppFenster& {
        static std::unique_ptr<FensterAdapter<T>> adapter;
        adapter = std::make_unique<FensterAdapter<T>>(T::Instance());
        return *adapter;
    });
}

// The print-layout designer: shown, it opens a new designer with the stored layouts unless one is open;
// closed, it closes the open one and makes none, so that a flag left behind never creates one.
class DesignerFenster : public AppFenster {
public:
    void Show() override { DruckLayout::Instanz().Show(); }
    void Close() override {
        if (DruckLayout* designer = DruckLayout::Offen())
            designer->Close();
    }
    void Aktualisiere() override {}
    const void* Identitaet() const override {
        const DruckLayout* designer = DruckLayout::Offen();
        return designer ? static_cast<const void*>(static_cast<const platform::gui::Window*>(designer)) : this;
    }
};

// The windows of the master-data lists and their edit dialogs are reached by the refresh and close walks
// only while they are open in this program: an open flag left by a crash or by another workstation
// creates no window. A list window that a refresh or a close reaches only while it is open:
template <class T> class OffeneListe : public AppFenster {
public:
    void Show() override {
        const bool offen = Offen();
        T::Instance().Show();
        // The application fills a list only when its stored flag was clear; one the flag wrongly calls
        // open is filled here.
        if (!offen)
            T::Instance().Aktualisiere();
    }
    void Close() override {
        if (Offen())
            T::Instance().Close();
    }
    void Aktualisiere() override {
        if (Offen())
            T::Instance().Aktualisiere();
    }
    const void* Identitaet() const override { return T::Exists() ? &T::Instance() : nullptr; }

private:
    static bool Offen() { return T::Exists() && T::Instance().IsOpen(); }
};

// An edit dialog that the refresh and close walks reach only while it is open in this program; it is
// never opened from a stored flag, only by its list.
template <class T> class OffenerDialog : public AppFenster {
public:
    void Show() override {
        if (T::Offen())
            T::Instance().Show();
    }
    void Close() override {
        if (T::Offen())
            T::Instance().Close();
    }
    void Aktualisiere() override {
        if (T::Offen())
            T::Instance().Aktualisiere();
    }
    const void* Identitaet() const override { return T::Offen() ? &T::Instance() : nullptr; }
};

template <class A> void MeldeAdapter(const char* klasse) {
    FensterTabelle::Registriere(klasse, []() -> AppFenster& {
        static A adapter;
        return adapter;
    });
}

// Until the statement list is part of the build its command and status button open the statement editor
// for a new statement, or bring the open one to the front.
class AbrechnungsListeErsatz : public AppFenster {
public:
    void Show() override {
        if (!AbrechnungBearbeitenFenster::Offen())
            AbrechnungBearbeitenFenster::Instance().SetzeEinfuegen();
        AbrechnungBearbeitenFenster::Instance().Show();
    }
    void Close() override {}
    void Aktualisiere() override {}
    const void* Identitaet() const override { return this; }
};

void MeldeDesigner() {
    DruckLayout::Umgebung umgebung;
    umgebung.statusSichtbar = [](bool sichtbar) {
        if (!Status::Exists())
            return;
        if (sichtbar)
            Status::Instance().Show();
        else
            Status::Instance().Hide();
    };
    umgebung.menueDruckLayout = [] { Menue::DisableMenueDruckLayout(); };
    DruckLayout::SetzeUmgebung(std::move(umgebung));
    FensterTabelle::Registriere("DruckLayout", []() -> AppFenster& {
        static DesignerFenster fenster;
        return fenster;
    });
}

} // namespace

void Registriere() {
    // The booking window's entry logic; posting, the split and multiple modes and the clearing window
    // keep their stand-ins until they are part of the build.
    Buchen::SetHandlerFactory([] { return BookingEntryHandlers::Create(); });
    Melde<Buchen>("Buchen");
    Melde<Kontenplan>("Kontenplan");
    Melde<KontoBearbeiten>("KontoBearbeiten");
    Melde<SteuerSchlAnzeigen>("SteuerSchlAnzeigen");
    Melde<SteuerSchlBearbeiten>("SteuerSchlBearbeiten");
    MeldeAdapter<OffeneListe<FunktionenAnzeigen>>("FunktionenAnzeigen");
    MeldeAdapter<OffenerDialog<FunktionenBearbeiten>>("FunktionenBearbeiten");
    MeldeDesigner();
    MeldeAdapter<OffeneListe<VerteilSchlAnzeigen>>("VerteilSchlAnzeigen");
    MeldeAdapter<OffenerDialog<VerteilSchlBearbeiten>>("VerteilSchlBearbeiten");
    MeldeAdapter<OffeneListe<KostStellAnzeigen>>("KostStellAnzeigen");
    MeldeAdapter<OffenerDialog<KostStellBearbeiten>>("KostStellBearbeiten");
    MeldeAdapter<OffeneListe<PersKtoAnzeigen>>("PersKtoAnzeigen");
    MeldeAdapter<OffenerDialog<PersKtoBearbeiten>>("PersKtoBearbeiten");
    MeldeAdapter<OffenerDialog<AbrechnungBearbeitenFenster>>("AbrechnungBearbeiten");
    MeldeAdapter<AbrechnungsListeErsatz>("AbrechnungAnzeigen");
    MeldeAdapter<OffeneListe<ObjektAnzeigen>>("ObjektAnzeigen");
    MeldeAdapter<OffeneListe<Journal>>("Journal");
    MeldeAdapter<OffenerDialog<ObjektBearbeiten>>("ObjektBearbeiten");
    MeldeAdapter<OffeneListe<EinheitAnzeigen>>("EinheitAnzeigen");
    MeldeAdapter<OffenerDialog<EinheitBearbeiten>>("EinheitBearbeiten");
    MeldeAdapter<OffeneListe<KonstantenAnzeigen>>("KonstantenAnzeigen");
    MeldeAdapter<OffenerDialog<KonstantenBearbeiten>>("KonstantenBearbeiten");
    MeldeAdapter<OffeneListe<TexteAnzeigen>>("TexteAnzeigen");
    MeldeAdapter<OffenerDialog<TexteBearbeiten>>("TexteBearbeiten");
    // The constant and text panels of the property, unit and personal-account editors.
    VariablenWerteListe::Installiere();
    // The list commands' routines of the subsystems in this build; the others keep their stand-ins.
    ListCommands::Routinen routinen;
    routinen.druckeListe = [](platform::gui::ListBox& liste, const std::string& titel, bool titelZeilen) {
        Drucken::DruckeListe(liste, titel, titelZeilen);
    };
    ListCommands::Installiere(routinen);
}

void GibFrei() {
    DruckLayout::Freigeben();
    Buchen::Release();
    KontoBearbeiten::Release();
    SteuerSchlBearbeiten::Release();
    KostStellBearbeiten::Release();
    PersKtoBearbeiten::Release();
    Kontenplan::Release();
    KostStellAnzeigen::Release();
    PersKtoAnzeigen::Release();
    SteuerSchlAnzeigen::Release();
    VerteilSchlBearbeiten::Release();
    VerteilSchlAnzeigen::Release();
    FunktionenBearbeiten::Release();
    FunktionenAnzeigen::Release();
    AbrechnungBearbeitenFenster::Release();
    ObjektBearbeiten::Release();
    ObjektAnzeigen::Release();
    EinheitBearbeiten::Release();
    EinheitAnzeigen::Release();
    KonstantenBearbeiten::Release();
    KonstantenAnzeigen::Release();
    TexteBearbeiten::Release();
    TexteAnzeigen::Release();
    Journal::Release();
}

} // namespace FensterRegister
