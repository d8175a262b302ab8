#include "core/FileTypes.h"

#include "platform/Utf8.h"

std::vector<std::string> FileType::ExtensionList() const {
    std::vector<std::string> list;
    std::size_t start = 0;
    for (;;) {
        const auto hit = Extensions.find(';', start);
        std::string extension = Extensions.substr(start, hit == std::string::npos ? std::string::npos : hit - start);
        if (!extension.empty() && extension[0] == '.')
            extension.erase(0, 1);
        list.push_back(extension);
        if (hit == std::string::npos)
            break;
        start = hit + 1;
    }
    return list;
}

namespace FileTypes {

namespace {

struct Entry {
    const char* accessor;
    FileType type;
};

// Built once, in the order of the accessors, before any dialog asks for them.
const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = {
        {"Preference", {"Preference", "Pref", "Pref", "Tavu", "", true, "", ""}},
        {"TextDatei", {"TextDatei", "txt", "TEXT", "****", "", true, "", ""}},
        {"VCard", {"vCard", "vcf", "*****", "*****", "", true, "", ""}},
        {"BildJpeg", {"Bild (jpeg)", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "????", "", true, "", ""}},
        {"BildPict", {"Bild (pict)", ".mac;.pict;.pic;.pct", "PICT", "????", "", true, "", ""}},
        {"BildMacpict", {"Bild (macpict)", ".pict", "PICT", "????", "", true, "", ""}},
        {"BildBmp", {"Bild (bmp)", ".bmp", "BMPf", "????", "", true, "", ""}},
        {"XMLDatei", {"XML-Datei", ".xml", "TEXT", "????", "", true, "", ""}},
        {"HTMLDatei", {"HTML-Datei", ".html", "HTML", "????", "", true, "", ""}},
        {"Datenbank", {"DatenbankDatei", ".rsd", "RSdb", "Tavu", "", true, "", ""}},
        {"CSVDatei", {"CSV-Datei", ".csv", "****", "????", "", true, "", ""}},
        {"OhneEndung", {"OhneEndung", ".", "????", "????", "", true, "", ""}},
        {"Png", {"Bild (png)", ".png", "PNGf", "ogle", "", true, "public.image", "public.png"}},
    };
    return table;
}

const FileType& At(std::size_t index) {
    return Table()[index].type;
}

} // namespace

const FileType& Preference() {
    return At(0);
}
const FileType& TextDatei() {
    return At(1);
}
const FileType& VCard() {
    return At(2);
}
const FileType& BildJpeg() {
    return At(3);
}
const FileType& BildPict() {
    return At(4);
}
const FileType& BildMacpict() {
    return At(5);
}
const FileType& BildBmp() {
    return At(6);
}
const FileType& XMLDatei() {
    return At(7);
}
const FileType& HTMLDatei() {
    return At(8);
}
const FileType& Datenbank() {
    return At(9);
}
const FileType& CSVDatei() {
    return At(10);
}
const FileType& OhneEndung() {
    return At(11);
}
const FileType& Png() {
    return At(12);
}

const std::vector<const FileType*>& Alle() {
    static const std::vector<const FileType*> all = [] {
        std::vector<const FileType*> list;
        for (const auto& entry : Table())
            list.push_back(&entry.type);
        return list;
    }();
    return all;
}

std::vector<const FileType*> ForFilter(std::string_view filter) {
    std::vector<const FileType*> result;
    std::size_t start = 0;
    while (start <= filter.size()) {
        auto hit = filter.find_first_of(";,", start);
        if (hit == std::string_view::npos)
            hit = filter.size();
        const auto name = filter.substr(start, hit - start);
        for (const auto& entry : Table()) {
            if (!name.empty() && (platform::Utf8::EqualsIgnoreCase(name, entry.type.Name) ||
                                  platform::Utf8::EqualsIgnoreCase(name, entry.accessor))) {
                bool known = false;
                for (const auto* t : result)
                    known = known || t == &entry.type;
                if (!known)
                    result.push_back(&entry.type);
                break;
            }
        }
        start = hit + 1;
    }
    return result;
}

} // namespace FileTypes
