#include <gtest/gtest.h>

#include "core/FileTypes.h"

TEST(FileTypes, Records) {
    EXPECT_EQ(FileTypes::Alle().size(), 13u);
    EXPECT_EQ(FileTypes::VCard().Name, "vCard");
    EXPECT_EQ(FileTypes::VCard().MacType, "*****");
    EXPECT_EQ(FileTypes::VCard().MacCreator, "*****");
    EXPECT_EQ(FileTypes::TextDatei().MacCreator, "****");
    EXPECT_EQ(FileTypes::OhneEndung().Extensions, ".");
    EXPECT_EQ(FileTypes::OhneEndung().ExtensionList(), std::vector<std::string>{""});
    EXPECT_EQ(FileTypes::BildJpeg().ExtensionList(), (std::vector<std::string>{"jfif", "jpe", "jpeg", "jpg"}));
    EXPECT_EQ(FileTypes::Datenbank().Name, "DatenbankDatei");
    EXPECT_EQ(FileTypes::Preference().MacCreator, "Tavu");
    for (const auto* type : FileTypes::Alle()) {
        EXPECT_TRUE(type->MIMEType.empty()) << type->Name;
        EXPECT_TRUE(type->Imported) << type->Name;
        if (type != &FileTypes::Png()) {
            EXPECT_TRUE(type->ConformsTo.empty()) << type->Name;
            EXPECT_TRUE(type->Identifier.empty()) << type->Name;
        }
    }
    EXPECT_EQ(FileTypes::Png().ConformsTo, "public.image");
    EXPECT_EQ(FileTypes::Png().Identifier, "public.png");
}

TEST(FileTypes, Filters) {
    const auto pictures = FileTypes::ForFilter("Bild (jpeg);Bild (pict);Bild (macpict);Bild (bmp);Bild (png)");
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_EQ(pictures[4], &FileTypes::Png());
    EXPECT_EQ(FileTypes::ForFilter("OhneEndung;XML-Datei"),
              (std::vector<const FileType*>{&FileTypes::OhneEndung(), &FileTypes::XMLDatei()}));
    EXPECT_EQ(FileTypes::ForFilter("CSV-Datei;TextDatei").size(), 2u);
    EXPECT_EQ(FileTypes::ForFilter("VCard,TextDatei").size(), 2u);
    EXPECT_EQ(FileTypes::ForFilter("Datenbank"), std::vector<const FileType*>{&FileTypes::Datenbank()});
    EXPECT_EQ(FileTypes::ForFilter("Datenbankdatei"), std::vector<const FileType*>{&FileTypes::Datenbank()});
    EXPECT_TRUE(FileTypes::ForFilter("PDFDatei").empty());
    EXPECT_TRUE(FileTypes::ForFilter("").empty());
}
