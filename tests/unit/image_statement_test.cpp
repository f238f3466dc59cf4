// IMAGE: pictures the test makes itself (bitmap, icon, metafiles) land at the point, the
// default extension, the kept picture after a failed load, and the image event.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/unit/drawing_support.h"
#include "tools/tavi-run/json_writer.h"

namespace tavi::test {
namespace {

constexpr QRgb kGreen = 0x00FF00;

// Little-endian record writer for the metafiles.
class Bytes {
 public:
  Bytes& U16(uint16_t v) {
    data_.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
    return *this;
  }
  Bytes& U32(uint32_t v) { return U16(static_cast<uint16_t>(v & 0xFFFF)).U16(static_cast<uint16_t>(v >> 16)); }
  const QByteArray& Data() const { return data_; }

 private:
  QByteArray data_;
};

// A placeable Windows metafile of 20 × 10 pixels at 96 per inch whose left half is a red
// rectangle without outline; the right half is not drawn.
QByteArray RedHalfWmf() {
  const std::vector<std::vector<uint16_t>> records = {
      {0x020B, 0, 0},                  // SetWindowOrg
      {0x020C, 10, 20},                // SetWindowExt
      {0x02FA, 5, 0, 0, 0, 0},         // CreatePenIndirect: null pen
      {0x012D, 0},                     // SelectObject
      {0x02FC, 0, 0x00FF, 0x0000, 0},  // CreateBrushIndirect: solid red
      {0x012D, 1},                     // SelectObject
      {0x041B, 10, 10, 0, 0},          // Rectangle: bottom, right, top, left
      {0x0000},                        // end of file
  };
  uint32_t words = 9, largest = 0;
  for (const auto& record : records) {
    words += static_cast<uint32_t>(record.size()) + 2;
    largest = std::max<uint32_t>(largest, static_cast<uint32_t>(record.size()) + 2);
  }
  Bytes out;
  const uint16_t placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, 20, 10, 96, 0, 0};
  uint16_t checksum = 0;
  for (const uint16_t word : placeable) {
    out.U16(word);
    checksum ^= word;
  }
  out.U16(checksum);
  out.U16(1).U16(9).U16(0x0300).U32(words).U16(2).U32(largest).U16(0);
  for (const auto& record : records) {
    out.U32(static_cast<uint32_t>(record.size()) + 2);
    for (const uint16_t word : record) out.U16(word);
  }
  return out.Data();
}

// The same picture as an enhanced metafile.
QByteArray RedHalfEmf() {
  Bytes records;
  records.U32(39).U32(24).U32(1).U32(0).U32(0x000000FF).U32(0);  // CreateBrushIndirect
  records.U32(37).U32(12).U32(1);                                 // SelectObject brush
  records.U32(37).U32(12).U32(0x80000008);                        // SelectObject NULL_PEN
  records.U32(43).U32(24).U32(0).U32(0).U32(10).U32(10);          // Rectangle
  records.U32(14).U32(20).U32(0).U32(16).U32(20);                 // EOF
  const uint32_t total = 88 + static_cast<uint32_t>(records.Data().size());
  Bytes out;
  out.U32(1).U32(88);
  out.U32(0).U32(0).U32(19).U32(9);      // bounds, pixels
  out.U32(0).U32(0).U32(529).U32(264);   // frame, hundredths of a millimetre
  out.U32(0x464D4520).U32(0x10000).U32(total).U32(6).U16(2).U16(0);
  out.U32(0).U32(0).U32(0);              // description, palette
  out.U32(1024).U32(768).U32(271).U32(203);
  QByteArray data = out.Data();
  data.append(records.Data());
  return data;
}

// A GIF of a picture in red and blue (Qt reads GIF but does not write it). The LZW data
// holds only single-pixel codes of three bits: a clear code before every two pixels keeps
// the code table from growing into four-bit codes.
QByteArray TwoColourGif(const QImage& picture) {
  Bytes gif;
  QByteArray data("GIF89a");
  gif.U16(static_cast<uint16_t>(picture.width())).U16(static_cast<uint16_t>(picture.height()));
  data.append(gif.Data());
  data.append("\x80\x00\x00", 3);                // a global table of two colours
  data.append("\xFF\x00\x00\x00\x00\xFF", 6);  // 0 red, 1 blue
  data.append("\x2C\x00\x00\x00\x00", 5);        // the image at 0:0 …
  data.append(gif.Data());                          // … of the same size
  data.append("\x00\x02", 2);                      // no local table; LZW codes start at 2 bits + 1
  constexpr unsigned kClear = 4, kEnd = 5;
  std::vector<unsigned> codes;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if ((y * picture.width() + x) % 2 == 0) codes.push_back(kClear);
      codes.push_back((picture.pixel(x, y) & 0xFFFFFFu) == 0xFF0000u ? 0u : 1u);
    }
  codes.push_back(kEnd);
  QByteArray packed;
  unsigned bits = 0, count = 0;
  for (const unsigned code : codes) {
    bits |= code << count;
    for (count += 3; count >= 8; count -= 8, bits >>= 8) packed.append(static_cast<char>(bits & 0xFF));
  }
  if (count > 0) packed.append(static_cast<char>(bits & 0xFF));
  data.append(static_cast<char>(packed.size())).append(packed);  // one sub-block (under 256 bytes)
  data.append("\x00\x3B", 2);                                  // end of data, trailer
  return data;
}

class ImageStatement : public testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    ASSERT_TRUE(dir_.isValid());
    // A 4 × 3 bitmap: red top-left pixel, the rest blue.
    QImage bitmap(4, 3, QImage::Format_RGB32);
    bitmap.fill(QColor(0, 0, 255));
    bitmap.setPixel(0, 0, qRgb(255, 0, 0));
    ASSERT_TRUE(bitmap.save(Path("pic.bmp"), "BMP"));
    ASSERT_TRUE(bitmap.save(Path("pic.png"), "PNG"));
    Write("pic.gif", TwoColourGif(bitmap));
    // JPEG blurs a 4 × 3 picture's edges; a plain one keeps its colour.
    QImage plain(4, 3, QImage::Format_RGB32);
    plain.fill(QColor(0, 0, 255));
    ASSERT_TRUE(plain.save(Path("plain.jpg"), "JPEG", 100));
    ASSERT_TRUE(plain.save(Path("plain.JPEG"), "JPEG", 100));
    // A PNG under a bitmap's name is no bitmap: the extension decides the reader.
    ASSERT_TRUE(bitmap.save(Path("png-inside.bmp"), "PNG"));
    ASSERT_TRUE(bitmap.save(Path("UPPER.BMP"), "BMP"));
    // A 2 × 1 icon: green, then transparent.
    QImage icon(2, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(0, 255, 0, 255));
    icon.setPixel(1, 0, qRgba(0, 0, 0, 0));
    ASSERT_TRUE(icon.save(Path("icon.ico"), "ICO"));
    Write("not-a-picture.bmp", "plain text");
    Write("red.wmf", RedHalfWmf());
    Write("red.emf", RedHalfEmf());
  }

  QString Path(const char* name) const { return dir_.filePath(name); }
  std::string Quoted(const char* name) const { return "\"" + Path(name).toStdString() + "\""; }
  void Write(const char* name, const QByteArray& data) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
  }
  static std::string ImageEvent(const std::string& file, int x, int y, bool ok) {
    return JsonObject().Text("type", "image").Text("file", file).Integer("x", x).Integer("y", y).Boolean("ok", ok).Str();
  }

  QTemporaryDir dir_;
};

TEST_F(ImageStatement, BitmapLandsWithItsTopLeftAtThePoint) {
  DrawingRun run;
  run.Run({"IMAGE " + Quoted("pic") + " TO 50:20", "IMAGE " + Quoted("UPPER.BMP")});
  EXPECT_TRUE(run.Reports().empty());
  EXPECT_EQ(run.At(50, 20), kRed);
  EXPECT_EQ(run.At(51, 20), kBlue);
  EXPECT_EQ(run.At(53, 22), kBlue);
  EXPECT_EQ(run.At(54, 20), kWhite);
  EXPECT_EQ(run.At(50, 23), kWhite);
  EXPECT_EQ(run.At(49, 20), kWhite);
  EXPECT_EQ(run.At(0, 0), kRed);
  EXPECT_EQ(run.host.Events(), (std::vector<std::string>{ImageEvent(Path("pic.bmp").toStdString(), 50, 20, true),
                                                         ImageEvent(Path("UPPER.BMP").toStdString(), 0, 0, true)}));
}

TEST_F(ImageStatement, PngAndGifKeepEveryPixelAndJpegItsColour) {
  for (const char* name : {"pic.png", "pic.gif"}) {
    SCOPED_TRACE(name);
    DrawingRun run;
    run.Run({"IMAGE " + Quoted(name) + " TO 50:20"});
    EXPECT_TRUE(run.Reports().empty());
    EXPECT_EQ(run.At(50, 20), kRed);
    EXPECT_EQ(run.At(53, 22), kBlue);
    EXPECT_EQ(run.At(54, 20), kWhite);
    EXPECT_EQ(run.host.Events(), std::vector<std::string>{ImageEvent(Path(name).toStdString(), 50, 20, true)});
  }
  for (const char* name : {"plain.jpg", "plain.JPEG"}) {
    SCOPED_TRACE(name);
    DrawingRun run;
    run.Run({"IMAGE " + Quoted(name) + " TO 50:20"});
    EXPECT_TRUE(run.Reports().empty());
    const QColor pixel = QColor::fromRgb(run.Picture().pixel(51, 21));
    EXPECT_LE(pixel.red(), 8);
    EXPECT_LE(pixel.green(), 8);
    EXPECT_GE(pixel.blue(), 247);
    EXPECT_EQ(run.At(54, 20), kWhite);
  }
}

TEST_F(ImageStatement, IconIsDrawnThroughItsMask) {
  DrawingRun run;
  run.Run({"CLS \"RED\"", "IMAGE " + Quoted("icon.ico") + " TO 10:10"});
  EXPECT_TRUE(run.Reports().empty());
  EXPECT_EQ(run.At(10, 10), kGreen);
  EXPECT_EQ(run.At(11, 10), kRed);
}

TEST_F(ImageStatement, MetafilesArePlayedAtTheirOwnSize) {
  for (const char* name : {"red.wmf", "red.emf"}) {
    SCOPED_TRACE(name);
    DrawingRun run;
    run.Run({"CLS \"BLUE\"", "IMAGE " + Quoted(name) + " TO 100:100"});
    EXPECT_TRUE(run.Reports().empty());
    EXPECT_EQ(run.At(102, 102), kRed);
    EXPECT_EQ(run.At(107, 107), kRed);
    EXPECT_EQ(run.At(115, 105), kBlue);  // the undrawn half keeps the surface
    EXPECT_EQ(run.At(125, 105), kBlue);
  }
}

TEST_F(ImageStatement, FailedLoadReportsTheNameTriedAndDrawsThePreviousPicture) {
  const char* const failures[] = {"missing", "png-inside.bmp", "not-a-picture.bmp", "no.such.folder/pic"};
  const char* const tried[] = {"missing.bmp", "png-inside.bmp", "not-a-picture.bmp", "no.such.folder/pic"};
  for (size_t k = 0; k < std::size(failures); ++k) {
    SCOPED_TRACE(failures[k]);
    DrawingRun run;
    run.Run({"IMAGE " + Quoted("pic.bmp"), "IMAGE " + Quoted(failures[k]) + " TO 100:100"});
    const std::string name = Path(tried[k]).toStdString();
    EXPECT_EQ(run.Reports(), std::vector<std::string>{"Нет файла рисунка:" + name});
    EXPECT_EQ(run.At(100, 100), kRed);
    EXPECT_EQ(run.At(101, 100), kBlue);
    ASSERT_FALSE(run.host.Events().empty());
    EXPECT_EQ(run.host.Events().back(), ImageEvent(name, 100, 100, false));
  }
}

TEST_F(ImageStatement, KeptPictureOutlivesTheRun) {
  DrawingRun run;
  run.Run({"IMAGE " + Quoted("pic.bmp")});
  run.Run({"IMAGE " + Quoted("missing") + " TO 7:8"});
  EXPECT_EQ(run.At(7, 8), kRed);
  EXPECT_EQ(run.At(0, 0), kWhite);  // the new run cleared the first drawing
}

TEST_F(ImageStatement, NothingIsDrawnBeforeAnyPictureLoaded) {
  DrawingRun run;
  run.Run({"IMAGE " + Quoted("missing") + " TO 7:8"});
  EXPECT_EQ(run.Reports().size(), 1u);
  EXPECT_EQ(run.At(7, 8), kWhite);
}

TEST_F(ImageStatement, ImageLeavesTheDrawingStateAlone) {
  DrawingRun run;
  run.Run({"CLS \"RED\"", "PSET 65280 TO 3:4", "PRINT 1", "IMAGE " + Quoted("pic.bmp") + " TO 500:500"});
  EXPECT_EQ(run.Canvas().PenPos(), (CanvasPoint{1 + run.Canvas().TextWidth("1"), 1}));
  EXPECT_EQ(run.Canvas().PenColor(), 65280);
  EXPECT_EQ(run.Canvas().BrushColor(), 255);
  EXPECT_EQ(run.session.textY, 1 + run.Canvas().TextHeight("A") + 1);
}

TEST_F(ImageStatement, PicturesPartlyOutsideAreClipped) {
  DrawingRun run;
  run.Run({"IMAGE " + Quoted("pic.bmp") + " TO -1:-1", "IMAGE " + Quoted("pic.bmp") + " TO 1022:767",
           "IMAGE " + Quoted("pic.bmp") + " TO 2147483647:-2147483648"});
  EXPECT_TRUE(run.Reports().empty());
  EXPECT_EQ(run.At(0, 0), kBlue);
  EXPECT_EQ(run.At(1022, 767), kRed);
  EXPECT_EQ(run.At(1023, 767), kBlue);
}

}  // namespace
}  // namespace tavi::test
