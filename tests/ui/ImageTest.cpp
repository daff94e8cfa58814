/*
 * Checks how images are found by name, measured, decoded, encoded and animated. Files are written
 * into a temporary resources folder, and the decoder and encoder are hooks that a test installs
 * when it needs them; without a decoder, the size can still come from a file's header. The hooks
 * and the image cache are static state shared by the whole process, so the Images fixture resets
 * them before and after each test. FrameAnimation builds on that fixture and moves time by hand
 * through the harness.
 */
#include "platform/ui/Image.h"
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zarvo::platform::ui {
namespace {

namespace fd = platform::foundation;

// Builds just enough of a PNG to be measured: 16 fixed bytes, then width and height with the high
// byte first, then 13 zero bytes. A width of 3 is written as 0, 0, 0, 3.
std::string pngHeader(unsigned w, unsigned h) {
    // The explicit length is needed because the literal contains zero bytes, which would otherwise
    // end the string early.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            b += static_cast<char>((v >> shift) & 0xFF);
        }
    }
    return b + std::string(13, '\0');
}

// A decoder that knows one made-up format: "IMG" then width and height bytes.
std::optional<Image::Decoded> fakeDecode(std::string_view bytes) {
    // The length is checked first because bytes 3 and 4 are read below without a further test.
    if (bytes.size() < 5 || bytes.substr(0, 3) != "IMG") {
        return std::nullopt;
    }
    // Going through unsigned char keeps byte values above 127 from turning negative where char is
    // signed.
    int w = static_cast<unsigned char>(bytes[3]), h = static_cast<unsigned char>(bytes[4]);
    return Image::Decoded{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 7)};
}

class Images : public ::testing::Test {
protected:
    void SetUp() override {
        fd::AppPaths::shared().setResourcesDir(resources.path());
        Image::setDecoder(nullptr);
        Image::setEncoder(nullptr);
        // Several tests reuse the same file names, so an image cached by an earlier test must not
        // answer for this one's file.
        Image::clearCache();
        write("balon1.png", pngHeader(3, 2));
        // Here too the length keeps the zero bytes. The size follows the six-letter signature with
        // the low byte first: 5, 0 is a width of 5 and 4, 0 a height of 4.
        write("ef1.gif", std::string("GIF89a\x05\x00\x04\x00", 10));
        write("foto.jpg", "\xFF\xD8\xFF\xE0");
    }
    void TearDown() override {
        Image::setDecoder(nullptr);
        Image::setEncoder(nullptr);
        Image::clearCache();
    }
    void write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed by the end of the statement
        // and can be read straight away.
        std::ofstream(resources.path() / name, std::ios::binary) << bytes;
    }
    testing::Harness harness{{.startServer = false, .worldDir = ""}};
    testing::TempDir resources;
};

TEST_F(Images, NamedWithOrWithoutExtensionWithoutADecoder) {
    auto a = Image::named("balon1");
    auto b = Image::named("balon1.png");
    ASSERT_NE(a, nullptr);
    // Compares pointers, not contents: both spellings must lead to the same cached object.
    EXPECT_EQ(a, b); // cached
    EXPECT_EQ(a->name(), "balon1.png");
    EXPECT_EQ(a->size(), (Size{3, 2}));
    EXPECT_FALSE(a->hasPixels());

    auto gif = Image::named("ef1.gif");
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->name(), "ef1.gif");
    EXPECT_EQ(gif->size(), (Size{5, 4}));
    ASSERT_NE(Image::named("foto"), nullptr);
    EXPECT_EQ(Image::named("foto")->name(), "foto.jpg");
}

TEST_F(Images, MissingOrUnsafeNamesAreNullAndLoggedOnce) {
    EXPECT_EQ(Image::named("nada"), nullptr);
    // The repeated miss must return null again without a second log line, which the count below
    // checks.
    EXPECT_EQ(Image::named("nada"), nullptr);
    int lines = 0;
    for (auto& l : harness.logLines()) {
        lines += l.find("Image not found: nada") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    // An empty name, a parent path, a subfolder and a backslash path are refused: a name must be a
    // plain file name.
    for (const char* bad : {"", "../balon1", "sub/balon1", "..\\balon1"}) {
        EXPECT_EQ(Image::named(bad), nullptr) << bad;
    }
}

TEST_F(Images, DecodingGoesThroughTheHook) {
    EXPECT_EQ(Image::fromData("IMG\x02\x02"), nullptr); // no decoder
    Image::setDecoder(fakeDecode);
    auto img = Image::fromData("IMG\x02\x03");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->size(), (Size{2, 3}));
    // 2 x 3 pixels at 4 bytes each make 24.
    EXPECT_EQ(img->pixels().size(), 24u);
    EXPECT_EQ(Image::fromData("<html>"), nullptr);
    EXPECT_EQ(Image::fromData(""), nullptr);

    // These bytes have no PNG header despite the file name, so only the installed decoder can make
    // sense of them.
    write("bueno.png", "IMG\x04\x01");
    ASSERT_NE(Image::named("bueno"), nullptr);
    EXPECT_TRUE(Image::named("bueno")->hasPixels());
    // A picture's header is enough to be named; the body is decoded when first
    // drawn, and one that does not decode draws nothing.
    auto headerOnly = Image::named("balon1");
    ASSERT_NE(headerOnly, nullptr);
    EXPECT_EQ(headerOnly->size(), (Size{3, 2}));
    // fakeDecode rejects this file because it does not start with "IMG". The image keeps the size
    // from its header but has no pixels.
    EXPECT_FALSE(headerOnly->hasPixels());
    EXPECT_TRUE(harness.logContains("Image unreadable: balon1.png"));
    ASSERT_NE(Image::fromFile(resources.path() / "bueno.png"), nullptr);
    EXPECT_EQ(Image::fromFile(resources.path() / "none.png"), nullptr);
}

TEST_F(Images, DecodedPicturesMustBeConsistentAndCapped) {
    Image::setDecoder([](std::string_view b) -> std::optional<Image::Decoded> {
        if (b == "huge") {
            // The buffer has the right length for this width, so the dimension cap is the only
            // reason left to refuse the picture.
            return Image::Decoded{Image::kMaxDimension + 1, 1,
                                  std::vector<std::uint8_t>((Image::kMaxDimension + 1) * 4)};
        }
        // A 2 x 2 picture needs 16 bytes and gets 3. Accepting it would let later pixel reads run
        // past the buffer.
        return Image::Decoded{2, 2, std::vector<std::uint8_t>(3)}; // short buffer
    });
    EXPECT_EQ(Image::fromData("huge"), nullptr);
    EXPECT_EQ(Image::fromData("short"), nullptr);
}

TEST_F(Images, EncodingNeedsTheHookAndPixels) {
    auto img = Image::fromPixels({1, 1, {1, 2, 3, 4}});
    ASSERT_NE(img, nullptr);
    // The image has pixels but no encoder is set, so the result is an empty optional.
    EXPECT_FALSE(img->encodePNG());
    Image::setEncoder([](const Image&, Image::Format f, float q) -> std::optional<std::string> {
        // The reply spells out what the hook received: a quality of 0.8 comes back as "jpeg 8".
        return f == Image::Format::PNG ? "png" : "jpeg " + std::to_string(static_cast<int>(q * 10));
    });
    EXPECT_EQ(img->encodePNG(), "png");
    EXPECT_EQ(img->encodeJPEG(0.8f), "jpeg 8");
    EXPECT_FALSE(Image::named("balon1")->encodePNG()); // no pixels
}

TEST_F(Images, ButtonTakesImagesByName) {
    auto b = Button::make();
    b->setImage("balon1.png");
    b->setBackgroundImage("ef1.gif", ControlState::Selected);
    EXPECT_EQ(b->visibleImageName(), "balon1.png");
    // Clearing the normal image and selecting the button leaves the background image of the
    // Selected state as the one to show.
    b->setImage(nullptr);
    b->setSelected(true);
    EXPECT_EQ(b->visibleImageName(), "ef1.gif");
}

// Frame animation on the manual clock: 6 frames in 2.0 s.
class FrameAnimation : public Images {
protected:
    void SetUp() override {
        // The base setup must run as well, since overriding SetUp replaces it.
        Images::SetUp();
        std::vector<ImagePtr> frames;
        for (int i = 0; i < 6; ++i) {
            // The frames have identical pixels, so their names are what tells them apart in the
            // checks.
            frames.push_back(Image::fromPixels({1, 1, {0, 0, 0, 0}}, "balon" + std::to_string(i)));
        }
        view->setImage(Image::fromPixels({1, 1, {0, 0, 0, 0}}, "quieto"));
        view->setAnimationImages(frames);
        view->setAnimationDuration(2.0);
    }
    ImageViewPtr view = ImageView::make(Rect(0, 0, 40, 40));
};

TEST_F(FrameAnimation, ShowsFramesByTheClock) {
    EXPECT_EQ(view->visibleImageName(), "quieto");
    view->startAnimating();
    EXPECT_TRUE(view->isAnimating());
    double at = 0;
    // Each frame lasts a third of a second. 0.34 is just into frame 1, 1.99 is still frame 5, 2.0
    // wraps to frame 0, and 4.34 is 0.34 into the third round.
    for (auto [t, frame] : std::vector<std::pair<double, const char*>>{{0.0, "balon0"},
                                                                       {0.34, "balon1"},
                                                                       {1.99, "balon5"},
                                                                       {2.0, "balon0"},
                                                                       {4.34, "balon1"}}) {
        // advance() takes a step, not a time of day, so the time already reached is subtracted.
        harness.advance(t - at);
        at = t;
        EXPECT_EQ(view->visibleImageName(), frame) << "at " << t;
    }
    view->stopAnimating();
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(view->visibleImageName(), "quieto");
}

TEST_F(FrameAnimation, StopsAfterTheRepeatCount) {
    view->setAnimationRepeatCount(2);
    view->startAnimating();
    // Two rounds of 2.0 s end at 4.0. At 3.99 the last frame is still up, and the next 0.01 s ends
    // the animation and brings back the still image.
    harness.advance(3.99);
    EXPECT_EQ(view->visibleImageName(), "balon5");
    harness.advance(0.01);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(view->visibleImageName(), "quieto");
    // Starting again begins at the first frame.
    view->startAnimating();
    EXPECT_EQ(view->visibleImageName(), "balon0");
}

TEST_F(FrameAnimation, TakesNoTouchesAndNeedsFrames) {
    EXPECT_FALSE(view->userInteractionEnabled());
    auto empty = ImageView::make();
    // With no frames set, starting has no effect, so the view never claims to be animating.
    empty->startAnimating();
    EXPECT_FALSE(empty->isAnimating());
}

} // namespace
} // namespace zarvo::platform::ui
