// Images: placement, the JPEG and PNG readers and the image objects.

#include "support/PdfTestDocument.h"
#include "support/PdfTools.h"
#include "support/PictureHeaders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <zlib.h>

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream stream(path, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Bytes(std::initializer_list<int> values) {
    std::string result;
    for (int v : values) {
        result.push_back(static_cast<char>(v));
    }
    return result;
}

// --- PNG files made to measure ---------------------------------------------------------------------

std::string Be32(std::uint32_t value) {
    return Bytes({static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xFF),
                  static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF)});
}

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return Be32(static_cast<std::uint32_t>(data.size())) + body + Be32(static_cast<std::uint32_t>(crc));
}

const std::string kSignature = Bytes({0x89, 'P', 'N', 'G', 13, 10, 26, 10});

std::string Header(std::uint32_t width, std::uint32_t height, int depth, int colourType, int compression = 0,
                   int filter = 0, int interlace = 0) {
    return Chunk("IHDR", Be32(width) + Be32(height) + Bytes({depth, colourType, compression, filter, interlace}));
}

// Image data of rows that each begin with filter type 0, all bytes of a row the same value.
std::string ImageData(std::uint32_t rowBytes, std::uint32_t rows, int value = 0x40) {
    std::string raw;
    for (std::uint32_t r = 0; r < rows; ++r) {
        raw.push_back(0);
        raw.append(rowBytes, static_cast<char>(value + static_cast<int>(r)));
    }
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(length, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(length);
    return packed;
}

std::string Png(std::initializer_list<std::string> chunks) {
    std::string file = kSignature;
    for (const std::string& chunk : chunks) {
        file += chunk;
    }
    return file;
}

std::string Palette(int entries) {
    std::string palette;
    for (int i = 0; i < entries; ++i) {
        palette += Bytes({i * 16 % 256, 255 - i * 16 % 256, 128});
    }
    return palette;
}

// --- JPEG files made to measure --------------------------------------------------------------------

std::string JpegHeader(int marker, int width, int height, int components, int precision = 8) {
    return Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46, 0xFF, marker, 0x00, 0x11, precision, height >> 8,
                  height & 0xFF, width >> 8, width & 0xFF, components});
}

std::string RealJpeg(std::int64_t width, std::int64_t height) {
    platform::Picture picture(static_cast<int>(width), static_cast<int>(height));
    FillRect(picture, 0, 0, picture.width / 2, picture.height / 2, 0x20, 0x60, 0xA0);
    return JpegOf(picture);
}

class ImageTest : public ::testing::Test {
protected:
    std::filesystem::path File(const std::string& name, const std::string& bytes) {
        const auto path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        WriteFile(path, bytes);
        return path;
    }

    testsupport::TempDir folder;
    PdfMessageRecorder recorder;
};

struct FrameCase {
    const char* name;
    std::string bytes;
    std::optional<std::tuple<int, int, int, int>> expected; // width, height, bits, channels
};

TEST_F(ImageTest, JpegFrameHeaderScan) {
    const FrameCase cases[] = {
        {"baseline",
         Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80, 0x03}),
         std::tuple{640, 480, 8, 3}},
        {"progressive", JpegHeader(0xC2, 100, 50, 1), std::tuple{100, 50, 8, 1}},
        {"huffman table is no frame",
         Bytes({0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x03, 0x00}) + JpegHeader(0xC1, 7, 9, 4).substr(2),
         std::tuple{7, 9, 8, 4}},
        {"stuffed zero and fill bytes",
         Bytes({0xFF, 0xD8, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xC0, 0x00, 0x11, 0x0C, 0x00, 0x10, 0x00, 0x20, 0x03}),
         std::tuple{32, 16, 12, 3}},
        {"bytes before the start", Bytes({0x00, 0x12}) + JpegHeader(0xC0, 3, 4, 3), std::tuple{3, 4, 8, 3}},
        {"no start of image", Bytes({0xFF, 0xE0}) + JpegHeader(0xC0, 3, 4, 3), std::nullopt},
        {"embedded thumbnail", Bytes({0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x04, 0xFF, 0xD8}) + JpegHeader(0xC0, 3, 4, 3),
         std::nullopt},
        {"end of image first", Bytes({0xFF, 0xD8, 0xFF, 0xD9}) + JpegHeader(0xC0, 3, 4, 3), std::nullopt},
        {"no frame", Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02}), std::nullopt},
        {"cut inside the frame", Bytes({0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01}), std::nullopt},
    };
    PdfTestDocument doc;
    for (const FrameCase& c : cases) {
        const auto size = doc.GetImageSize(File("frame.jpg", c.bytes).string());
        if (!c.expected) {
            EXPECT_FALSE(size) << c.name;
            continue;
        }
        ASSERT_TRUE(size) << c.name;
        const auto [width, height, bits, channels] = *c.expected;
        EXPECT_EQ(size->at("width"), width) << c.name;
        EXPECT_EQ(size->at("height"), height) << c.name;
        EXPECT_EQ(size->at("bits"), bits) << c.name;
        EXPECT_EQ(size->at("channels"), channels) << c.name;
    }
    EXPECT_FALSE(doc.GetImageSize((folder / "missing.jpg").string()));
}

TEST_F(ImageTest, JpegRecordsCarryTheWholeFile) {
    PdfTestDocument doc;
    const std::string jpeg = RealJpeg(64, 32);
    const auto record = doc.parseJPG(File("photo.jpg", jpeg).string());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->w, 64);
    EXPECT_EQ(record->h, 32);
    EXPECT_EQ(record->bpc, 8);
    EXPECT_EQ(record->cs, "DeviceRGB");
    EXPECT_EQ(record->f, "DCTDecode");
    EXPECT_EQ(record->data, jpeg);
    EXPECT_EQ(doc.parseJPG(File("cmyk.jpg", JpegHeader(0xC0, 1, 1, 4)).string())->cs, "DeviceCMYK");
    EXPECT_EQ(doc.parseJPG(File("grey.jpg", JpegHeader(0xC0, 1, 1, 1)).string())->cs, "DeviceGray");
    EXPECT_TRUE(recorder.messages.empty());

    const auto missing = (folder / "missing.jpg").string();
    const auto empty = File("empty.jpg", JpegHeader(0xC0, 0, 10, 3)).string();
    EXPECT_FALSE(doc.parseJPG(missing));
    EXPECT_FALSE(doc.parseJPG(empty));
    EXPECT_EQ(recorder.messages, (std::vector<std::string>{"Missing or incorrect image file: " + missing,
                                                           "Missing or incorrect image file: " + empty}));
}

TEST_F(ImageTest, AFileIsReadOnceAndPlacedByItsNumber) {
    PdfTestDocument doc;
    doc.AddPage();
    const auto path = File("photo.jpg", RealJpeg(100, 50)).string();
    doc.Image(path, 10, 20);
    std::filesystem::remove(path);
    doc.Image(path, 10, 20, 0, 0, "", "https://example.org");
    EXPECT_EQ(doc.Images.Count(), 1u);
    const std::string line = "q 100.00 0 0 50.00 10.00 771.89 cm /I1 Do Q\n";
    EXPECT_EQ(doc.PageText(1), "2 J\n0.57 w\n" + line + line);
    ASSERT_EQ(doc.PageLinks.count(1), 1u);
    EXPECT_EQ(doc.PageLinks.at(1).w, 100);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ImageTest, SizesDeriveFromThePixels) {
    const std::tuple<const char*, double, double, const char*> cases[] = {{"pt", 0, 30, "q 60.00 0 0 30.00 "},
                                                                          {"pt", 60, 0, "q 60.00 0 0 30.00 "},
                                                                          {"pt", -20, 0, "q -20.00 0 0 -10.00 "},
                                                                          {"pt", 40, 40, "q 40.00 0 0 40.00 "},
                                                                          {"mm", 0, 0, "q 200.00 0 0 100.00 "}};
    const auto path = File("wide.jpg", JpegHeader(0xC0, 200, 100, 3)).string();
    for (const auto& [unit, width, height, expected] : cases) {
        PdfTestDocument doc("p", unit);
        doc.AddPage();
        doc.Image(path, 0, 0, width, height);
        EXPECT_EQ(doc.PageText(1).substr(11, std::string(expected).size()), expected) << unit << width << height;
    }
    PdfTestDocument mm("p", "mm");
    mm.AddPage();
    double width = 0, height = 0;
    mm.Image(File("square.jpg", JpegHeader(0xC0, 144, 72, 3)).string(), 0, 0, width, height);
    EXPECT_NE(mm.PageText(1).find("q 144.00 0 0 72.00 0.00 769.89 cm"), std::string::npos);
}

TEST_F(ImageTest, TheTypeComesFromTheArgumentOrTheFilesOwnName) {
    const std::string png = Png({Header(2, 2, 8, 0), Chunk("IDAT", ImageData(2, 2)), Chunk("IEND", "")});
    const std::string jpeg = JpegHeader(0xC0, 2, 2, 3);
    PdfTestDocument doc;
    doc.AddPage();
    doc.Image(File("picture.dat", png).string(), 0, 0, 0, 0, "PNG");
    doc.Image(File("photo.JPG", jpeg).string(), 0, 0);
    doc.Image(File("logo.small.png", png).string(), 0, 0);
    doc.Image(File("pics.old/logo.png", png).string(), 0, 0);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(doc.Images.Count(), 4u);
    EXPECT_EQ(doc.Images.At(2).f, "DCTDecode");

    const auto bare = File("noextension", png).string();
    doc.Image(bare, 0, 0);
    doc.Image(File("anim.GIF", png).string(), 0, 0);
    EXPECT_EQ(recorder.messages,
              (std::vector<std::string>{"Image file has no extension and no type was specified: " + bare,
                                        "Unsupported image type: gif"}));
    EXPECT_EQ(doc.Images.Count(), 4u);
}

struct PngCase {
    const char* name;
    std::string bytes;
    const char* message; // the message before the file name, or empty for a record
};

TEST_F(ImageTest, PngFilesThatAreRefused) {
    const std::string data = Chunk("IDAT", ImageData(4, 2));
    const std::string end = Chunk("IEND", "");
    const PngCase cases[] = {
        {"not a png", "GIF89a and more bytes", "Not a PNG file: "},
        {"short signature", kSignature.substr(0, 5), "Not a PNG file: "},
        {"first chunk not a header", Png({Chunk("tEXt", "x"), Header(4, 2, 8, 0)}), "Incorrect PNG file: "},
        {"cut after the width", kSignature + Header(4, 2, 8, 0).substr(0, 12), "Incorrect PNG file: "},
        {"16 bit before the colour type", Png({Header(4, 2, 16, 6), data, end}), "16-bit depth not supported: "},
        {"grey and alpha", Png({Header(4, 2, 8, 4), data, end}), "Alpha channel not supported: "},
        {"rgba", Png({Header(4, 2, 8, 6), data, end}), "Alpha channel not supported: "},
        {"compression", Png({Header(4, 2, 8, 0, 1), data, end}), "Unknown compression method: "},
        {"filter", Png({Header(4, 2, 8, 0, 0, 1), data, end}), "Unknown filter method: "},
        {"interlaced", Png({Header(4, 2, 8, 0, 0, 0, 1), data, end}), "Interlacing not supported: "},
        {"indexed without palette", Png({Header(4, 2, 8, 3), data, end}), "Missing palette in "},
        {"no pixels", Png({Header(0, 2, 8, 0), data, end}), "Incorrect PNG file: "},
        {"bit depth 3", Png({Header(4, 2, 3, 0), data, end}), "Incorrect PNG file: "},
        {"cut inside the data", Png({Header(4, 2, 8, 0), data}).substr(0, 50), "Incorrect PNG file: "},
        {"length beyond the file", Png({Header(4, 2, 8, 0)}) + Be32(0x7FFFFFF0) + "IDAT" + "abc",
         "Incorrect PNG file: "},
        {"length above the format's limit", Png({Header(4, 2, 8, 0)}) + Be32(0xFFFFFFF0) + "IDAT",
         "Incorrect PNG file: "},
        {"palette not in threes", Png({Header(4, 2, 8, 3), Chunk("PLTE", "ab"), data, end}), "Incorrect PNG file: "},
        {"short transparency", Png({Header(4, 2, 8, 2), Chunk("tRNS", Bytes({0, 1})), data, end}),
         "Incorrect PNG file: "},
        {"no image data", Png({Header(4, 2, 8, 0), end}), "Incorrect PNG file: "},
    };
    PdfTestDocument doc;
    for (const PngCase& c : cases) {
        recorder.messages.clear();
        const auto path = File("image.png", c.bytes).string();
        EXPECT_FALSE(doc.parsePNG(path)) << c.name;
        EXPECT_EQ(recorder.messages, std::vector<std::string>{c.message + path}) << c.name;
    }
}

// An image claiming more than the picture limits would make every reader of the document decode it; it is
// refused as an incorrect file and the page stays as it was.
TEST_F(ImageTest, ImagesBeyondThePictureLimitsAreRefused) {
    const std::string data = Chunk("IDAT", ImageData(4, 2));
    const std::string end = Chunk("IEND", "");
    PdfTestDocument doc;
    doc.AddPage();
    const std::string page = doc.PageText(1);
    for (const auto& size : testsupport::SizesBeyondTheLimits()) {
        SCOPED_TRACE(size.why);
        const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
        const auto jpeg = File("big.jpg", JpegHeader(0xC0, w, h, 3)).string();
        const auto png =
            File("big.png",
                 Png({Header(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), 8, 2), data, end}))
                .string();
        recorder.messages.clear();
        EXPECT_FALSE(doc.parseJPG(jpeg));
        EXPECT_FALSE(doc.parsePNG(png));
        doc.Image(jpeg, 10, 10);
        doc.Image(png, 10, 10);
        EXPECT_EQ(recorder.messages,
                  (std::vector<std::string>{"Missing or incorrect image file: " + jpeg, "Incorrect PNG file: " + png,
                                            "Missing or incorrect image file: " + jpeg, "Incorrect PNG file: " + png}));
    }
    EXPECT_EQ(doc.Images.Count(), 0u);
    EXPECT_EQ(doc.PageText(1), page);
    // At the limits themselves the images are taken.
    recorder.messages.clear();
    EXPECT_TRUE(doc.parseJPG(File("wide.jpg", JpegHeader(0xC0, 10000, 5000, 3)).string()));
    EXPECT_TRUE(doc.parsePNG(File("high.png", Png({Header(5000, 10000, 8, 2), data, end})).string()));
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ImageTest, PngRecords) {
    PdfTestDocument doc;
    const std::string end = Chunk("IEND", "");
    const auto read = [&](const std::string& bytes) {
        auto record = doc.parsePNG(File("image.png", bytes).string());
        EXPECT_TRUE(record);
        return record.value_or(ImageRecord{});
    };

    const ImageRecord rgb = read(Png({Header(640, 2, 8, 2), Chunk("PLTE", Palette(2)), Chunk("IDAT", "abc"), end}));
    EXPECT_EQ(rgb.cs, "DeviceRGB");
    EXPECT_EQ(rgb.bpc, 8);
    EXPECT_EQ(rgb.f, "FlateDecode");
    EXPECT_EQ(rgb.parms, "/DecodeParms <</Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns 640>>");
    EXPECT_EQ(rgb.pal, Palette(2));
    EXPECT_TRUE(rgb.trns.empty());

    const ImageRecord grey =
        read(Png({Header(100, 3, 1, 0), Chunk("tRNS", Bytes({0x00, 0x80})), Chunk("IDAT", "x"), end}));
    EXPECT_EQ(grey.cs, "DeviceGray");
    EXPECT_EQ(grey.parms, "/DecodeParms <</Predictor 15 /Colors 1 /BitsPerComponent 1 /Columns 100>>");
    EXPECT_EQ(grey.trns, std::vector<std::string>{"128"});

    const ImageRecord rgbKey = read(
        Png({Header(1, 1, 8, 2), Chunk("tRNS", Bytes({0x00, 0xFF, 0x00, 0x00, 0x00, 0x10})), Chunk("IDAT", "x"), end}));
    EXPECT_EQ(rgbKey.trns, (std::vector<std::string>{"255", "0", "16"}));

    const ImageRecord indexed = read(Png({Header(4, 1, 4, 3), Chunk("PLTE", Palette(4)),
                                          Chunk("tRNS", Bytes({0xFF, 0xFF, 0x00, 0x80})), Chunk("IDAT", "x"), end}));
    EXPECT_EQ(indexed.cs, "Indexed");
    EXPECT_EQ(indexed.parms, "/DecodeParms <</Predictor 15 /Colors 1 /BitsPerComponent 4 /Columns 4>>");
    EXPECT_EQ(indexed.trns, std::vector<std::string>{"2"});
    const ImageRecord opaque = read(Png({Header(4, 1, 4, 3), Chunk("PLTE", Palette(4)),
                                         Chunk("tRNS", Bytes({0xFF, 0xFF, 0xFF})), Chunk("IDAT", "x"), end}));
    EXPECT_TRUE(opaque.trns.empty());

    const ImageRecord joined = read(Png({Header(2, 2, 8, 0), Chunk("gAMA", Be32(45455)), Chunk("IDAT", "one"),
                                         Chunk("tEXt", "Title\0x"), Chunk("IDAT", "two"), Chunk("pHYs", "123456789"),
                                         Chunk("IDAT", "three"), end, "trailing garbage after the end"}));
    EXPECT_EQ(joined.data, "onetwothree");

    // A file that ends between chunks, without an end chunk, keeps what it holds.
    const ImageRecord unended = read(Png({Header(2, 2, 8, 0), Chunk("IDAT", "data")}));
    EXPECT_EQ(unended.data, "data");
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ImageTest, ImageObjects) {
    PdfTestDocument doc;
    doc.SetCompress(false);
    doc.SetFont("helvetica", "", 10);
    doc.AddPage();
    const std::string jpeg = JpegHeader(0xC0, 640, 480, 3) + std::string(900 - 18, 'j');
    const std::string palette = Palette(16);
    const std::string indexedData = ImageData(2, 2);
    const std::string grey =
        Png({Header(4, 2, 8, 0), Chunk("tRNS", Bytes({0, 255})), Chunk("IDAT", ImageData(4, 2)), Chunk("IEND", "")});
    doc.Image(File("photo.jpg", jpeg).string(), 0, 0);
    doc.Image(File("indexed.png",
                   Png({Header(4, 2, 4, 3), Chunk("PLTE", palette), Chunk("IDAT", indexedData), Chunk("IEND", "")}))
                  .string(),
              0, 0);
    doc.Image(File("cmyk.jpg", JpegHeader(0xC0, 1, 1, 4)).string(), 0, 0);
    doc.Image(File("grey.png", grey).string(), 0, 0);
    doc.Output("memory.pdf", "S");
    const std::string& file = doc.OutputBuffer();
    EXPECT_EQ(PdfTools::ObjectOf(file, 6), "6 0 obj\n<</Type /XObject\n/Subtype /Image\n/Width 640\n/Height 480\n"
                                           "/ColorSpace /DeviceRGB\n/BitsPerComponent 8\n/Filter /DCTDecode\n"
                                           "/Length 900>>\nstream\n" +
                                               jpeg + "\nendstream\nendobj\n");
    EXPECT_NE(PdfTools::ObjectOf(file, 7).find("/Height 2\n/ColorSpace [/Indexed /DeviceRGB 15 8 0 R]\n"
                                               "/BitsPerComponent 4\n/Filter /FlateDecode\n/DecodeParms <</Predictor "
                                               "15 /Colors 1 /BitsPerComponent 4 /Columns 4>>\n/Length " +
                                               std::to_string(indexedData.size()) + ">>\nstream\n"),
              std::string::npos);
    const PdfTools::Stream paletteStream = PdfTools::StreamOf(file, 8);
    EXPECT_EQ(paletteStream.dictionary, "<</Length 48>>");
    EXPECT_EQ(paletteStream.data, palette);
    EXPECT_NE(PdfTools::ObjectOf(file, 9).find("/ColorSpace /DeviceCMYK\n/Decode [1 0 1 0 1 0 1 0]\n"),
              std::string::npos);
    const std::string greyObject = PdfTools::ObjectOf(file, 10);
    EXPECT_NE(greyObject.find("/ColorSpace /DeviceGray\n/BitsPerComponent 8\n"), std::string::npos);
    EXPECT_NE(greyObject.find("/Mask [255 255]\n/Length"), std::string::npos);
    EXPECT_NE(file.find("/XObject <<\n/I1 6 0 R\n/I2 7 0 R\n/I3 9 0 R\n/I4 10 0 R\n>>"), std::string::npos);
    EXPECT_EQ(PdfTools::CrossReferenceProblems(file), "");

    PdfTestDocument compressed;
    compressed.AddPage();
    compressed.Image(File("indexed.png", Png({Header(4, 2, 4, 3), Chunk("PLTE", palette), Chunk("IDAT", indexedData),
                                              Chunk("IEND", "")}))
                         .string(),
                     0, 0);
    compressed.Output("memory.pdf", "S");
    const PdfTools::Stream packed = PdfTools::StreamOf(compressed.OutputBuffer(), 6);
    EXPECT_EQ(packed.dictionary, "<</Filter /FlateDecode /Length " + std::to_string(packed.data.size()) + ">>");
    EXPECT_EQ(PdfTools::Inflate(packed.data), palette);
    // Image data is never compressed again.
    EXPECT_EQ(PdfTools::StreamOf(compressed.OutputBuffer(), 5).data, indexedData);
}

TEST_F(ImageTest, DocumentsWithImagesPassQpdf) {
    REQUIRE_PDF_TOOL("qpdf");
    REQUIRE_PDF_TOOL("pdfimages");
    PdfTestDocument doc;
    doc.SetFont("helvetica", "", 10);
    doc.AddPage();
    doc.Image(File("photo.jpg", RealJpeg(120, 80)).string(), 20, 20, 120);
    doc.Image(File("rgb.png", Png({Header(6, 4, 8, 2), Chunk("IDAT", ImageData(18, 4)), Chunk("IEND", "")})).string(),
              20, 120, 60);
    doc.Image(File("grey.png", Png({Header(16, 3, 1, 0), Chunk("IDAT", ImageData(2, 3)), Chunk("IEND", "")})).string(),
              20, 200, 60);
    doc.Image(File("indexed.png", Png({Header(5, 2, 4, 3), Chunk("PLTE", Palette(16)), Chunk("tRNS", Bytes({255, 0})),
                                       Chunk("IDAT", ImageData(3, 2)), Chunk("IEND", "")}))
                  .string(),
              20, 260, 60, 0, "", "https://example.org");
    const auto path = folder / "images.pdf";
    doc.Output(path.string(), "F");
    EXPECT_TRUE(recorder.messages.empty());
    const PdfTools::Result check = PdfTools::Check(path);
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const std::string list = PdfTools::Run("pdfimages", {"-list", path.string()}).output;
    EXPECT_NE(list.find("120    80  rgb     3   8  jpeg"), std::string::npos) << list;
    EXPECT_NE(list.find("6     4  rgb     3   8  image"), std::string::npos) << list;
    EXPECT_NE(list.find("16     3  gray    1   1  image"), std::string::npos) << list;
    EXPECT_NE(list.find("5     2  index   1   4  image"), std::string::npos) << list;
}

} // namespace
