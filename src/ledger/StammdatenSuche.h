#pragma once
// Exact lookups of the codes typed into the dialogs and the booking window: a tax key, a cost centre, an
// account, a property, a unit or a service counts only when the client has exactly that code (the
// database's comparison, letter case included), whatever the field's pop-up menu lists after its text
// filtering. Each answers the code's description, or nothing when the client has no such code or the
// query failed, so a failed query never lets a code pass.

#include <cstdint>
#include <optional>
#include <string>

namespace StammdatenSuche {

// A tax key as typed.
std::optional<std::string> SteuerText(const std::string& schluessel);
// A cost centre as the field holds it: its number written with the client's digits ("005", not "5").
std::optional<std::string> KostStellText(const std::string& feld);
// An account as the field holds it: four ASCII digits ("0420").
std::optional<std::string> KontoText(const std::string& feld);
// A balance account (evaluation kind 1), the kind the collective account of a personal account takes,
// as the field holds it.
std::optional<std::string> BestandsKontoText(const std::string& feld);

// A personal account the booking side takes (a debtor, as the personal-account menus list them), as the
// field holds it: five ASCII digits ("00420"); its customer name, or its text when it has no name.
std::optional<std::string> DebitorText(const std::string& feld);
// A property as the field holds it: three digits ("012").
std::optional<std::string> ObjektText(const std::string& feld);
// A unit as the field holds it: four digits ("0007"); only among the units of the property of that number
// when one is given.
std::optional<std::string> EinheitText(const std::string& feld, std::optional<std::int64_t> objektNummer = {});

// The three kinds a service name can name, in the order a name is looked up in them.
enum class LeistungsArt { Kosten, Zaehler, Zahlungen };
// A cost kind, meter or prepayment kind of exactly that name.
std::optional<std::string> LeistungText(LeistungsArt art, const std::string& name);
// How many of the kind carry exactly that name; nothing when the query failed.
std::optional<std::int64_t> LeistungAnzahl(LeistungsArt art, const std::string& name);

// Four ASCII digits, as account numbers are typed; "1-2" and "42" are none.
bool IstKontoNummer(const std::string& text);

} // namespace StammdatenSuche
