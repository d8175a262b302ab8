#include "app/FensterRegister.h"

#include <memory>

#include "app/FensterTabelle.h"
#include "ledger/Buchen.h"
#include "ledger/Kontenplan.h"
#include "ledger/KontoBearbeiten.h"
#include "ledger/SteuerSchlAnzeigen.h"
#include "ledger/SteuerSchlBearbeiten.h"
#include "print/Drucken.h"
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

} // namespace

void Registriere() {
    Melde<Buchen>("Buchen");
    Melde<Kontenplan>("Kontenplan");
    Melde<KontoBearbeiten>("KontoBearbeiten");
    Melde<SteuerSchlAnzeigen>("SteuerSchlAnzeigen");
    Melde<SteuerSchlBearbeiten>("SteuerSchlBearbeiten");
    // The list commands' routines of the subsystems in this build; the others keep their stand-ins.
    ListCommands::Routinen routinen;
    routinen.druckeListe = [](platform::gui::ListBox& liste, const std::string& titel, bool titelZeilen) {
        Drucken::DruckeListe(liste, titel, titelZeilen);
    };
    ListCommands::Installiere(routinen);
}

void GibFrei() {
    Buchen::Release();
    KontoBearbeiten::Release();
    SteuerSchlBearbeiten::Release();
    Kontenplan::Release();
    SteuerSchlAnzeigen::Release();
}

} // namespace FensterRegister
