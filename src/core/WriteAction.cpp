#include "core/WriteAction.h"

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/MandantSperre.h"
#include "platform/db/Database.h"

namespace WriteAction {

platform::db::Connection& Db() {
    return *GlobaleDaten::Datenbank;
}

std::string Meldung() {
    return Db().ErrorMessage();
}

void ProtokolliereFehler() {
    Debug::DBErrorDebug(Db());
}

bool SperreMandant() {
    return MandantSperre::Sperre(Db(), GlobaleDaten::Mandant);
}

std::optional<bool> ZeileDa(const char* tabelle, const std::string& id) {
    auto rs = Db().Select(std::string("SELECT ID FROM ") + tabelle + " WHERE Mandant = ? AND ID = ?",
                          {GlobaleDaten::Mandant, id});
    if (!rs)
        return std::nullopt;
    return !rs->AtEnd();
}

bool LoescheZeile(const char* tabelle, const std::string& id) {
    return Db().Execute(std::string("DELETE FROM ") + tabelle + " WHERE Mandant = ? AND ID = ?",
                        {GlobaleDaten::Mandant, id});
}

bool LoescheEigeneWerte(const std::string& id) {
    for (const char* tabelle : {"KonstantenWerte", "TextInhalte", "KostenWerte", "ZaehlerStaende", "ZahlungBetraege"})
        if (!Db().Execute(std::string("DELETE FROM ") + tabelle + " WHERE Mandant = ? AND ObjektID = ?",
                          {GlobaleDaten::Mandant, id}))
            return false;
    return Db().Execute("DELETE FROM Dokumente WHERE MotherID = ?", {id});
}

std::optional<std::string> MarkiereNeuberechnung() {
    // Both mark routines run the error check themselves; their failure is read from the connection.
    Hilfsroutinen::SetzeAbrechnungDirty();
    if (Db().Error())
        return Db().ErrorMessage();
    Hilfsroutinen::SetzeWirtschaftsplanDirty();
    if (Db().Error())
        return Db().ErrorMessage();
    return std::nullopt;
}

} // namespace WriteAction
