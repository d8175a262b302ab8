#pragma once
// Booking templates (standard entries): the booking form stored under its booking text, with its split
// rows and its ticked accounts, and put back by its place in the menu.
//
// A save is one action of its own: the replaced template, its rows and the new ones are written in one
// checked transaction and committed together, or nothing is. Templates are put back by the menu's own
// query (upper-cased text, then identifier), so an entry and the template it inserts are the same one; the
// template a replace removes is the one of the text with the lowest identifier as a number.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BookingEntryForm;
class BookingSideModes;

namespace BookingTemplates {

struct Vorlage {
    std::string id; // set when read
    std::string belegNummer, sollKto, sollKstSt, habenKto, habenKstSt, steuerSchl, betrag, steuer, leistung,
        objekt, einheit, anzahl, textfeld;
    bool sollSplitt = false, habenSplitt = false, sollMehrfach = false, habenMehrfach = false;
    // The seven cells of each split row: account, account name, cost centre, tax key, amount, tax, text.
    std::vector<std::array<std::string, 7>> splittZeilen;
    // The ticked personal accounts as shown.
    std::vector<std::string> mehrfachKonten;
};

// The template of the form as it stands: its fields as typed, the four mode buttons, the split rows and
// the ticked accounts (none without side modes).
Vorlage AusFormular(const BookingEntryForm& form, const BookingSideModes* seiten);

// Whether a template of exactly this text exists; nothing when that could not be asked.
std::optional<bool> Vorhanden(const std::string& text);

// Stores the template; with `ersetzen` the one of the same text with the lowest identifier goes first,
// with its rows. Split rows are stored only in a split mode, accounts only in a multiple mode. False,
// with the database's message, when anything failed: then nothing is stored or removed.
bool Speichere(const Vorlage& vorlage, bool ersetzen, std::string& fehler);

// The n-th template in menu order (n below 2: the first), with its rows; nothing when there is none there
// or it could not be read.
std::optional<Vorlage> Lade(std::int64_t n);

// The templates' texts in menu order.
std::vector<std::string> Texte();

} // namespace BookingTemplates
