#include "ui/DialogHilfsroutinenFelder.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/StyledText.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/StyledTextArea.h"
#include "platform/gui/TextArea.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Tooltip.h"
#include "platform/gui/Window.h"
#include "ui/FieldRules.h"
#include "ui/ListColumns.h"

namespace DialogHilfsroutinen {

namespace gui = platform::gui;
namespace Utf8 = platform::Utf8;

namespace {

std::int64_t KostStellAnzahl() {
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetKostStellAnzahl() : 3;
}

std::vector<std::string> Entries(const gui::BevelButton& button) {
    std::vector<std::string> entries;
    for (int i = 0; i < button.RowCount(); ++i)
        entries.push_back(button.RowText(i));
    return entries;
}

const char* const kLaender[] = {"Austria",
                                "Belgium",
                                "Canada",
                                "Finland",
                                "France",
                                "Greece",
                                "Hungary",
                                "Italy",
                                "Liechtenstein",
                                "Luxembourg",
                                "Netherlands",
                                "Norway",
                                "Russian Federation",
                                "Sweden",
                                "Switzerland",
                                "United Kingdom",
                                "United States"};

} // namespace

bool AendereAnzahl(const gui::KeyEvent& key, gui::TextField& field) {
    if (!key.control)
        return false;
    if (!key.Is(gui::Keys::Up) && !key.Is(gui::Keys::Down))
        return false;
    field.SetText(FieldRules::SteppedQuantity(field.Text(), key.Is(gui::Keys::Up), StringUtils::GetKommaZeichen()));
    return true;
}

bool GoPrevious(gui::Window& window, const gui::KeyEvent& key) {
    if ((key.Is(gui::Keys::Return) || key.Is(gui::Keys::Enter)) && key.shift) {
        window.FocusPrevious();
        return true;
    }
    return false;
}

void ToolTipAusgabe(gui::Window& window, gui::TextField& field, bool floating, const std::string& text) {
    (void)floating; // placed the same way on this desktop
    gui::Tooltip::Hide();
    gui::Tooltip::Show(text, window.Left() + field.Left(), window.Top() + field.Top() + field.Height() + 5,
                       kToolTipDauerMs);
}

void ToolTipAusgabe(gui::Window& window, gui::TextField& field, const std::string& text) {
    ToolTipAusgabe(window, field, false, text);
}

void ToolTipAusgabeFloating(gui::Window& window, gui::TextField& field, const std::string& text) {
    ToolTipAusgabe(window, field, true, text);
}

void KorrigiereKontoStellen(gui::TextField& field) {
    const std::string candidate = FieldRules::AccountCandidate(field.Text());
    if (!candidate.empty() && DBInterface::DBAvailKontenKonto(StringUtils::Text2Konto(candidate)))
        field.SetText(candidate);
}

void SetzeKostStellFeld(gui::TextField& field) {
    const std::int64_t n = KostStellAnzahl();
    field.SetWidth(FieldRules::CostCentreFieldWidth(n));
    // The toolkit's fields have no input mask: each of the mask's positions takes a letter or a digit, so
    // the field lets only those in, as many as the mask has positions.
    field.SetMaximumLength(static_cast<int>(FieldRules::CostCentreMask(n).size()));
    field.SetFilter(gui::TextField::InputFilter::LettersAndDigits);
}

int GetKostFeldVersatz() {
    return FieldRules::CostCentreShift(KostStellAnzahl());
}

bool Text2BevelAus(gui::TextField& field, gui::BevelButton& button, gui::Label* label) {
    const auto found = FieldRules::FindNumberAndName(Entries(button), field.Text());
    if (!found) {
        if (label)
            label->SetText(" ");
        return false;
    }
    button.SetMenuValue(found->index);
    if (label)
        label->SetText(found->name);
    return true;
}

bool Text2Bevel(gui::TextField& field, gui::BevelButton& button) {
    const FieldRules::EqualOrPrefix r = FieldRules::FindEqualOrPrefix(Entries(button), field.Text());
    if (r.selected >= 0)
        button.SetMenuValue(r.selected);
    return r.equal;
}

void Text2BevelMonat(gui::TextField& field, gui::BevelButton& button) {
    if (field.Text().empty())
        return;
    const long long month = ListColumns::LeadingWhole(field.Text());
    // Only numbers the menu has an entry for select anything.
    if (month >= 1 && month <= button.RowCount())
        button.SetMenuValue(static_cast<int>(month - 1));
}

bool Char2Bevel(const std::string& character, gui::BevelButton& button) {
    const int index = FieldRules::FindByFirstCharacter(Entries(button), character);
    if (index < 0)
        return false;
    button.SetMenuValue(index);
    return true;
}

void TextEinsetzen(gui::TextField& field, const std::string& text, std::int64_t maxLength,
                   const std::string& enclosing) {
    const FieldRules::Insertion r = FieldRules::InsertOverSelection(
        field.Text(), field.SelectionStart(), field.SelectionLength(), text, maxLength, enclosing);
    field.SetText(r.text);
    field.Select(static_cast<int>(r.selStart), static_cast<int>(r.selLength));
}

void TextEinsetzen(gui::TextArea& area, const std::string& text, std::int64_t maxLength, const std::string& enclosing) {
    const FieldRules::Insertion r = FieldRules::InsertOverSelection(area.Text(), area.SelectionStart(),
                                                                    area.SelectionLength(), text, maxLength, enclosing);
    area.SetText(r.text);
    area.Select(static_cast<int>(r.selStart), static_cast<int>(r.selLength));
}

void TextEinsetzen(gui::TextArea& area, const std::string& text) {
    const int start = area.SelectionStart();
    const int length = area.SelectionLength();
    if (auto* styled = dynamic_cast<gui::StyledTextArea*>(&area)) {
        platform::StyledText content = styled->StyledContent();
        content.InsertText(start, text);
        if (content.Text().empty())
            return;
        styled->SetRTF(StringUtils::KorrLinuxToRTF(StringUtils::KorrLinuxFromRTF(content.ToRTF())));
    } else {
        const std::string current = area.Text();
        area.SetText(Utf8::Left(current, start) + text + Utf8::Mid(current, start + 1, Utf8::Length(current)));
    }
    // The insertion point stays where it was.
    area.Select(start, length);
}

void FestTextPrepare(const std::string& listName, std::vector<std::string>& kuerzel) {
    kuerzel.clear();
    auto rs = DBInterface::DBSelFestTexte(listName);
    if (!rs)
        return;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::string k = rs->StringValue("Kuerzel");
        if (!k.empty())
            kuerzel.push_back(k);
    }
    rs->Close();
}

std::optional<std::string> FestTextZuKuerzel(const std::string& listName, const std::string& text,
                                             const std::vector<std::string>& kuerzel) {
    for (const std::string& k : kuerzel) {
        if (!Utf8::EqualsIgnoreCase(text, k))
            continue;
        auto rs = DBInterface::DBSelFestTexteKuerzel(listName, k);
        if (!rs || rs->AtEnd())
            continue;
        std::string inhalt = rs->StringValue("Inhalt");
        rs->Close();
        if (!inhalt.empty())
            return inhalt;
    }
    return std::nullopt;
}

void FestTextErsetzen(const std::string& listName, gui::TextField& field, const std::vector<std::string>& kuerzel) {
    // Setting the text fires the field's change handler, which calls here again; the outer scan goes on
    // over the remaining shortcuts with the text as it now stands, and two blocks that expand into each
    // other cannot recurse without end.
    static bool busy = false;
    if (busy)
        return;
    busy = true;
    for (const std::string& k : kuerzel) {
        if (const auto inhalt = FestTextZuKuerzel(listName, field.Text(), {k})) {
            field.SetText(*inhalt);
            field.Select(static_cast<int>(Utf8::Length(*inhalt)), 0);
        }
    }
    busy = false;
}

void PruefeLaenderListe() {
    if (DBInterface::DBAvailFestTexte("Laender"))
        return;
    std::int64_t nummer = 0;
    for (const char* land : kLaender) {
        platform::db::Record record;
        record.SetText("ID", Hilfsroutinen::GetUniqueID());
        record.SetText("Mandant", GlobaleDaten::Mandant);
        record.SetText("TextName", "Laender");
        record.SetInteger("Nummer", ++nummer);
        record.SetText("Kuerzel", "");
        record.SetText("Inhalt", land);
        if (GlobaleDaten::Datenbank)
            GlobaleDaten::Datenbank->InsertRecord("FestTexte", record);
        gui::Application::DoEvents();
    }
}

} // namespace DialogHilfsroutinen
