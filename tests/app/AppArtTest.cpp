// The committed logos are what tarvel-art draws.
#include <QTest>

#include <fstream>
#include <iterator>

#include "core/PictureFile.h"
#include "tests/app/AppTests.h"
#include "tools/appart/AppArt.h"

namespace tarvel::test {

namespace {

// An unreadable or missing file yields an empty vector, which then compares unequal to any encoded
// drawing.
std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

class AppArtTest : public QObject {
  Q_OBJECT

 private slots:
  // Each committed bitmap must match the encoder's output byte for byte, so a change to a drawing
  // function fails until the resources are regenerated.
  void committedBitmapsAreTheDrawings() {
    const std::filesystem::path resources = std::filesystem::path(TARVEL_SOURCE_DIR) / "resources";
    struct Drawing {
      const char* file;
      PicturePtr picture;
    };
    std::vector<Drawing> drawings = {{"logo.bmp", art::DrawMakerLogo()}};
    static const char* const kLogos[] = {"link/logo1.bmp", "link/logo2.bmp", "link/logo3.bmp",
                                         "link/logo4.bmp", "link/logo5.bmp"};
    // Keeps the file table and the number of partner logos in step at compile time.
    static_assert(std::size(kLogos) == art::kPartnerLogos);
    static const char* const kEnglishLogos[] = {"link/logo1.en.bmp", "link/logo2.en.bmp", "link/logo3.en.bmp",
                                                "link/logo4.en.bmp", "link/logo5.en.bmp"};
    for (int n = 1; n <= art::kPartnerLogos; ++n) {
      // Logos are numbered from 1, hence index n - 1; each gets a Chinese and an English drawing.
      drawings.push_back({kLogos[n - 1], art::DrawPartnerLogo(n)});
      drawings.push_back({kEnglishLogos[n - 1], art::DrawPartnerLogo(n, true)});
    }
    for (const Drawing& d : drawings) {
      QVERIFY2(ReadFile(resources / d.file) == EncodeBmp(*d.picture),
               qPrintable(QStringLiteral("%1 differs from its drawing: run tarvel-art logos resources").arg(d.file)));
    }
  }

  // Every tile's text keeps clear of its border in both languages: no white letter pixel in
  // the three columns inside the border on either side.
  void logoTextsStayInsideTheirTiles() {
    for (int n = 1; n <= art::kPartnerLogos; ++n) {
      for (bool english : {false, true}) {
        const PicturePtr logo = art::DrawPartnerLogo(n, english);
        for (int y = 0; y < logo->Height(); ++y) {
          // Column 0 and the last column are the border itself; the three inside it are checked,
          // e.g. width 88 gives 1, 2, 3, 84, 85, 86.
          for (int x : {1, 2, 3, logo->Width() - 4, logo->Width() - 3, logo->Width() - 2}) {
            QVERIFY2(logo->At(x, y) != ColorOf(255, 255, 255),
                     qPrintable(QStringLiteral("logo %1%2: text at %3,%4").arg(n).arg(english ? " (English)" : "").arg(x).arg(y)));
          }
        }
      }
    }
  }
};

// The caller owns the object; the test main deletes it after running.
QObject* NewAppArtTest() { return new AppArtTest; }

}  // namespace tarvel::test

#include "AppArtTest.moc"
