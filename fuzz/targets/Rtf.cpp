// Styled text from RTF (notes, letter texts, layout elements, pasted text): read, written and read again,
// it must come back the same, so that saving a text never changes it.

#include "platform/StyledText.h"
#include "platform/Utf8.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(Rtf) {
    const platform::StyledText text = platform::StyledText::FromRTF(input);
    for (const auto& run : text.Runs()) {
        FUZZ_CHECK(platform::Utf8::IsValid(run.text), "a run's text is no UTF-8");
        FUZZ_CHECK(run.text.find('\r') == std::string::npos, "a run keeps a carriage return");
        FUZZ_CHECK(run.text.find('\0') == std::string::npos, "a run keeps a zero character");
    }
    const std::string rtf = text.ToRTF();
    for (const char c : rtf)
        FUZZ_CHECK(static_cast<unsigned char>(c) < 128, "the written RTF is not plain ASCII");
    const platform::StyledText again = platform::StyledText::FromRTF(rtf);
    FUZZ_CHECK(again.Text() == text.Text(), "the text read back differs: " + again.Text());
    FUZZ_CHECK(again == text, "the runs read back differ");
    FUZZ_CHECK(again.ToRTF() == rtf, "the text written a second time differs");

    // The style carriers of layout elements take the style of their one run.
    platform::TextStyle stil;
    if (platform::StyleOfSingleRun(input, stil)) {
        platform::TextStyle wieder;
        FUZZ_CHECK(platform::StyleOfSingleRun(platform::StyleCarrier(stil), wieder) && wieder == stil,
                   "a style carrier does not keep its style");
    }
}
