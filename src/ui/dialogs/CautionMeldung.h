#pragma once
// The general warning with OK and Cancel; the caller sets the message and, if it likes, the title and
// the two captions.

#include "platform/LocalizedText.h"
#include "ui/dialogs/ConfirmDialog.h"

class CautionMeldung : public ui::ConfirmDialog {
public:
    static constexpr platform::LocalizedText::Constant ResFensterTitel{"CautionMeldung.ResFensterTitel", "Warning"};

    CautionMeldung();
    void SetzeWert(const std::string& meldung);
    void SetzeWert(const std::string& meldung, const std::string& titel);
    void SetzeWert(const std::string& meldung, const std::string& titel, const std::string& okText,
                   const std::string& abbrechenText);
};
