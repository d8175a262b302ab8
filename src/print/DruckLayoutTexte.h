#pragma once
// The texts of the print-layout designer, looked up by key with their English defaults: the default
// contents of the layout elements (RTF of one paragraph in one font, black, 12 points) and the window's
// captions and messages. The designer window carries them as its own (DruckLayout::DefaultKopf).

#include "platform/LocalizedText.h"

struct DruckLayoutTexte {
    using Text = platform::LocalizedText::Constant;

    static constexpr Text DefaultKopf{
        "DruckLayout.DefaultKopf",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Sans;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 Demofirma})"};
    static constexpr Text DefaultLogo{
        "DruckLayout.DefaultLogo",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Sans;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 Logo})"};
    static constexpr Text DefaultAbsender{
        "DruckLayout.DefaultAbsender",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Arial;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 )"
        R"(Demofirma Musterstra\u223 e 43 45314 Musterstadt})"};
    static constexpr Text DefaultFusszeile{
        "DruckLayout.DefaultFusszeile",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Arial;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 )"
        R"(Erf\u252 llungsort und Gerichtstand ist Musterstadt, Steuernummer: XXX YYY ZZZZ, Demobank , )"
        R"(BLZ: AAA BBB CC, Konto-Nr.: 12345})"};
    static constexpr Text DefaultSeiteAbrechnung{
        "DruckLayout.DefaultSeiteAbrechnung",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Arial;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 Page: @Seite@})"};
    static constexpr Text DefaultSeiteWiPlan{
        "DruckLayout.DefaultSeiteWiPlan",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Arial;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 Page: @Seite@})"};
    static constexpr Text DefaultSeiteMahnung{
        "DruckLayout.DefaultSeiteMahnung",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Arial;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 Page: @Seite@})"};
    static constexpr Text DefaultTitelAbrechnung{
        "DruckLayout.DefaultTitelAbrechnung",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Arial;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 @Titel@})"};
    static constexpr Text DefaultTitelWiPlan{
        "DruckLayout.DefaultTitelWiPlan",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Arial;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 @Titel@})"};
    static constexpr Text DefaultTitelMahnung{
        "DruckLayout.DefaultTitelMahnung",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Arial;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 @Titel@})"};
    static constexpr Text DefaultZusatzAbrechnung{
        "DruckLayout.DefaultZusatzAbrechnung",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Arial;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 )"
        R"(If you have any questions, please contact above address.})"};
    static constexpr Text DefaultZusatzWiPlan{
        "DruckLayout.DefaultZusatzWiPlan",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Arial;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 Sincerely})"};
    static constexpr Text DefaultZusatzMahnung{
        "DruckLayout.DefaultZusatzMahnung",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Arial;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 Sincerely})"};
    static constexpr Text DefaultDummy{
        "DruckLayout.DefaultDummy",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Sans;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 DUMMY})"};
    static constexpr Text DefaultFehler{
        "DruckLayout.DefaultFehler",
        R"({\rtf1\ansi\ansicpg256{\fonttbl{\f0\fnil Sans;}}{\colortbl\red0\green0\blue0;}\uc0 \ql\f0\fs24 Error})"};

    static constexpr Text ResFensterTitel{"DruckLayout.ResFensterTitel", "Print layout"};
    static constexpr Text ResHauptPopup{"DruckLayout.ResHauptPopup", "Invoices\nBusiness plan\nReminder"};
    static constexpr Text ResUnterPopup{"DruckLayout.ResUnterPopup", "Title Page\rFollowing pages"};
    static constexpr Text ResGrafik{"DruckLayout.ResGrafik", "Graphic"};
    static constexpr Text ResKopieren{"DruckLayout.ResKopieren", "Copy"};
    static constexpr Text ResTestdruck{"DruckLayout.ResTestdruck", "Test print"};
    static constexpr Text ResExportDateiXML{"DruckLayout.ResExportDateiXML", "Layoutfile.xml"};
    static constexpr Text ResFortschritt{"DruckLayout.ResFortschritt", "Export layout..."};
    static constexpr Text ResXMLFehler{"DruckLayout.ResXMLFehler", "The layout file cannot be read."};
    // The export writes its file whole or not at all, and says so when it could not.
    static constexpr Text ResExportFehler{"DruckLayout.ResExportFehler", "The layout file cannot be written."};
};
