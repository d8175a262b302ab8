// The seams of the designer's copy dialog, text editor and style palette: the program's own windows,
// unless a test installs others.

#include "print/KopierAuswahl.h"
#include "print/KopierAuswahlDialog.h"
#include "print/TextEingabe.h"
#include "print/TextEingabeDialog.h"
#include "print/TextStyle.h"
#include "print/TextStylePalette.h"

namespace {

std::function<std::unique_ptr<KopierAuswahlDialog>()>& KopierFabrik() {
    static std::function<std::unique_ptr<KopierAuswahlDialog>()> fabrik;
    return fabrik;
}

std::function<std::unique_ptr<TextEingabeDialog>()>& EingabeFabrik() {
    static std::function<std::unique_ptr<TextEingabeDialog>()> fabrik;
    return fabrik;
}

std::function<TextStylePalette*()>& StyleZugriff() {
    static std::function<TextStylePalette*()> zugriff;
    return zugriff;
}

} // namespace

std::unique_ptr<KopierAuswahlDialog> KopierAuswahlDialog::Neu() {
    return KopierFabrik() ? KopierFabrik()() : KopierAuswahl::AlsDialog();
}

void KopierAuswahlDialog::SetzeFabrik(std::function<std::unique_ptr<KopierAuswahlDialog>()> fabrik) {
    KopierFabrik() = std::move(fabrik);
}

std::unique_ptr<TextEingabeDialog> TextEingabeDialog::Neu() {
    return EingabeFabrik() ? EingabeFabrik()() : TextEingabe::AlsDialog();
}

void TextEingabeDialog::SetzeFabrik(std::function<std::unique_ptr<TextEingabeDialog>()> fabrik) {
    EingabeFabrik() = std::move(fabrik);
}

TextStylePalette* TextStylePalette::Instanz() {
    return StyleZugriff() ? StyleZugriff()() : TextStyle::AlsPalette();
}

void TextStylePalette::SetzeZugriff(std::function<TextStylePalette*()> zugriff) {
    StyleZugriff() = std::move(zugriff);
}
