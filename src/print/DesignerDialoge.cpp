// The seams at which the designer's copy dialog, text editor and style palette are installed.

#include "print/KopierAuswahl.h"
#include "print/TextEingabe.h"
#include "print/TextStyle.h"

namespace {

std::function<std::unique_ptr<KopierAuswahl>()>& KopierFabrik() {
    static std::function<std::unique_ptr<KopierAuswahl>()> fabrik;
    return fabrik;
}

std::function<std::unique_ptr<TextEingabe>()>& EingabeFabrik() {
    static std::function<std::unique_ptr<TextEingabe>()> fabrik;
    return fabrik;
}

std::function<TextStyle*()>& StyleZugriff() {
    static std::function<TextStyle*()> zugriff;
    return zugriff;
}

} // namespace

std::unique_ptr<KopierAuswahl> KopierAuswahl::Neu() {
    return KopierFabrik() ? KopierFabrik()() : nullptr;
}

void KopierAuswahl::SetzeFabrik(std::function<std::unique_ptr<KopierAuswahl>()> fabrik) {
    KopierFabrik() = std::move(fabrik);
}

std::unique_ptr<TextEingabe> TextEingabe::Neu() {
    return EingabeFabrik() ? EingabeFabrik()() : nullptr;
}

void TextEingabe::SetzeFabrik(std::function<std::unique_ptr<TextEingabe>()> fabrik) {
    EingabeFabrik() = std::move(fabrik);
}

TextStyle* TextStyle::Instanz() {
    return StyleZugriff() ? StyleZugriff()() : nullptr;
}

void TextStyle::SetzeZugriff(std::function<TextStyle*()> zugriff) {
    StyleZugriff() = std::move(zugriff);
}
