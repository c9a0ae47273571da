/*
 * Exercises image decoding directly, then image downloads against a sandbox bank. The decoding
 * test expects a null image for each input that must be refused. The download tests share a
 * fixture with one downloader per test, so a picture cached early in a test is still there later
 * in it. Delivered images are appended to one list; the tests wait for that list to grow and hold
 * the returned download object meanwhile.
 */
#include "KivoSdk/Network/ImageDownloader.h"

#include "KivoSdk/Network/ImageDecoding.h"
#include "KivoSdk/Resources/Settings.h"
#include "Sandbox/Bank/Bank.h"
#include "Tests/Support/Awaiting.h"

#include <QBuffer>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace testing;

namespace kivo::test {

namespace {

using sandbox::Endpoint;
using sandbox::Fault;

QByteArray encoded(QSize size, const char* format)
{
    // One byte a pixel keeps the 4000 by 4000 case at 16 MB of pixels.
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format));
    return buffer.data();
}

QByteArray drawing(const QByteArray& content)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
           R"(width="90000" height="45000">)"
           + content + "</svg>";
}

TEST(ImageDecoding, ReadsThreeFormatsWithinBounds)
{
    EXPECT_EQ(decodeImage(encoded({30, 20}, "png")).size(), QSize(30, 20));
    EXPECT_EQ(decodeImage(encoded({30, 20}, "jpeg")).size(), QSize(30, 20));
    const auto drawn = decodeImage(drawing(R"(<rect width="90000" height="45000" fill="red"/>)"));
    // The longer side is brought down to 256 and the ratio is kept: 45000 * 256 / 90000 = 128. The
    // pixel checked next lies inside these smaller bounds.
    EXPECT_EQ(drawn.size(), QSize(256, 128));
    EXPECT_EQ(drawn.pixelColor(200, 100), QColor(Qt::red));

    // The 40 bytes of the cut PNG reach past its signature and header (8 + 25 bytes), so its size
    // can be read although the pixels are missing. The drawings cover references to local files
    // and groups nested 10,000 deep.
    for (const auto& refused : {QByteArray(), "<html></html>"_ba, encoded({30, 20}, "bmp"),
                                encoded({30, 20}, "png").left(40), encoded({4000, 4000}, "png"),
                                drawing(R"(<image width="9" height="9" xlink:href="/home/a/photo.png"/>)"),
                                R"(<?xml-stylesheet type="text/css" href="/dev/zero"?>)" + drawing({}),
                                drawing("<g>"_ba.repeated(10'000) + "</g>"_ba.repeated(10'000))})
        EXPECT_TRUE(decodeImage(refused).isNull()) << refused.left(200).toStdString();
}

class Pictures : public Test {
protected:
    QString url(const std::string& name) const
    {
        return QString::fromStdString(bank.url(sandbox::Host::pictures) + '/' + name + ".svg");
    }

    ImageDownload download(const std::optional<QString>& address)
    {
        return downloader.downloadImage(address, {}, [this](const QImage& image) { shown.push_back(image); });
    }

    QImage picture(const std::optional<QString>& address)
    {
        // Emptying the list first makes entry 0 the answer to this call. If the wait times out,
        // value(0) gives a null image instead of reading out of range.
        shown.clear();
        const auto interest = download(address);
        EXPECT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
        return shown.value(0);
    }

    sandbox::Bank bank;
    // Declared after the bank because its settings come from it; it is also destroyed before the
    // bank.
    ImageDownloader downloader{Settings::parse(QByteArray::fromStdString(bank.settingsJson()))};
    QList<QImage> shown;
};

TEST_F(Pictures, FailuresGiveThePlaceholderAndOnlyAPictureIsCached)
{
    EXPECT_TRUE(picture(std::nullopt).isNull());
    EXPECT_TRUE(picture(url("bank").replace(u"https"_s, u"http"_s)).isNull());
    EXPECT_TRUE(picture(u"file:///usr/share/pixmaps/debian-logo.png"_s).isNull());
    EXPECT_THAT(bank.requests(), IsEmpty());

    // All three failures use the address that loads below, so a failure kept in the cache would
    // make that load come back null.
    for (const auto& fault : {Fault::badGateway(), Fault::drop(), Fault::endless()}) {
        bank.inject(Endpoint::picture, fault);
        EXPECT_TRUE(picture(url("bank")).isNull());
    }

    const auto loaded = picture(url("bank"));
    EXPECT_FALSE(loaded.isNull());
    bank.clearRequests();
    shown.clear();
    const auto interest = download(url("bank"));
    // There is no wait here: a cached picture has to reach the callback during the call itself.
    EXPECT_THAT(shown, ElementsAre(loaded));
    EXPECT_THAT(bank.requests(), IsEmpty());
}

TEST_F(Pictures, ReusedRowNeverShowsThePictureThatItAskedForBefore)
{
    // The fault holds one request, so the green card hangs while the blue one loads normally.
    bank.inject(Endpoint::picture, Fault::hang());
    auto row = download(url("card-green"));
    ASSERT_TRUE(waitUntil([&] { return bank.heldRequests() == 1; }));
    // The assignment drops the green download, and its callback must not run from then on.
    row = download(url("card-blue"));
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 1; }));

    // The first picture has arrived once it comes from the cache. A probe's scope ends before it can load.
    bank.release();
    ASSERT_TRUE(waitUntil([&] {
        const auto probing = Scope::begin();
        const auto probe = downloader.downloadImage(url("card-green"), {}, [](const QImage&) {});
        probing->leave();
        return !probe;
    }));
    EXPECT_THAT(shown, SizeIs(1));
}

} // namespace

} // namespace kivo::test
