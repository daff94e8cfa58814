#include "render/RenderFixture.h"

#include "platform/foundation/Files.h"
#include "platform/render/FontCache.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zarvo::testing {
namespace {

namespace ui = platform::ui;
namespace render = platform::render;

using TextMeasureTest = RenderFixture;

TEST_F(TextMeasureTest, MeasuresWithTheFontFilesAndWraps) {
    ASSERT_TRUE(ui::Font::hasMeasurer());
    const ui::Font font = ui::Font::system(17);
    const float line = font.lineHeight();
    ASSERT_GT(line, 10);

    const std::string text = "Uno dos tres cuatro cinco seis siete ocho nueve diez";
    const ui::Size one = font.sizeForText(text, {}, ui::LineBreak::WordWrap);
    EXPECT_EQ(one.height, line);
    EXPECT_GT(one.width, 275);

    const ui::Size wrapped = font.sizeForText(text, {100, 9999}, ui::LineBreak::WordWrap);
    EXPECT_LE(wrapped.width, 100);
    EXPECT_GE(wrapped.height, 3 * line);
    EXPECT_EQ(wrapped, font.sizeForText(text, {100, 9999}, ui::LineBreak::WordWrap))
        << "not deterministic";

    // Truncating modes do not wrap; "\n" always breaks; the height limit caps.
    EXPECT_EQ(font.sizeForText(text, {100, 0}, ui::LineBreak::TailTruncation).height, line);
    EXPECT_EQ(font.sizeForText("a\nb", {}, ui::LineBreak::Clip).height, 2 * line);
    EXPECT_EQ(font.sizeForText(text, {100, 30}, ui::LineBreak::WordWrap).height, 30);
    // A word longer than the width breaks between characters instead of overflowing.
    const ui::Size longWord =
        font.sizeForText(std::string(60, 'W'), {80, 0}, ui::LineBreak::WordWrap);
    EXPECT_LE(longWord.width, 80);
    EXPECT_GT(longWord.height, 3 * line);

    // Bold is wider than regular: the faces really differ.
    EXPECT_GT(ui::Font::boldSystem(17).sizeForText("Plantilla", {}, ui::LineBreak::Clip).width,
              font.sizeForText("Plantilla", {}, ui::LineBreak::Clip).width);
    EXPECT_EQ(font.sizeForText("", {}, ui::LineBreak::WordWrap), ui::Size{});
}

TEST_F(TextMeasureTest, AnOpenFaceIsFoundAgainWithoutTheDiskAndPerResourcesFolder) {
    auto& cache = render::FontCache::shared();
    const auto boldFile = cache.fileFor(ui::Font::boldSystem(14));
    const auto regularFile = cache.fileFor(ui::Font::system(14));
    ASSERT_FALSE(boldFile.empty());
    ASSERT_NE(boldFile, regularFile);
    std::filesystem::copy_file(boldFile, resources() / "Marcador.ttf");
    const ui::Font scoreboard = ui::Font::fromResource("Marcador.ttf", 14);
    TTF_Font* first = cache.face(scoreboard);
    ASSERT_TRUE(first);
    EXPECT_STREQ(TTF_FontFaceStyleName(first), "Bold");

    // Found again by what the font asks for: the file is not looked at again.
    std::filesystem::remove(resources() / "Marcador.ttf");
    EXPECT_EQ(cache.face(scoreboard), first);

    // The same name in another resources folder is that folder's file.
    TempDir other;
    std::filesystem::copy_file(regularFile, other.path() / "Marcador.ttf");
    platform::foundation::AppPaths::shared().setResourcesDir(other.path());
    TTF_Font* second = cache.face(scoreboard);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_STREQ(TTF_FontFaceStyleName(second), "Book");

    // Size and weight pick their own faces.
    TTF_Font* regular14 = cache.face(ui::Font::system(14));
    EXPECT_EQ(cache.face(ui::Font::system(14.2f)), regular14);
    EXPECT_NE(cache.face(ui::Font::system(15)), regular14);
    EXPECT_NE(cache.face(ui::Font::boldSystem(14)), regular14);
    cache.clear();
}

using ImageCodecTest = RenderFixture;

TEST_F(ImageCodecTest, DecodesResourcesAndRoundTripsThroughPng) {
    writePng("escudo.png", 3, 2, 10, 20, 30);
    auto image = ui::Image::named("escudo");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->name(), "escudo.png");
    EXPECT_EQ(image->size(), (ui::Size{3, 2}));
    ASSERT_TRUE(image->hasPixels());
    EXPECT_EQ(image->pixels()[0], 10);
    EXPECT_EQ(image->pixels()[3], 255);

    auto png = image->encodePNG();
    ASSERT_TRUE(png);
    auto again = ui::Image::fromData(*png);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels(), image->pixels());

    auto jpeg = image->encodeJPEG(0.8f);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(render::ImageCodec::typeOf(*jpeg), std::string("JPG"));
    auto fromJpeg = ui::Image::fromData(*jpeg);
    ASSERT_TRUE(fromJpeg);
    EXPECT_EQ(fromJpeg->size(), (ui::Size{3, 2}));
    EXPECT_EQ(fromJpeg->pixels()[3], 255) << "a picture without alpha is opaque";
}

TEST_F(ImageCodecTest, FilePicturesDecodeWhenFirstDrawnAndOnce) {
    writePng("telon.png", 320, 460, 30, 60, 90);
    writePng("oculto.png", 8, 8, 200, 0, 0);
    int decodes = 0;
    ui::Image::setDecoder([&decodes](std::string_view bytes) {
        ++decodes;
        return render::ImageCodec::decode(bytes);
    });
    auto shown = ui::ImageView::make({0, 0, 320, 460}, ui::Image::named("telon"));
    auto hidden = ui::ImageView::make({0, 0, 8, 8}, ui::Image::named("oculto"));
    hidden->setHidden(true);
    EXPECT_EQ(decodes, 0) << "decoded before anything was drawn";
    EXPECT_EQ(shown->image()->size(), (ui::Size{320, 460}));

    ui::Window window;
    window.contentView()->addSubview(shown);
    window.contentView()->addSubview(hidden);
    render::Renderer renderer;
    SDL_Surface* frame = renderer.render(window);
    EXPECT_TRUE(near(pixelAt(frame, 160, 240), 30, 60, 90));
    renderer.render(window);
    EXPECT_EQ(ui::Image::named("telon")->pixels().size(), 320u * 460u * 4u);
    EXPECT_EQ(decodes, 1) << "only the shown picture, and only once";
    ui::Image::setDecoder(&render::ImageCodec::decode);
}

TEST_F(ImageCodecTest, RefusesWhatIsNoAcceptedImage) {
    auto png = [](unsigned w, unsigned h) {
        std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (unsigned v : {w, h}) {
            for (int shift = 24; shift >= 0; shift -= 8) {
                b.push_back(static_cast<char>((v >> shift) & 0xFF));
            }
        }
        return b + std::string("\x08\x06\0\0\0", 5) + std::string(64, '\0');
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"text", "<html>not an image</html>"},
        {"empty", ""},
        {"bitmap", std::string("BM") + std::string(60, '\0')},
        {"truncated png", std::string("\x89PNG\r\n\x1a\n", 8)},
        {"png header over the cap", png(5000, 10)},
        {"png header of zero size", png(0, 0)},
        {"broken png body", png(4, 4)},
        {"gif signature only", "GIF89a"},
        // A 1 x 1 screen whose first frame claims 65534 x 48895 pixels.
        {"gif frame over the cap",
         std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x29\x00\xff\xff\x21\xf9\x04\x01\x00"
                     "\x00\x00\x2c\x00\x00\x00\x00\xfe\xff\xff\xbe\x00\x02\x02\x44\x01\x00\x3b",
                     41)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(render::ImageCodec::decode(c.bytes)) << c.what;
        EXPECT_FALSE(ui::Image::fromData(c.bytes)) << c.what;
    }
}

// GIFs reach the decoder only well formed; stray bytes, which it would skip,
// are refused too.
// A PNG chunk that claims far more than the file holds never reaches the
// decoder, which would inflate nothing for over a minute.
TEST_F(ImageCodecTest, APngChunkLongerThanTheFileIsRefusedAtOnce) {
    const auto corpus = std::filesystem::path(ZARVO_SOURCE_DIR) / "fuzz/corpus/image_decoder";
    const auto huge = platform::foundation::Files::readAll(corpus / "png-huge-chunk.png");
    const auto fine = platform::foundation::Files::readAll(corpus / "small.png");
    ASSERT_TRUE(huge && fine);
    EXPECT_FALSE(render::ImageCodec::decode(*huge));
    EXPECT_TRUE(render::ImageCodec::decode(*fine));
    // Without its closing chunk, a PNG is refused too.
    EXPECT_FALSE(render::ImageCodec::decode(fine->substr(0, fine->size() - 12)));
}

TEST_F(ImageCodecTest, MalformedGifsNeverReachTheDecoder) {
    const auto corpus = std::filesystem::path(ZARVO_SOURCE_DIR) / "fuzz/corpus/image_decoder";
    const auto pixel = platform::foundation::Files::readAll(corpus / "pixel.gif");
    // First frames other than the whole screen, no colour table: the decoder
    // frees a pointer it never allocated on each of these (found by fuzzing).
    std::vector<std::string> malformed;
    for (const char* name : {"gif-bad-free.gif", "gif-no-colours.gif", "gif-frame-outside.gif",
                             "gif-no-colours-inside.gif", "gif-frame-part.gif"}) {
        const auto bytes = platform::foundation::Files::readAll(corpus / name);
        ASSERT_TRUE(bytes) << name;
        malformed.push_back(*bytes);
    }
    ASSERT_TRUE(pixel);
    const auto decoded = render::ImageCodec::decode(*pixel);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 1);

    const std::size_t frame = pixel->find('\x2c');
    ASSERT_NE(frame, std::string::npos);
    std::string stray = *pixel;
    stray.insert(frame, "\x07");
    std::string badCodeSize = *pixel;
    badCodeSize[frame + 10] = '\x0c';
    std::string wider = *pixel;
    wider[frame + 5] = '\x02'; // two pixels wide on a screen of one
    malformed.insert(malformed.end(), {stray, badCodeSize, pixel->substr(0, frame + 12), wider});
    for (const std::string& gif : malformed) {
        EXPECT_FALSE(render::ImageCodec::decode(gif)) << gif.size();
    }
}

} // namespace
} // namespace zarvo::testing
