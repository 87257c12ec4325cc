// Pictures on disk: PNG pixels as before, what may be replaced, what a
// failed write says, vector SVG of any length, bounded memory; and what a
// window must copy to the screen after a change.
#include "painting/Files.h"
#include "painting/Picture.h"
#include "simulation/seism1.h"
#include "surface/RecordingSurface.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include "pixels.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

// The simulation keeps a reference to host, so host is declared first and is therefore built
// before sim takes it in the initializer list. Building a DesignRun already draws one whole run on
// the surface.
struct DesignRun {
    explicit DesignRun(surface::Surface& s) : sim(s, host)
    {
        // Scroll value 25 is the baseline run that the other tests also start from and step
        // around.
        sim.speed_coef = seism1::Simulation::coefficient_from_scroll(25);
        sim.run_simulation();
    }
    seism1::WindowlessHost host;
    seism1::Simulation sim;
};

// Copies the region (logical pixels) of image into shown, as a window
// repaints what it is told changed; shown takes image's size and ratio.
void repaint(QImage& shown, const QImage& image, const QRegion& region)
{
    // Each logical rectangle is scaled by this ratio into device pixels before copying, so at 1.5
    // a region square (1,1,3,3) becomes QRectF(1.5,1.5,4.5,4.5), which toAlignedRect widens
    // outward to (1,1,5,5).
    const qreal ratio = image.devicePixelRatio();
    QImage now = image; // a copy, in device pixels
    // Both images are set to ratio 1 so that QPainter positions and source rectangles are plain
    // device pixels.
    now.setDevicePixelRatio(1);
    shown.setDevicePixelRatio(1);
    // After a resize the old copy has the wrong size and is replaced by an uninitialised image.
    // Only the changed region is painted into it, so that region must cover the whole new area.
    if (shown.size() != now.size())
        shown = QImage(now.size(), QImage::Format_RGB32);
    QPainter painter(&shown);
    for (const QRect& r : region) {
        const QRect device = QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toAlignedRect();
        painter.drawImage(device.topLeft(), now, device);
    }
    painter.end();
    // The ratio is restored last so that shown can be compared with the picture's image.
    shown.setDevicePixelRatio(ratio);
}

// Both encodings are decoded and brought to one format, so the comparison depends on pixels, not
// on which format the decoder picks. A failed load yields a null image, which the size check then
// catches.
QImage decoded(const QByteArray& png)
{
    QImage image;
    image.loadFromData(png, "PNG");
    return image.convertToFormat(QImage::Format_ARGB32);
}

// FNV-1a over the red, green and blue of every pixel, row by row.
quint64 pixel_checksum(const QImage& image)
{
    // This is the standard 64-bit FNV-1a offset basis, and the prime below is the standard FNV
    // prime. Alpha is left out of the hash.
    quint64 h = 14695981039346656037ull;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            for (int v : {qRed(p), qGreen(p), qBlue(p)}) {
                h ^= static_cast<quint64>(v);
                h *= 1099511628211ull;
            }
        }
    return h;
}

// The path is put in the local 8-bit file-name encoding for the POSIX calls below.
std::string native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// lstat does not follow links, so a link to a pipe is reported as a link, not a pipe. A missing
// path gives false.
bool is_fifo(const QString& path)
{
    struct stat st {};
    return ::lstat(native(path).c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

bool is_link(const QString& path)
{
    struct stat st {};
    return ::lstat(native(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Hidden and system entries are included so that a leftover temporary file shows up when listings
// taken before and after are compared.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Everything written to standard error while it lives.
class StderrCapture {
public:
    // Pending stderr output is flushed first so that it is not captured. Descriptor 2 is then
    // pointed at a temporary file, so writes made directly to the descriptor are captured as well.
    // finish() must be called to restore the real stderr.
    StderrCapture()
    {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = ::dup(2);
        ::dup2(::fileno(file_), 2);
    }
    // This flushes, puts the saved descriptor back on 2 and closes the copy, then reads the
    // temporary file from its start until fread returns 0.
    std::string finish()
    {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        std::string text;
        std::rewind(file_);
        char buf[512];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, file_))
            text.append(buf, n);
        std::fclose(file_);
        return text;
    }

private:
    // The temporary file receiving descriptor 2 is closed by finish().
    std::FILE* file_ = nullptr;
    // This holds a duplicate of the original stderr descriptor.
    int saved_ = -1;
};

// A small file system of its own, when the tests may mount one.
class SmallDisk {
public:
    // Mounting only runs as root and over a valid temporary folder. Otherwise mounted() stays
    // false and tests either skip or fall back. The options string sets size and mode limits for
    // tmpfs.
    explicit SmallDisk(const char* options)
    {
        if (::geteuid() != 0 || !dir_.isValid())
            return;
        mounted_ = ::mount("tmpfs", native(dir_.path()).c_str(), "tmpfs", 0, options) == 0;
    }
    // The destructor body runs before dir_ is destroyed, so the tmpfs and everything written on it
    // are detached before the folder is removed. MNT_DETACH lets the unmount succeed even if
    // something still holds it.
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(native(dir_.path()).c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

} // namespace

// ------------------------------------------------------------------ PNG ----

TEST(PngFile, DecodesToTheSamePixelsAsQtsOwnEncoder)
{
    // The cases cover a full design run, a 2.0 device ratio, per-pixel alpha, and a single pixel.
    surface::Picture design(1024, 768);
    DesignRun run(design);
    run.sim.launch_at_angle(30);
    surface::Picture dense(300, 200, 2.0);
    DesignRun dense_run(dense);
    QImage translucent(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < translucent.height(); ++y)
        for (int x = 0; x < translucent.width(); ++x)
            translucent.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) % 256, (x + y) * 5 % 256));
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(QColor(1, 2, 3));

    const struct {
        const char* name;
        QImage image;
    } cases[] = {{"design picture", design.image()},
                 {"dense screen", dense.image()},
                 {"alpha", translucent},
                 {"one pixel", one}};
    for (const auto& c : cases) {
        QByteArray ours;
        QString message;
        // The project's own encoder must succeed. Its message is printed if it fails.
        ASSERT_TRUE(surface::encode_png(c.image, &ours, &message)) << c.name << ": " << message.toStdString();
        QByteArray qts;
        QBuffer buffer(&qts);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(c.image.save(&buffer, "PNG"));
        // Decoded pixels are compared rather than bytes, because two encoders may compress the
        // same pixels differently.
        const QImage a = decoded(ours), b = decoded(qts);
        ASSERT_EQ(a.size(), c.image.size()) << c.name;
        EXPECT_EQ(a, b) << c.name;
    }
}

TEST(PngFile, DesignPictureKeepsItsPixels)
{
    // Pixels of the picture after a run and a ray at 30 degrees, read back
    // from the file, as drawn before the drawing was made faster (with the
    // DejaVu fonts of Debian 12).
    surface::Picture picture(1024, 768);
    DesignRun run(picture);
    run.sim.launch_at_angle(30);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.png"));
    QString message;
    ASSERT_TRUE(picture.save(path, &message)) << message.toStdString();
    const QImage back(path);
    ASSERT_EQ(back.size(), QSize(1024, 768));
    // This is a fixed checksum of the read-back RGB. Any change in drawing, text rendering or
    // encoding changes it.
    EXPECT_EQ(pixel_checksum(back), 0x26aa98c2def41fccull);
}

// ------------------------------------------------- what may be replaced ----

TEST(WriteTarget, AnythingButARegularFileIsRefusedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(native(fifo).c_str(), 0600), 0);
    const QString fifo_link = dir.filePath(QStringLiteral("to-pipe.svg"));
    ASSERT_EQ(::symlink(native(fifo).c_str(), native(fifo_link).c_str()), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.png"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString dangling = dir.filePath(QStringLiteral("nowhere.png"));
    ASSERT_EQ(::symlink(native(dir.filePath(QStringLiteral("missing/x.png"))).c_str(), native(dangling).c_str()), 0);
    QString device;
    // Only root may create a character device node. It is made inside the temporary folder, and
    // without root that case is skipped.
    if (::geteuid() == 0) { // a device node of our own, never the system's
        device = dir.filePath(QStringLiteral("null.png"));
        ASSERT_EQ(::mknod(native(device).c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }

    const struct {
        QString path;
        const char* reason;
    } cases[] = {{fifo, "named pipe"},
                 {fifo_link, "named pipe"},
                 {folder, "folder"},
                 {dangling, "does not exist"},
                 {device, "device"}};
    surface::Picture picture(64, 48);
    const QStringList before = entries(dir.path());
    for (const auto& c : cases) {
        // The device case has an empty path when not running as root.
        if (c.path.isEmpty())
            continue;
        const std::string name = c.path.toStdString();
        // The refusal must name the reason, and save() must fail with exactly that text on one
        // line.
        const QString refusal = surface::refusal_to_write(c.path);
        EXPECT_TRUE(refusal.contains(QLatin1String(c.reason))) << name << ": " << refusal.toStdString();
        QString message;
        EXPECT_FALSE(picture.save(c.path, &message)) << name;
        EXPECT_EQ(message, refusal) << name;
        EXPECT_FALSE(message.contains(QLatin1Char('\n'))) << name;
    }
    // Nothing was replaced: the pipe and both links keep their kinds, and the folder holds exactly
    // the entries it had, with no temporary files left behind.
    EXPECT_TRUE(is_fifo(fifo));
    EXPECT_TRUE(is_link(fifo_link));
    EXPECT_TRUE(is_link(dangling));
    EXPECT_EQ(entries(dir.path()), before);
    if (!device.isEmpty()) {
        struct stat st {};
        ASSERT_EQ(::lstat(native(device).c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
}

// A name that does not exist yet and an existing empty regular file both give an empty refusal,
// meaning writable.
TEST(WriteTarget, NewNamesAndRegularFilesAreWritable)
{
    QTemporaryDir dir;
    EXPECT_TRUE(surface::refusal_to_write(dir.filePath(QStringLiteral("new.png"))).isEmpty());
    QFile existing(dir.filePath(QStringLiteral("old.png")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    EXPECT_TRUE(surface::refusal_to_write(existing.fileName()).isEmpty());
}

TEST(WriteTarget, ALinkToAFileReplacesTheFileAndKeepsTheLink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString target = dir.filePath(QStringLiteral("real/picture.png"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    ASSERT_EQ(::chmod(native(target).c_str(), 0640), 0);
    const QString link = dir.filePath(QStringLiteral("link.png"));
    // The link target is relative, so it resolves against the link's own folder to
    // real/picture.png.
    ASSERT_EQ(::symlink("real/picture.png", native(link).c_str()), 0);

    surface::Picture picture(64, 48);
    QString message;
    // Saving through the link must write the target file, not replace the link itself.
    ASSERT_TRUE(picture.save(link, &message)) << message.toStdString();
    EXPECT_TRUE(is_link(link));
    EXPECT_EQ(QImage(target).size(), QSize(64, 48));
    struct stat st {};
    ASSERT_EQ(::stat(native(target).c_str(), &st), 0);
    // The 07777 mask drops the file-type bits. Permission bits set before the save must survive
    // the replacement.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // The target's folder must hold only the target afterwards, with no temporary or backup file.
    EXPECT_EQ(entries(dir.filePath(QStringLiteral("real"))), QStringList{QStringLiteral("picture.png")});
}

// ---------------------------------------------------------------- errors ----

TEST(WriteError, AFullDiskSaysSoInOneLineAndLeavesNothing)
{
    // The 16k tmpfs is expected to be too small for a 1024x768 picture, so both formats must hit a
    // full disk.
    SmallDisk disk("size=16k");
    if (!disk.mounted())
        GTEST_SKIP() << "needs to mount a small file system (root)";
    surface::Picture picture(1024, 768);
    DesignRun run(picture);
    for (const char* name : {"p.png", "p.svg"}) {
        // stderr is captured separately for each format, so neither PNG nor SVG writing may print
        // anything on failure.
        StderrCapture err;
        QString message;
        const bool saved = picture.save(QDir(disk.path()).filePath(QLatin1String(name)), &message);
        const std::string printed = err.finish();
        EXPECT_FALSE(saved) << name;
        EXPECT_EQ(message, QStringLiteral("no space left on device")) << name;
        EXPECT_EQ(printed, "") << name;
        // A partly written file must be removed. On failure, the listing is printed to show what
        // was left.
        EXPECT_TRUE(entries(disk.path()).isEmpty()) << name << ": " << entries(disk.path()).join(' ').toStdString();
    }
}

TEST(WriteError, AFolderThatCannotBeWrittenIsNamed)
{
    // The tmpfs root gets mode 0755 and is owned by root here.
    SmallDisk disk("size=64k,mode=0755");
    QTemporaryDir plain;
    QString folder;
    if (disk.mounted()) {
        // Root may write anywhere permissions say no: make the file system
        // itself read-only, with a writable file in it.
        QFile file(QDir(disk.path()).filePath(QStringLiteral("p.png")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_EQ(::mount("tmpfs", native(disk.path()).c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
        folder = disk.path();
    } else {
        folder = plain.path();
        // Without root, write permission is removed from an ordinary temporary folder instead.
        ASSERT_EQ(::chmod(native(folder).c_str(), 0555), 0);
    }
    surface::Picture picture(64, 48);
    for (const char* name : {"p.png", "p.svg"}) {
        QString message;
        EXPECT_FALSE(picture.save(QDir(folder).filePath(QLatin1String(name)), &message));
        // The expected message names the folder, not the file, even when the file itself exists.
        EXPECT_EQ(message, QStringLiteral("the folder '%1' is not writable").arg(folder)) << name;
    }
    ::chmod(native(plain.path()).c_str(), 0755);
}

TEST(WriteError, AMissingFolderIsNamed)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("missing"));
    QString message;
    surface::Picture picture(64, 48);
    // The parent folder does not exist, so the message must name that folder.
    EXPECT_FALSE(picture.save(folder + QStringLiteral("/p.svg"), &message));
    EXPECT_EQ(message, QStringLiteral("the folder '%1' does not exist").arg(folder));
}

// ------------------------------------------------------------------- SVG ----

namespace {

struct SvgCount {
    int paths = 0, images = 0, groups = 0, texts = 0;
    bool well_formed = false;
};

// Start elements are counted by local name, and each comparison adds 0 or 1. The reader runs to
// the end, so a truncated or malformed document sets an error and well_formed stays false.
SvgCount count_svg(const QByteArray& svg)
{
    SvgCount c;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        c.paths += xml.name() == QLatin1String("path");
        c.images += xml.name() == QLatin1String("image");
        c.groups += xml.name() == QLatin1String("g");
        c.texts += xml.name() == QLatin1String("text");
    }
    c.well_formed = !xml.hasError();
    return c;
}

} // namespace

TEST(Svg, TheDesignPictureIsSmallWithOnePathPerRunOfLines)
{
    surface::Picture picture(1024, 768);
    DesignRun run(picture);
    const QByteArray svg = picture.svg();
    // The SVG must stay under 150 KiB, contain no groups, and embed no bitmap images.
    EXPECT_LT(svg.size(), 150 * 1024);
    const SvgCount c = count_svg(svg);
    ASSERT_TRUE(c.well_formed);
    EXPECT_EQ(c.groups, 0);
    EXPECT_EQ(c.images, 0);
    // Dots, a path per front between its labels, the ray's two halves.
    EXPECT_LT(c.paths, 120);
    EXPECT_GE(c.texts, 10);
}

TEST(Svg, StaysVectorHoweverManyRaysAreDrawn)
{
    surface::Picture picture(1024, 768);
    DesignRun run(picture);
    // Forty rays are launched at angles from -80 to 76 degrees in steps of 4.
    for (int k = 0; k < 40; ++k)
        run.sim.launch_at_angle(-80 + 4 * k);
    const SvgCount c = count_svg(picture.svg());
    ASSERT_TRUE(c.well_formed);
    EXPECT_EQ(c.images, 0);
    // Drawing many rays must not fall back to a bitmap base, and the SVG must still hold them as
    // paths.
    EXPECT_FALSE(picture.has_bitmap_base());
    EXPECT_GT(c.paths, 80);
}

TEST(Svg, ACoveringBoxDropsWhatItHides)
{
    surface::Picture picture(320, 240);
    DesignRun run(picture);
    const std::size_t before = count_svg(picture.svg()).paths;
    ASSERT_GT(before, 10u);
    // Coordinates of ±1e6 make the box cover the whole area, so every path under it can be
    // dropped.
    picture.LineFilledBox(-1e6f, 1e6f, 1e6f, -1e6f, surface::RGB(10, 20, 30));
    const QByteArray svg = picture.svg();
    EXPECT_EQ(count_svg(svg).paths, 0);
    // RGB(10,20,30) is written as hex: 10 = 0a, 20 = 14, 30 = 1e.
    EXPECT_TRUE(svg.contains("#0a141e"));
}

TEST(Svg, WhatWasDrawnBeforeTheAreaShrankStaysWithinIt)
{
    surface::Picture picture(400, 300);
    DesignRun run(picture);
    // The area shrinks to 200 wide and grows back. Drawing made before the shrink must be clipped
    // to the 200x300 clip rectangle named area0.
    picture.resize(200, 300, 1.0);
    picture.resize(400, 300, 1.0);
    const QByteArray svg = picture.svg();
    const SvgCount c = count_svg(svg);
    ASSERT_TRUE(c.well_formed);
    EXPECT_EQ(c.images, 0);
    EXPECT_TRUE(svg.contains("<clipPath id=\"area0\"><rect width=\"200\" height=\"300\"/>"));
}

// ---------------------------------------------------------------- memory ----

TEST(KeptCalls, NeverMoveAndGiveMemoryBack)
{
    surface::CallList list;
    list.push_back(surface::Call{surface::Op::Line, 1, 2, 3, 4, {}, {}, 1, surface::kSolid, 0});
    // The stored address of element 0 is kept so it can be checked after many more pushes.
    const surface::CallList::Stored* first = &list.stored(0);
    for (int k = 0; k < 300000; ++k)
        list.push_back(surface::Call{surface::Op::PSet, float(k), 0, 0, 0, {}, {}, 1, surface::kSolid, 0});
    // The same address after 300000 pushes shows that the list grows in chunks and never moves
    // stored calls.
    EXPECT_EQ(&list.stored(0), first);
    EXPECT_EQ(list[0].x2, 3);
    // Index 0 is the Line, so the PSet pushed with k = 299999 sits at index 300000.
    EXPECT_EQ(list[300000].x1, 299999);
    // The bound allows 32 bytes per call plus at most one partly filled chunk.
    EXPECT_LE(list.memory(), 300001 * 32 + surface::CallList::kChunkCalls * 32);
    list.clear();
    // After clear, at most 16 chunks' worth of memory may stay held.
    EXPECT_LE(list.memory(), 16 * surface::CallList::kChunkCalls * 32);
}

TEST(KeptCalls, APrintKeepsItsTextAndPlace)
{
    surface::RecordingSurface r;
    r.CurrentX(5);
    r.CurrentY(6);
    r.FontSize(14);
    r.Print("Angle= 30");
    // The last recorded call must be the Print. Per these checks, CurrentX lands in x1, CurrentY
    // in y2, and the font size is kept.
    const surface::Call c = r.calls()[r.calls().size() - 1];
    EXPECT_EQ(c.op, surface::Op::Print);
    EXPECT_EQ(c.text, "Angle= 30");
    EXPECT_EQ(c.x1, 5);
    EXPECT_EQ(c.y2, 6);
    EXPECT_EQ(c.font_size, 14);
}

// Every run fills the ground over the last one while the sky keeps what the
// runs drew there: the kept calls must stay as few as what shows, and still
// draw the picture exactly as it stands.
TEST(KeptCalls, RunAfterRunStayFewAndRedrawThePicture)
{
    struct Case {
        const char* name;
        std::vector<int> coefficients; // scroll values, one run each
        bool new_rays;                 // a few rays between the runs
    };
    const std::vector<Case> cases = {
        {"one coefficient again and again", std::vector<int>(40, 25), false},
        {"up and down by one", {24, 25, 24, 25, 24, 25, 24, 25, 24, 25, 24, 25, 24, 25, 24, 25, 24, 25, 24, 25}, false},
        {"the whole range", {-10, -5, 0, 5, 10, 15, 20, 25, 30, 30, 20, 10, 0, -10}, false},
        {"rays between runs", {25, 10, 25, 0, 25, 30}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface::Picture picture(480, 320);
        DesignRun run(picture);
        // The call count after one run is the unit for the bound below.
        const std::size_t one_run = picture.kept_calls().size();
        for (int value : c.coefficients) {
            run.sim.speed_coef = seism1::Simulation::coefficient_from_scroll(value);
            run.sim.run_simulation();
            if (c.new_rays)
                for (double degrees : {-60.0, -20.0, 35.0})
                    run.sim.launch_at_angle(degrees);
        }
        EXPECT_FALSE(picture.has_bitmap_base());
        // What the sky keeps of each different run, and one whole run.
        EXPECT_LT(picture.kept_calls().size(), one_run * (c.new_rays ? 8 : 4));
        // Replaying the kept calls onto a fresh raster surface of the same size must give exactly
        // the same pixels.
        surface::RasterSurface again(480, 320);
        surface::replay(picture.kept_calls(), again);
        EXPECT_TRUE(again.image() == picture.image());
    }
}

// ------------------------------------------------------ changed squares ----

// A window copies to the screen only what take_changed names. Whatever a
// user does, a copy kept up to date that way must equal the picture, and
// the ground's fill, which leaves out what is already ground, must leave the
// very pixels a fresh picture has.
TEST(ChangedRegion, CoversEveryChangedPixelAndLeavesTheFillExact)
{
    // A ratio of 1.5 exercises rounding of non-integer device rectangles.
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        surface::Picture picture(640, 400, ratio);
        DesignRun run(picture);
        QImage shown(picture.image().size(), QImage::Format_RGB32);
        auto copy_changed = [&] { repaint(shown, picture.image(), picture.take_changed()); };
        // The first take_changed covers the whole area, which fills the uninitialised copy.
        copy_changed();
        const struct {
            const char* what;
            std::function<void()> act;
        } steps[] = {
            {"coefficient up",
             [&] {
                 run.sim.speed_coef = 0.26f;
                 run.sim.run_simulation();
             }},
            {"coefficient down",
             [&] {
                 run.sim.speed_coef = 0.25f;
                 run.sim.run_simulation();
             }},
            {"the same again", [&] { run.sim.run_simulation(); }},
            {"uniform ground",
             [&] {
                 run.sim.speed_coef = 0;
                 run.sim.run_simulation();
             }},
            {"a ray upwards", [&] { run.sim.launch_at_angle(40); }},
            {"a ray downwards", [&] { run.sim.launch_at_angle(-70); }},
            {"slowing ground",
             [&] {
                 run.sim.speed_coef = -0.1f;
                 run.sim.run_simulation();
             }},
            {"another scale",
             [&] {
                 run.host.scale = 35;
                 run.sim.redraw_scaled();
             }},
            {"a run at it",
             [&] {
                 run.sim.speed_coef = 0.3f;
                 run.sim.run_simulation();
             }},
            {"check the fill",
             [&] {
                 // A fresh picture replaying the kept calls must match the live one, so the ground
                 // fill that skips existing ground leaves the same pixels.
                 surface::Picture fresh(640, 400, ratio);
                 surface::replay(picture.kept_calls(), fresh);
                 EXPECT_TRUE(fresh.image() == picture.image());
             }},
            {"a larger area", [&] { picture.resize(700, 420, ratio); }},
            {"a run on it",
             [&] {
                 run.sim.speed_coef = 0.2f;
                 run.sim.run_simulation();
             }},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            step.act();
            copy_changed();
            // ASSERT stops the test at the first step whose copy differs.
            ASSERT_TRUE(shown == picture.image());
        }
    }
}

// Drawing done before the window first asks is not followed square by
// square; a box filled afterwards must still cover it.
TEST(ChangedRegion, WhatWasDrawnBeforeTheFirstQuestionIsFilledOver)
{
    surface::Picture picture(320, 200);
    picture.Scale(0, 0, 320, 200);
    picture.Cls();
    picture.DrawWidth(6);
    // This pixel is drawn before take_changed is first called, so it is not tracked square by
    // square.
    picture.PSet(100, 100, surface::RGB(200, 0, 0));
    picture.take_changed();
    picture.LineFilledBox(0, 0, 320, 200, surface::kBackground);
    // The full-area fill must still paint over the red dot, leaving white.
    EXPECT_EQ(picture.image().pixelColor(100, 100), QColor(255, 255, 255));
}

// What a click changes is the fronts and the ray, not the whole ground: the
// point of asking at all.
TEST(ChangedRegion, ACoefficientStepChangesLessThanHalfThePicture)
{
    surface::Picture picture(1344, 1080);
    DesignRun run(picture);
    // The first answers are the whole area: what was drawn before anyone
    // asked is not known square by square.
    picture.take_changed();
    run.sim.speed_coef = seism1::Simulation::coefficient_from_scroll(24);
    run.sim.run_simulation();
    // This answer is also discarded, so the measured region comes from a single step from scroll
    // 24 to 25.
    picture.take_changed();
    run.sim.speed_coef = seism1::Simulation::coefficient_from_scroll(25);
    run.sim.run_simulation();
    long area = 0;
    // A QRegion is made of rectangles that do not overlap, so summing their areas gives the
    // changed area.
    for (const QRect& r : picture.take_changed())
        area += static_cast<long>(r.width()) * r.height();
    EXPECT_GT(area, 0);
    // The changed area must stay below 1344*1080/2 = 725760 pixels.
    EXPECT_LT(area, 1344L * 1080 / 2);
}

// ---------------------------------------------------------- device size ----

TEST(DeviceSize, IsCappedAndThePictureScaledToFit)
{
    const struct {
        int width, height;
        qreal ratio;
        QSize device;
    } cases[] = {{1024, 768, 1.0, {1024, 768}},
                 {32767, 300, 1.0, {8192, 76}},
                 {5000, 300, 2.0, {8192, 492}},
                 {4096, 100, 2.0, {8192, 200}},
                 {20000, 10, 1.0, {8192, 5}}};
    for (const auto& c : cases) {
        surface::Picture picture(c.width, c.height, c.ratio);
        const QImage& image = picture.image();
        EXPECT_EQ(image.size(), c.device) << c.width << "x" << c.height << "@" << c.ratio;
        // The logical width and the requested ratio are kept, even when the device image is
        // capped.
        EXPECT_EQ(picture.raster().width(), c.width);
        EXPECT_EQ(picture.raster().requested_ratio(), c.ratio);
    }
    // The design drawn on a wide area lands in the same place, proportionally:
    // the source at logical (2500, 500.5) of 10000 x 1000 is at device
    // (2048, 410) at 0.8192 device pixels per pixel.
    surface::Picture wide(10000, 1000, 1.0);
    DesignRun run(wide);
    // The height is 1000*0.8192 = 819.2, rounded up to 820.
    ASSERT_EQ(wide.image().size(), QSize(8192, 820));
    // The 11x11 square from (2043,405) is centred on device (2048,410) and must hold at least four
    // pure red pixels.
    EXPECT_GE(count_colour(wide.image(), QColor(255, 0, 0), QRect(2043, 405, 11, 11)), 4);
}

TEST(DeviceSize, TheSameSizeAgainKeepsTheImage)
{
    surface::Picture picture(640, 480, 1.0);
    // Resizing to the same size, capped or not, must keep the same pixel buffer.
    const uchar* bits = picture.image().constBits();
    picture.resize(640, 480, 1.0);
    EXPECT_EQ(picture.image().constBits(), bits);
    surface::Picture huge(20000, 100, 1.0);
    const uchar* huge_bits = huge.image().constBits();
    huge.resize(20000, 100, 1.0);
    EXPECT_EQ(huge.image().constBits(), huge_bits);
}

int main(int argc, char** argv)
{
    // The offscreen platform is set before QGuiApplication is created, so the tests paint and use
    // fonts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
