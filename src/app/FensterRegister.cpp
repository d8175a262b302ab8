#include "app/FensterRegister.h"

#include <memory>

#include "app/FensterTabelle.h"
#include "app/Status.h"
#include "app/menu/Menue.h"
#include "ledger/Buchen.h"
#include "ledger/Kontenplan.h"
#include "ledger/KontoBearbeiten.h"
#include "ledger/SteuerSchlAnzeigen.h"
#include "ledger/SteuerSchlBearbeiten.h"
#include "print/DruckLayout.h"
#include "print/Drucken.h"
#include "property/VerteilSchlAnzeigen.h"
#include "property/VerteilSchlBearbeiten.h"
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

// The allocation-key windows are reached by the refresh and close walks only when they are open in this
// program: an open flag left by a crash or by another workstation creates no window.
class VerteilSchlListe : public AppFenster {
public:
    void Show() override {
        const bool offen = Offen();
        VerteilSchlAnzeigen::Instance().Show();
        // The application fills a list only when its stored flag was clear; one the flag wrongly calls
        // open is filled here.
        if (!offen)
            VerteilSchlAnzeigen::Instance().Aktualisiere();
    }
    void Close() override {
        if (Offen())
            VerteilSchlAnzeigen::Instance().Close();
    }
    void Aktualisiere() override {
        if (Offen())
            VerteilSchlAnzeigen::Instance().Aktualisiere();
    }
    const void* Identitaet() const override {
        return VerteilSchlAnzeigen::Exists() ? &VerteilSchlAnzeigen::Instance() : nullptr;
    }

private:
    static bool Offen() { return VerteilSchlAnzeigen::Exists() && VerteilSchlAnzeigen::Instance().IsOpen(); }
};

class VerteilSchlEditor : public AppFenster {
public:
    void Show() override {
        if (VerteilSchlBearbeiten::Offen())
            VerteilSchlBearbeiten::Instance().Show();
    }
    void Close() override {
        if (VerteilSchlBearbeiten::Offen())
            VerteilSchlBearbeiten::Instance().Close();
    }
    void Aktualisiere() override {
        if (VerteilSchlBearbeiten::Offen())
            VerteilSchlBearbeiten::Instance().Aktualisiere();
    }
    const void* Identitaet() const override {
        return VerteilSchlBearbeiten::Offen() ? &VerteilSchlBearbeiten::Instance() : nullptr;
    }
};

template <class A> void MeldeOffen(const char* klasse) {
    FensterTabelle::Registriere(klasse, []() -> AppFenster& {
        static A adapter;
        return adapter;
    });
}

} // namespace

void Registriere() {
    Melde<Buchen>("Buchen");
    Melde<Kontenplan>("Kontenplan");
    Melde<KontoBearbeiten>("KontoBearbeiten");
    Melde<SteuerSchlAnzeigen>("SteuerSchlAnzeigen");
    Melde<SteuerSchlBearbeiten>("SteuerSchlBearbeiten");
    MeldeDesigner();
    MeldeOffen<VerteilSchlListe>("VerteilSchlAnzeigen");
    MeldeOffen<VerteilSchlEditor>("VerteilSchlBearbeiten");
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
    Kontenplan::Release();
    SteuerSchlAnzeigen::Release();
    VerteilSchlBearbeiten::Release();
    VerteilSchlAnzeigen::Release();
}

} // namespace FensterRegister
