#pragma once
// A raster picture held in memory that the PDF writer places as a JPEG image: all it needs is the size
// in pixels and the picture encoded as JPEG at the moment of placing.

#include <cstdint>
#include <string>

class PdfPicture {
public:
    virtual ~PdfPicture() = default;

    virtual std::int64_t Width() const = 0;
    virtual std::int64_t Height() const = 0;
    // The picture as a JPEG stream of three 8-bit colour components at the given quality (0 to 100).
    virtual std::string EncodeJPEG(int quality) const = 0;
};
