// The personal account editor takes name, street, postcode, town and phone from a vCard file. Nothing is
// written until the account is saved; a file that holds no readable card changes no field.

#include "core/FileTypes.h"
#include "core/Resourcen.h"
#include "ledger/PersKtoBearbeiten.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/TextField.h"
#include "ui/vCard.h"

namespace gui = platform::gui;

void PersKtoBearbeiten::vCardImport() {
    std::vector<gui::FileDialog::Filter> filter;
    for (const FileType* typ : {&FileTypes::VCard(), &FileTypes::TextDatei()}) {
        gui::FileDialog::Filter f{typ->Name, {}};
        for (const auto& endung : typ->ExtensionList())
            f.patterns.push_back("*." + endung);
        filter.push_back(std::move(f));
    }
    const auto datei = gui::FileDialog::OpenFile("", filter);
    if (!datei)
        return;
    vCard karte;
    if (!karte.ParseCard(datei)) {
        Melde(Resourcen::ResvCardUnlesbar());
        return;
    }
    karte.GetAdress(*Name, *Strasse, *PLZ, *Ort, *Telefon);
    Refresh();
}
