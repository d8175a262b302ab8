#pragma once
// Deletes stored booking templates of the current client, each with its split rows and
// multiple-account rows; opened from the booking window's template button.

#include "platform/LocalizedText.h"
#include "property/VorlagenLoeschen.h"

class StandardBuchLoeschen : public VorlagenLoeschen {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"StandardBuchLoeschen.ResFensterTitel", "Delete standard entry"};
    static constexpr Text ResHauptliste{"StandardBuchLoeschen.ResHauptliste",
                                        "Reference number\tDebit-Account\tCredit-Account\tText"};
    static constexpr Text ResLoeschFehler{"StandardBuchLoeschen.ResLoeschFehler",
                                          "The standard entry could not be deleted.\r\r^1"};
    static constexpr const char* kFensterName = "StandardBuchLoeschen";

    StandardBuchLoeschen();
};
