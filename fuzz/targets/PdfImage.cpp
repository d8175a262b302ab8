// A PNG or JPEG file placed into a PDF document (letter heads, logos of printed lists). The first byte
// chooses the type; the rest is the file.

#include "print/fpdf.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(PdfImage) {
    fuzz::QuietProcess();
    if (input.empty())
        return;
    const bool png = (static_cast<unsigned char>(input[0]) & 1) != 0;
    const auto datei = fuzz::WriteScratch(png ? "bild.png" : "bild.jpg", input.substr(1));
    fpdf pdf;
    pdf.AddPage();
    pdf.Image(datei.string(), 10, 10);
    pdf.Image(datei.string(), 20, 20, 30);
    pdf.Close();
    FUZZ_CHECK(!pdf.OutputBuffer().empty(), "no document");
}
