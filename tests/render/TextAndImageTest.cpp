/*
 * Checks text measuring against real font files, the cache of open font faces, and the decoding
 * and encoding of pictures. Sizes are asked of ui::Font, which needs an installed measurer;
 * pictures are asked of ui::Image, which decodes through a replaceable hook, or of
 * render::ImageCodec directly. The font cache, the resources folder and the decoder hook are
 * shared state, so their order of use matters within a test. Many inputs are built byte by byte or
 * cut from a small file, so that one known field decides whether a picture is accepted.
 */
#include "render/RenderFixture.h"

#include "platform/foundation/Files.h"
#include "platform/render/FontCache.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zarvo::testing {
namespace {

namespace ui = platform::ui;
namespace render = platform::render;

using TextMeasureTest = RenderFixture;

// Sizes come from real fonts, so most checks are bounds or whole multiples of the line height and
// not fixed widths.
TEST_F(TextMeasureTest, MeasuresWithTheFontFilesAndWraps) {
    ASSERT_TRUE(ui::Font::hasMeasurer());
    const ui::Font font = ui::Font::system(17);
    const float line = font.lineHeight();
    ASSERT_GT(line, 10);

    const std::string text = "Uno dos tres cuatro cinco seis siete ocho nueve diez";
    // An empty size sets no limit, so the text stays on one line even in a wrapping mode.
    const ui::Size one = font.sizeForText(text, {}, ui::LineBreak::WordWrap);
    EXPECT_EQ(one.height, line);
    // Text wider than 275 cannot fit on two lines of 100, which is why at least three lines can be
    // demanded next.
    EXPECT_GT(one.width, 275);

    const ui::Size wrapped = font.sizeForText(text, {100, 9999}, ui::LineBreak::WordWrap);
    EXPECT_LE(wrapped.width, 100);
    EXPECT_GE(wrapped.height, 3 * line);
    EXPECT_EQ(wrapped, font.sizeForText(text, {100, 9999}, ui::LineBreak::WordWrap))
        << "not deterministic";

    // Truncating modes do not wrap; "\n" always breaks; the height limit caps.
    EXPECT_EQ(font.sizeForText(text, {100, 0}, ui::LineBreak::TailTruncation).height, line);
    // No width is given and Clip does not wrap, so the second line can come only from the newline.
    EXPECT_EQ(font.sizeForText("a\nb", {}, ui::LineBreak::Clip).height, 2 * line);
    // Three or more lines of over 10 points are higher than 30. The result is cut to exactly 30,
    // not rounded to whole lines.
    EXPECT_EQ(font.sizeForText(text, {100, 30}, ui::LineBreak::WordWrap).height, 30);
    // A word longer than the width breaks between characters instead of overflowing.
    const ui::Size longWord =
        font.sizeForText(std::string(60, 'W'), {80, 0}, ui::LineBreak::WordWrap);
    EXPECT_LE(longWord.width, 80);
    // A height of 0 sets no limit, so the 60 letters may go on for as many lines as they need.
    EXPECT_GT(longWord.height, 3 * line);

    // Bold is wider than regular: the faces really differ.
    EXPECT_GT(ui::Font::boldSystem(17).sizeForText("Plantilla", {}, ui::LineBreak::Clip).width,
              font.sizeForText("Plantilla", {}, ui::LineBreak::Clip).width);
    // Empty text takes no room at all, not even the height of one line.
    EXPECT_EQ(font.sizeForText("", {}, ui::LineBreak::WordWrap), ui::Size{});
}

TEST_F(TextMeasureTest, AnOpenFaceIsFoundAgainWithoutTheDiskAndPerResourcesFolder) {
    auto& cache = render::FontCache::shared();
    const auto boldFile = cache.fileFor(ui::Font::boldSystem(14));
    const auto regularFile = cache.fileFor(ui::Font::system(14));
    ASSERT_FALSE(boldFile.empty());
    ASSERT_NE(boldFile, regularFile);
    // The bold file under a neutral name lets the style name of the opened face tell which file
    // was really read.
    std::filesystem::copy_file(boldFile, resources() / "Marcador.ttf");
    const ui::Font scoreboard = ui::Font::fromResource("Marcador.ttf", 14);
    TTF_Font* first = cache.face(scoreboard);
    ASSERT_TRUE(first);
    EXPECT_STREQ(TTF_FontFaceStyleName(first), "Bold");

    // Found again by what the font asks for: the file is not looked at again.
    std::filesystem::remove(resources() / "Marcador.ttf");
    // The file is gone by now, so getting the same pointer back proves that the open face was
    // reused.
    EXPECT_EQ(cache.face(scoreboard), first);

    // The same name in another resources folder is that folder's file.
    TempDir other;
    std::filesystem::copy_file(regularFile, other.path() / "Marcador.ttf");
    // The cache is not cleared before the folder changes. A lookup by name and size alone would
    // hand back the bold face; the regular file copied above makes that mistake visible.
    platform::foundation::AppPaths::shared().setResourcesDir(other.path());
    TTF_Font* second = cache.face(scoreboard);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_STREQ(TTF_FontFaceStyleName(second), "Book");

    // Size and weight pick their own faces.
    TTF_Font* regular14 = cache.face(ui::Font::system(14));
    // 14.2 finds the face opened for 14, so such a small fraction does not open another one, while
    // 15 does.
    EXPECT_EQ(cache.face(ui::Font::system(14.2f)), regular14);
    EXPECT_NE(cache.face(ui::Font::system(15)), regular14);
    EXPECT_NE(cache.face(ui::Font::boldSystem(14)), regular14);
    // The cache is shared, so faces opened here would otherwise still be there for later tests.
    // The TTF_Font pointers above belong to it and must not be used after this.
    cache.clear();
}

using ImageCodecTest = RenderFixture;

TEST_F(ImageCodecTest, DecodesResourcesAndRoundTripsThroughPng) {
    writePng("escudo.png", 3, 2, 10, 20, 30);
    auto image = ui::Image::named("escudo");
    ASSERT_TRUE(image);
    // The picture was asked for without an extension; the name it reports is that of the file
    // found.
    EXPECT_EQ(image->name(), "escudo.png");
    EXPECT_EQ(image->size(), (ui::Size{3, 2}));
    ASSERT_TRUE(image->hasPixels());
    EXPECT_EQ(image->pixels()[0], 10);
    // Pixels are four bytes each in the order red, green, blue, alpha, so index 3 is the first
    // pixel's alpha.
    EXPECT_EQ(image->pixels()[3], 255);

    auto png = image->encodePNG();
    ASSERT_TRUE(png);
    auto again = ui::Image::fromData(*png);
    ASSERT_TRUE(again);
    // PNG loses nothing, so every byte must come back. JPEG may change colours, so below only its
    // type, size and alpha are compared.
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
    // The hook counts calls and passes the bytes on to the real codec. It holds a reference to a
    // local variable, so it has to be replaced before the test returns; the EXPECT checks in
    // between let the test run on to the line that does so.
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
    // A second frame must use the pixels decoded for the first one.
    renderer.render(window);
    // Looking the name up again must lead to the picture already decoded: 320 x 460 x 4 bytes are
    // there, and the count checked next is still 1.
    EXPECT_EQ(ui::Image::named("telon")->pixels().size(), 320u * 460u * 4u);
    EXPECT_EQ(decodes, 1) << "only the shown picture, and only once";
    // Puts the real decoder back; the hook is shared and would otherwise outlive the counter it
    // refers to.
    ui::Image::setDecoder(&render::ImageCodec::decode);
}

TEST_F(ImageCodecTest, RefusesWhatIsNoAcceptedImage) {
    // Builds the start of a PNG with a chosen size: 8 bytes of signature, the chunk length 13, the
    // name IHDR, width and height, then five bytes for depth 8, colour type 6 and three zeros. The
    // 64 zero bytes after that stand where a checksum and real data would be.
    auto png = [](unsigned w, unsigned h) {
        // The literal holds zero bytes, so its length is given; without it the string would end at
        // the first one.
        std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (unsigned v : {w, h}) {
            for (int shift = 24; shift >= 0; shift -= 8) {
                // PNG numbers go highest byte first: 5000 is 0x1388 and is written as 00 00 13 88.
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
        // Both ways in are tried, the codec itself and ui::Image on top of it, and each must
        // answer with nothing.
        EXPECT_FALSE(render::ImageCodec::decode(c.bytes)) << c.what;
        EXPECT_FALSE(ui::Image::fromData(c.bytes)) << c.what;
    }
}

// A PNG chunk that claims far more than the file holds never reaches the
// decoder, which would inflate nothing for over a minute.
TEST_F(ImageCodecTest, APngChunkLongerThanTheFileIsRefusedAtOnce) {
    const auto corpus = std::filesystem::path(ZARVO_SOURCE_DIR) / "fuzz/corpus/image_decoder";
    const auto huge = platform::foundation::Files::readAll(corpus / "png-huge-chunk.png");
    const auto fine = platform::foundation::Files::readAll(corpus / "small.png");
    ASSERT_TRUE(huge && fine);
    EXPECT_FALSE(render::ImageCodec::decode(*huge));
    // This must succeed for the refusals around it to mean anything. The 12 bytes cut off next are
    // the closing IEND chunk: 4 of length, 4 of name, 4 of checksum and no data.
    EXPECT_TRUE(render::ImageCodec::decode(*fine));
    // Without its closing chunk, a PNG is refused too.
    EXPECT_FALSE(render::ImageCodec::decode(fine->substr(0, fine->size() - 12)));
}

// The app's own GIFs read by our reader give SDL_image's pixels.
TEST_F(ImageCodecTest, OurGifReaderMatchesSdlImageOnTheAppsPictures) {
    const auto resources = std::filesystem::path(ZARVO_SOURCE_DIR) / "resources";
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(resources)) {
        if (entry.path().extension() != ".gif") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        const auto bytes = platform::foundation::Files::readAll(entry.path());
        ASSERT_TRUE(bytes);
        const auto ours = render::ImageCodec::decode(*bytes);
        ASSERT_TRUE(ours);
        SDL_Surface* loaded = IMG_Load(entry.path().c_str());
        ASSERT_NE(loaded, nullptr);
        // SDL_image may return any pixel format, palettes included. RGBA32 puts the bytes in
        // memory as red, green, blue, alpha on every platform, the same order as our reader.
        SDL_Surface* theirs = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(theirs, nullptr);
        // The sizes must agree before the loops, which use the surface's size to index into our
        // own buffer.
        ASSERT_EQ(ours->width, theirs->w);
        ASSERT_EQ(ours->height, theirs->h);
        int differing = 0;
        for (int y = 0; y < theirs->h; ++y) {
            // The surface may pad its rows, so the pitch is used here, while our buffer is packed
            // and is indexed by its width.
            const auto* row = static_cast<const std::uint8_t*>(theirs->pixels) + y * theirs->pitch;
            for (int x = 0; x < theirs->w; ++x) {
                const std::uint8_t* t = row + x * 4;
                const std::uint8_t* o = ours->rgba.data() + (y * ours->width + x) * 4;
                // Where both are transparent the colour does not show.
                const bool same = t[3] == o[3] && (t[3] == 0 || std::equal(t, t + 3, o));
                differing += same ? 0 : 1;
            }
        }
        SDL_FreeSurface(theirs);
        EXPECT_EQ(differing, 0);
        ++compared;
    }
    // Without this the test would pass on a folder that holds no GIF at all.
    EXPECT_GT(compared, 0);
}

// Files that made SDL_image free memory it never allocated (found by fuzzing)
// and other odd GIFs: read safely, or refused when they cannot be read.
TEST_F(ImageCodecTest, OddGifsAreReadSafelyOrRefused) {
    const auto corpus = std::filesystem::path(ZARVO_SOURCE_DIR) / "fuzz/corpus/image_decoder";
    const auto pixel = platform::foundation::Files::readAll(corpus / "pixel.gif");
    ASSERT_TRUE(pixel);
    // 0x2c starts a frame's descriptor. Counted from it, the frame's width begins at byte 5; with
    // no colour table of its own, the code size is byte 10 and the data start at byte 11. The
    // search takes the first such byte, so the sample must not contain one earlier.
    const std::size_t frame = pixel->find('\x2c');
    ASSERT_NE(frame, std::string::npos);
    auto edited = [&](std::size_t at, char byte) {
        std::string b = *pixel;
        b[at] = byte;
        return b;
    };
    std::string stray = *pixel;
    // 0x07 starts none of the blocks a GIF can hold (0x21, 0x2c, 0x3b), so the reader has to step
    // over it to find the frame.
    stray.insert(frame, "\x07");
    // Edits at frame + 5 change the low byte of the width to 2 or 0. A code size of 12 would need
    // 13-bit codes from the start, while GIF codes end at 12 bits. Cutting at frame + 11 keeps the
    // code size but no data, and that still gives a picture.
    const struct {
        const char* what;
        std::string bytes;
        int width; // 0: refused
    } cases[] = {
        {"one pixel", *pixel, 1},
        {"a stray byte before the frame is passed over", stray, 1},
        {"code size 12", edited(frame + 10, '\x0c'), 0},
        {"data cut after the code size", pixel->substr(0, frame + 11), 1},
        {"a frame wider than the screen grows the picture", edited(frame + 5, '\x02'), 2},
        {"an empty frame", edited(frame + 5, '\x00'), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto decoded = render::ImageCodec::decode(c.bytes);
        EXPECT_EQ(decoded ? decoded->width : 0, c.width);
        if (decoded) {
            // The size read without decoding must match the decoded one, also where a wide frame
            // grows the picture to 2. Otherwise a view would be laid out for a different picture
            // than it draws.
            const auto size = ui::Image::sniffSize(c.bytes);
            ASSERT_TRUE(size);
            EXPECT_EQ(size->width, static_cast<float>(decoded->width))
                << "laid out at another size";
        }
    }
    for (const char* name : {"gif-bad-free.gif", "gif-no-colours.gif", "gif-frame-outside.gif",
                             "gif-no-colours-inside.gif", "gif-frame-part.gif",
                             "gif-huge-frame.gif", "gif-bad-free-2.gif"}) {
        SCOPED_TRACE(name);
        const auto bytes = platform::foundation::Files::readAll(corpus / name);
        ASSERT_TRUE(bytes);
        const auto decoded = render::ImageCodec::decode(*bytes);
        // Either outcome is accepted for these files; what counts is that the call returns and
        // that a decoded picture has exactly four bytes for each pixel.
        if (decoded) {
            EXPECT_EQ(decoded->rgba.size(),
                      static_cast<std::size_t>(decoded->width) * decoded->height * 4);
        }
    }
    // Without any colour table nothing can be shown.
    const auto none = platform::foundation::Files::readAll(corpus / "gif-no-colours.gif");
    // Unlike in the loop above, the outcome for this file is fixed: it must be refused.
    ASSERT_TRUE(none);
    EXPECT_FALSE(render::ImageCodec::decode(*none));
}

// Transparency, an interlaced frame and the code that repeats the previous
// string, on a 4 x 4 picture whose every pixel is known.
TEST_F(ImageCodecTest, GifPixelsComeOutWhereTheFormatPutsThem) {
    // Palette: 0 red, 1 green, 2 blue, 3 white; index 3 is transparent.
    // Code size 2: clear 4, end 5. After 0, the code 6 is the string being
    // defined ("0 0"). The indices 0 0 0 1 | 2 2 2 2 | 3 3 3 3 | 1 1 1 1 come
    // in interlaced order, so the decoded rows 0 to 3 land on rows 0, 2, 1, 3.
    std::vector<unsigned> codes = {4, 0, 6, 1, 2, 2, 2, 2, 3, 3, 3, 3, 1, 1, 1, 1, 5};
    // Codes are 3 bits wide until the table holds 8 entries, then 4.
    std::string data;
    // acc holds the bits not yet written, lowest first. The codes 4, 0 and 6 at 3 bits each give 4
    // + (6 << 6) = 388, or 0x184: the byte 0x84 goes out and one bit stays behind.
    std::uint32_t acc = 0;
    // Entries 0 to 3 are the colours, 4 and 5 the clear and end codes, so the first free entry is
    // 6. Codes start one bit wider than the code size of 2.
    unsigned bits = 0, next = 6, width = 3;
    bool first = true;
    for (unsigned code : codes) {
        acc |= code << bits;
        bits += width;
        while (bits >= 8) {
            data.push_back(static_cast<char>(acc & 0xff));
            acc >>= 8;
            bits -= 8;
        }
        // The first code after a clear defines no entry, having no earlier string to extend. Only
        // the flag is reset here, which is enough because the list holds a single clear, at its
        // start.
        if (code == 4) {
            first = true;
            continue;
        }
        if (code == 5) {
            break;
        }
        // This follows the table as a decoder fills it. After 0, 6 and 1, next is 8, so the first
        // 2 is already 4 bits wide. After the last 3 it is 16, so the four 1s and the end code
        // take 5 bits.
        if (!first && next < 4096) {
            ++next;
            if (next == (1u << width) && width < 12) {
                ++width;
            }
        }
        first = false;
    }
    // 12 + 32 + 25 bits make 69, so eight full bytes are out and the last five bits need a ninth.
    if (bits > 0) {
        data.push_back(static_cast<char>(acc & 0xff));
    }
    // A 4 x 4 screen, sizes with the low byte first. The flags 0x81 announce a shared colour table
    // of four entries, which follows.
    std::string gif("GIF89a\x04\x00\x04\x00\x81\x00\x00", 13);
    gif += std::string("\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\xff", 12);
    // The graphic control block: flag 1 turns transparency on, and the byte 3 names the
    // transparent index.
    gif += std::string("\x21\xf9\x04\x01\x00\x00\x03\x00", 8);
    // The frame descriptor: corner 0, 0, size 4 x 4, then 0x40 for interlaced rows and 2 for the
    // code size.
    gif += std::string("\x2c\x00\x00\x00\x00\x04\x00\x04\x00\x40\x02", 11);
    // A data block's length is one byte, so it can be at most 255; the 9 bytes here fit in one
    // block.
    gif.push_back(static_cast<char>(data.size()));
    gif += data;
    // A zero length ends the data and 0x3b ends the file.
    gif += std::string("\x00\x3b", 2);

    const auto decoded = render::ImageCodec::decode(gif);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 4);
    ASSERT_EQ(decoded->height, 4);
    auto pixel = [&](int x, int y) {
        const std::uint8_t* p = decoded->rgba.data() + (y * 4 + x) * 4;
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    const std::vector<int> red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // Decoded row 0 on row 0, row 1 on row 2, row 2 on row 1, row 3 on row 3.
    EXPECT_EQ(pixel(0, 0), red);
    // Code 6 writes both x 1 and x 2. If it were read wrongly, this pixel or the green one after
    // it would be off.
    EXPECT_EQ(pixel(2, 0), red);
    EXPECT_EQ(pixel(3, 0), green);
    EXPECT_EQ(pixel(1, 2), blue);
    // Only alpha is compared, since the colour of a fully transparent pixel does not show.
    EXPECT_EQ(pixel(1, 1)[3], 0) << "the transparent index";
    EXPECT_EQ(pixel(2, 3), green);
}

} // namespace
} // namespace zarvo::testing
