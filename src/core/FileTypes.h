#pragma once
// The file types the file dialogs offer, named in a dialog's filter as type names separated by
// semicolons ("XML-Datei", "OhneEndung;XML-Datei"). The Mac codes, conformance and identifier only matter
// on the Mac; they are kept with each type all the same.

#include <string>
#include <string_view>
#include <vector>

struct FileType {
    std::string Name;
    std::string Extensions; // separated by semicolons, as given
    std::string MacType;
    std::string MacCreator;
    std::string MIMEType;
    bool Imported = true;
    std::string ConformsTo;
    std::string Identifier;

    // The extensions without their leading points ("jpg"); "." (files without an extension) gives "".
    std::vector<std::string> ExtensionList() const;
};

namespace FileTypes {

const FileType& Preference();
const FileType& TextDatei();
const FileType& VCard();
const FileType& BildJpeg();
const FileType& BildPict();
const FileType& BildMacpict();
const FileType& BildBmp();
const FileType& XMLDatei();
const FileType& HTMLDatei();
const FileType& Datenbank();
const FileType& CSVDatei();
const FileType& OhneEndung();
const FileType& Png();

// Every type, in the order above.
const std::vector<const FileType*>& Alle();

// The types a filter names. Names are matched without regard to case, by type name or by accessor name
// (some dialogs say "Datenbank" or "VCard"), and may be separated by semicolons or commas. A name the set
// does not hold ("PDFDatei") adds nothing; a dialog whose filter yields no type offers every file.
std::vector<const FileType*> ForFilter(std::string_view filter);

} // namespace FileTypes
