#pragma once
// Deletes stored template allocation keys of the current client; opened from the allocation-key
// editor's template button.

#include "platform/LocalizedText.h"
#include "property/VorlagenLoeschen.h"

class StandardVerteilSchlLoeschen : public VorlagenLoeschen {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"StandardVerteilSchlLoeschen.ResFensterTitel",
                                          "Delete standard distribution key"};
    static constexpr Text ResHauptliste{"StandardVerteilSchlLoeschen.ResHauptliste", "Text\tComment"};
    static constexpr Text ResLoeschFehler{"StandardVerteilSchlLoeschen.ResLoeschFehler",
                                          "The standard distribution key could not be deleted.\r\r^1"};
    static constexpr const char* kFensterName = "StandardVerteilSchlLoeschen";

    StandardVerteilSchlLoeschen();
};
